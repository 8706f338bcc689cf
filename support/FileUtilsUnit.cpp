// Directory names and the search along a path for the program launcher.
#include "support/FileUtilsUnit.h"

#include "support/StringUtilsUnit.h"

std::string RemoveRightDirectorySeparator(const std::string& aDirectory) {
    const std::string trimmed = StrTrimRightChars(aDirectory, TCharSet("/"));
    // A name made only of slashes is the root, not an empty name.
    if (trimmed.empty() && !aDirectory.empty())
        return "/";
    return trimmed;
}
