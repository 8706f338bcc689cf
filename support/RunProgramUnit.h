// Starting another program in a new, independent session.
#pragma once

#include <string>
#include <vector>

// Starts ProgramName with Parameters, split like a command line, followed by Arguments,
// each passed as one argument as it stands. The program starts in the current directory;
// WorkingDir is accepted but not used. The result is the system's return code (0 once the
// program runs).
long LaunchProgram(const std::string& ProgramName, const std::string& Parameters,
                   const std::string& WorkingDir, const std::vector<std::string>& Arguments = {});
