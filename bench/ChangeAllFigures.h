// The editor's change-all figures: the replace dialog's command on the big text, and its undo.
#pragma once

#include <string>
#include <vector>

// Change All of Find by Replacement in BigText through the replace dialog of the editor's
// main form, offscreen, and the one undo of it; each against Floor.
void PrintChangeAllFigures(double Floor, const std::vector<char>& BigText, const std::string& Find,
                           const std::string& Replacement);
