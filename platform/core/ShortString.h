// The short string of the class library: texts held to at most 255 bytes.
#pragma once

#include <string>
#include <string_view>

inline constexpr std::size_t ShortStringMax = 255;

// Cuts a text to what a short string holds, without notice, as the class library does.
std::string ShortString(std::string_view text);
