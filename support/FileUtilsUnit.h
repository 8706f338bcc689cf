// Directory names and the search along a path for the program launcher.
#pragma once

#include <string>

// aDirectory without its trailing "/"s; a name of one character comes back unchanged, and
// a name made only of "/"s gives "/".
std::string RemoveRightDirectorySeparator(const std::string& aDirectory);

namespace FileUtilsUnit {

// Looks for aFilename in the absolute directories listed in the environment variable
// aPathEnvVar, never in the current directory: a program planted there must not be taken
// for the one the user installed. aResultFilename is the full name found, else empty.
bool SearchPath(const std::string& aPathEnvVar, const std::string& aFilename,
                std::string& aResultFilename);

} // namespace FileUtilsUnit
