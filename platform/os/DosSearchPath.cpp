// Searching a file along the current directory and a list of folders.
#include "platform/os/DosSearchPath.h"

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Finds a file by trying folders in order and returning the first match. Folders builds the list,
// current directory first if asked for, and DosSearchPath joins each entry with the name and tests
// it here. Anything that exists and is not a directory counts as a file.
bool IsFile(const std::string& name) {
    struct stat st {};
    return stat(name.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

std::string Join(const std::string& dir, const std::string& name) {
    if (dir.empty() || dir.back() == '/') {
        return dir + name;
    }
    return dir + "/" + name;
}

std::string CurrentDirectory() {
    std::vector<char> buffer(4096);
    // ERANGE means the buffer is too small, so it doubles from 4096 to 8192 and so on; another
    // error gives an empty result, which Folders leaves out.
    while (getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE) {
            return {};
        }
        buffer.resize(buffer.size() * 2);
    }
    return buffer.data();
}

std::vector<std::string> Folders(ULONG control, const std::string& pathOrVariable) {
    std::vector<std::string> folders;
    if ((control & SEARCH_CUR_DIRECTORY) != 0) {
        std::string cwd = CurrentDirectory();
        if (!cwd.empty()) {
            folders.push_back(cwd);
        }
    }
    std::string list = pathOrVariable;
    if ((control & SEARCH_ENVIRONMENT) != 0) {
        const char* value = std::getenv(pathOrVariable.c_str());
        list = value != nullptr ? value : "";
    }
    std::string::size_type start = 0;
    // Empty entries are skipped: "a::b" gives "a" at 0, nothing at 2 and "b" at 3, then start
    // becomes 5, past the size of 4, and the loop ends.
    while (start <= list.size()) {
        std::string::size_type end = list.find(':', start);
        if (end == std::string::npos) {
            end = list.size();
        }
        if (end > start) {
            folders.push_back(list.substr(start, end - start));
        }
        start = end + 1;
    }
    return folders;
}

} // namespace

APIRET DosSearchPath(ULONG Control, const std::string& PathOrVariable, const std::string& FileName,
                     std::string& Found) {
    Found.clear();
    if (FileName.empty()) {
        return DosFail(ENOENT);
    }
    // An absolute name is tested as it stands; neither the folders nor Control matter.
    if (FileName.front() == '/') {
        if (!IsFile(FileName)) {
            return DosFail(ENOENT);
        }
        Found = FileName;
        return NO_ERROR;
    }
    for (const std::string& folder : Folders(Control, PathOrVariable)) {
        std::string candidate = Join(folder, FileName);
        if (IsFile(candidate)) {
            Found = candidate;
            return NO_ERROR;
        }
    }
    return DosFail(ENOENT);
}
