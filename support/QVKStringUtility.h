// Small string routines shared by language files, settings and the font dialog.
#pragma once

#include "platform/core/TCharSet.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Positions are counted from 1. Results that can outgrow their argument are cut at 255
// characters like short strings; the others are parts of their argument and never longer.

// Advances Index over every C from Index on.
void SkipChar(std::string_view S, std::int32_t& Index, char C);

// Reads the blank-separated or quoted token at Index into Value and leaves Index after it
// and the blanks that follow; a doubled QuoteChar inside quotes stands for one.
void GetNextQuotedValue(std::string_view S, std::int32_t& Index, std::string& Value,
                        char QuoteChar);

// S with every QuoteChar written twice.
std::string InsertDuplicateChars(std::string_view S, char QuoteChar);

// s between two double quotes.
std::string StrDoubleQuote(std::string_view s);

// Whether a and b are equal with the letters a to z compared without regard to case.
bool StringsSame(std::string_view a, std::string_view b);

// S with every Find replaced by Replace.
std::string SubstituteChar(std::string_view S, char Find, char Replace);

// The characters of S from position start on; empty when start is beyond the end.
std::string StrRightFrom(std::string_view S, std::int32_t start);

// Whether s begins with start, the letters a to z compared without regard to case.
bool StrStarts(std::string_view start, std::string_view s);

// Removes from S the text before the first Separator and the Separator, and returns that
// text; without a Separator returns all of S and empties it.
std::string ExtractNextValueNoTrim(std::string& S, std::string_view Separator);

// ExtractNextValueNoTrim, trimmed of blanks and control characters, then stripped of one
// double quote at each end where present.
std::string ExtractNextValue(std::string& S, std::string_view Separator);

// The distance in characters from b to a within one buffer.
std::ptrdiff_t PCharDiff(const char* a, const char* b);

// s without its leading and trailing characters that belong to chars.
std::string TrimChars(std::string_view s, const TCharSet& chars);
