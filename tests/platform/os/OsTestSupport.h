// Shared pieces of the os-layer tests: the common test helpers, a folder's names and runs of
// this test binary as a helper program.
#pragma once

#include "tests/TestSupport.h"

#include <string>
#include <vector>

// The names in a folder, sorted.
std::vector<std::string> Entries(const std::string& dir);

// The environment variable the helper mode of this binary reacts to.
inline constexpr const char* HelperVariable = "QX_OS_TEST_HELPER";

// Helper modes, chosen by the value of HelperVariable:
//   "argv": writes its arguments, one per line, to the file named by QX_OS_TEST_OUT, and
//           "leader" to that name + ".session" when it leads a session of its own;
//   "save": WriteFileSafely(argv[1], argv[2], argv[3] == "replace" ? ReplaceOnly : ...)
//           and prints "<code> <backup name>".
// Runs the program Arguments[0] with Arguments and the extra environment Assignments; returns its
// exit status (-1 when it did not exit normally) and its standard output in Output.
int RunProgram(const std::vector<std::string>& Arguments,
               const std::vector<std::string>& Assignments, std::string& Output);
