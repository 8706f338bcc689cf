// The class library's conversions between numbers and texts, and its letter-case change.
#pragma once

#include <string>

// The decimal text of Value.
std::string IntToStr(long long Value);

// S as a 32-bit integer: blanks at both ends are ignored; then an optional "+" or "-" and
// decimal digits, or "$" and hexadecimal digits (a 32-bit pattern, so "$FFFFFFFF" is -1).
// Anything else, an empty text and a value beyond 32 bits raise EConvertError.
int StrToInt(const std::string& S);

// The value of the hexadecimal digit C (either case), or -1 when C is none.
int HexDigitValue(char C);

// S with the letters a to z in upper case; other bytes unchanged.
std::string UpperCase(const std::string& S);
