// Searching a file along the current directory and a list of folders.
#pragma once

#include "platform/os/DosError.h"

#include <string>

using ULONG = unsigned long;

inline constexpr ULONG SEARCH_PATH = 0x0000;
inline constexpr ULONG SEARCH_IGNORENETERRS = 0x0001;
inline constexpr ULONG SEARCH_CUR_DIRECTORY = 0x0002;
inline constexpr ULONG SEARCH_ENVIRONMENT = 0x0004;

// Looks for FileName: first in the current directory when Control has SEARCH_CUR_DIRECTORY,
// then in each folder of PathOrVariable, a ':'-separated list, or with SEARCH_ENVIRONMENT
// the name of an environment variable holding one. On success Found is the full name;
// else Found is empty and the result is ERROR_FILE_NOT_FOUND.
APIRET DosSearchPath(ULONG Control, const std::string& PathOrVariable, const std::string& FileName,
                     std::string& Found);
