// The program's command line as the run-time keeps it.
#pragma once

#include <string>
#include <vector>

// Records the command line: the program's name first, then its arguments.
void SetParams(std::vector<std::string> Value);
// The number of arguments after the program's name.
int ParamCount();
// Argument Index (0: the program's name); empty past the last.
std::string ParamStr(int Index);
