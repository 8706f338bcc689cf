// The class library's built-in texts, by number, in their English defaults.
#pragma once

#include <string>

constexpr int SiSelectAFont = 0xFE48;
constexpr int SiOutline = 0xFE4F;
constexpr int SiUnderScore = 0xFE51;
constexpr int SiOK = 0xFDEA;
constexpr int SiCancel = 0xFDEC;

// The text of Id; empty for a number the library has no text for.
std::string BuiltInText(int Id);
