// The edit control's view figures of the benchmark.
#pragma once

#include <string>
#include <vector>

// Prints wrap_first_screen, repaint_after_keystroke, keystroke_long_line (and their variants
// with the other wrap mode) and keystroke_44mb_line, measured through the control on an offscreen
// form.
void PrintViewFigures(double Floor, const std::vector<char>& BigText,
                      const std::string& LongLinePath);
