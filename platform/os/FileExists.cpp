// The regular-file test.
#include "platform/os/FileExists.h"

#include <filesystem>

// Gives false, without throwing on file errors, when the lookup fails.
bool FileExists(const std::string& Name) {
    std::error_code ec;
    return !Name.empty() && std::filesystem::is_regular_file(Name, ec);
}
