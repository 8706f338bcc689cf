// The user profile: a plain-text ini file named by the environment variable USER_INI.
#include "platform/os/UserProfile.h"

#include "platform/os/TAsciiIniFile.h"

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

namespace {

// Settles where the user's settings file lives and reads single values from it. InitUserProfile
// puts the path in USER_INI unless the variable exists, and queries take it from there, so it has
// to run before them. Each query that gets past the checks loads the file anew and thus sees what
// was saved in between.
std::string HomeDirectory() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') {
        return home;
    }
    const passwd* entry = getpwuid(geteuid());
    return entry != nullptr && entry->pw_dir != nullptr ? entry->pw_dir : "/";
}

std::string ConfigDirectory() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // A relative path is ignored, as the XDG rules ask.
    if (config != nullptr && config[0] == '/') {
        return config;
    }
    return HomeDirectory() + "/.config";
}

} // namespace

void InitUserProfile() {
    // Even an empty value counts as set; queries then give Default.
    if (std::getenv("USER_INI") != nullptr) {
        return;
    }
    std::filesystem::path folder = std::filesystem::path(ConfigDirectory()) / "qx";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    setenv("USER_INI", (folder / "user.ini").c_str(), 1);
}

std::string PrfQueryProfileString(HINI Profile, const std::string& App, const std::string& Key,
                                  const std::string& Default) {
    const char* name = std::getenv("USER_INI");
    if (Profile != HINI_USERPROFILE || name == nullptr || *name == '\0') {
        return Default;
    }
    // Nothing is changed in this object, so its destructor writes nothing.
    TAsciiIniFile profile(name);
    return profile.ReadString(App, Key, Default);
}
