// Directory names and the search along a path for the program launcher.
#include "support/FileUtilsUnit.h"

#include "support/StringUtilsUnit.h"

std::string RemoveRightDirectorySeparator(const std::string& aDirectory) {
    return StrTrimRightChars(aDirectory, TCharSet("/"));
}
