// Whether a name stands for an existing regular file.
#pragma once

#include <string>

// True when Name is not empty and names an existing regular file (links followed).
bool FileExists(const std::string& Name);
