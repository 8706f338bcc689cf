// NUL-terminated copies of strings for calls that take them.
#pragma once

#include <memory>
#include <string_view>

// A new block of aString's length + 1 characters: aString and a terminating NUL.
std::unique_ptr<char[]> NewPCharAsCopyOfStr(std::string_view aString);
