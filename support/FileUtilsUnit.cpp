// Directory names and the search along a path for the program launcher.
#include "support/FileUtilsUnit.h"

#include "platform/os/DosSearchPath.h"
#include "platform/os/DosSystem.h"
#include "support/StringUtilsUnit.h"

std::string RemoveRightDirectorySeparator(const std::string& aDirectory) {
    const std::string trimmed = StrTrimRightChars(aDirectory, TCharSet("/"));
    // A name made only of slashes is the root, not an empty name.
    if (trimmed.empty() && !aDirectory.empty())
        return "/";
    return trimmed;
}

namespace {

// The absolute folders of a ':'-separated list; empty and relative entries name the
// current directory and are left out.
std::string AbsoluteFolders(const std::string& list) {
    std::string result;
    std::string::size_type start = 0;
    while (start <= list.size()) {
        std::string::size_type end = list.find(':', start);
        if (end == std::string::npos)
            end = list.size();
        if (end > start && list[start] == '/')
            result += (result.empty() ? "" : ":") + list.substr(start, end - start);
        start = end + 1;
    }
    return result;
}

} // namespace

bool FileUtilsUnit::SearchPath(const std::string& aPathEnvVar, const std::string& aFilename,
                               std::string& aResultFilename) {
    const std::string folders = AbsoluteFolders(EnvironmentValue(aPathEnvVar));
    if (aFilename.find('/') == std::string::npos && !folders.empty() &&
        DosSearchPath(SEARCH_IGNORENETERRS, folders, aFilename, aResultFilename) == NO_ERROR)
        return true;
    aResultFilename.clear();
    return false;
}
