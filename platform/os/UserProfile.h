// The user profile: a plain-text ini file named by the environment variable USER_INI.
#pragma once

#include <string>

using HINI = unsigned long;

inline constexpr HINI HINI_USERPROFILE = 0xFFFFFFFF;

// Sets USER_INI to ${XDG_CONFIG_HOME:-~/.config}/qx/user.ini when it is unset and makes
// that folder; called once at start.
void InitUserProfile();

// The value of Key in section App of the profile Profile, or Default when the profile, the
// section or the key is missing.
std::string PrfQueryProfileString(HINI Profile, const std::string& App, const std::string& Key,
                                  const std::string& Default);
