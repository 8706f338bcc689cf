// Directory names and the search along a path for the program launcher.
#pragma once

// SearchPath, the search along the directories of an environment variable, is shared with
// QVKFileUtility: one operation for both units.
#include "support/QVKFileUtility.h"

#include <string>

// aDirectory without its trailing "/"s; a name of one character comes back unchanged, and
// a name made only of "/"s gives "/".
std::string RemoveRightDirectorySeparator(const std::string& aDirectory);
