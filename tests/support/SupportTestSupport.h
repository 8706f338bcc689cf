// Shared pieces of the support-library tests: the common test helpers and names for files
// that must lie in the program's folder.
#pragma once

#include "tests/TestSupport.h"

#include <string>

// A file name no other test run uses, for files that must lie in the program's folder.
std::string UniqueAppName();
