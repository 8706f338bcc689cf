// System and process information: the boot drive's root, the program's own location, the
// environment, the current directory.
#include "platform/os/DosSystem.h"

#include "platform/core/FileNames.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <unistd.h>

// Answers questions about the system and the process from fixed values, /proc and the environment,
// and changes the current directory. DosQueryProgramDir builds on DosQueryProgramName, and
// EnvironmentValue on DosScanEnv.
std::string DosQueryBootRoot() {
    return "/";
}

std::string DosQueryProgramName() {
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : exe.string();
}

std::string DosQueryProgramDir() {
    return ExtractFilePath(DosQueryProgramName());
}

APIRET DosScanEnv(const std::string& Name, std::string& Value) {
    const char* value = std::getenv(Name.c_str());
    if (value == nullptr) {
        Value.clear();
        DosFail(EINVAL);
        return ERROR_ENVVAR_NOT_FOUND;
    }
    Value = value;
    return NO_ERROR;
}

// An unset variable and one set to an empty text look the same here; DosScanEnv tells them apart.
std::string EnvironmentValue(const std::string& Name) {
    std::string value;
    if (DosScanEnv(Name, value) != NO_ERROR)
        return {};
    return value;
}

APIRET DosSetCurrentDir(const std::string& Dir) {
    // The change applies to the whole process, so relative names on other threads are affected
    // too.
    if (chdir(Dir.c_str()) != 0)
        return DosFail(errno);
    return NO_ERROR;
}
