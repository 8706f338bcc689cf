// Pascal identifiers: what a name may be, and their comparison without regard to case.
#pragma once

#include <string_view>

// True when C is a letter, a digit or an underscore: a character an identifier goes on with.
bool IsIdentChar(char C);

// True when Text is a letter or underscore followed by letters, digits and underscores.
bool IsIdentifier(std::string_view Text);

// Compares two names as Pascal does: ASCII letters without regard to case.
bool SameIdentifier(std::string_view A, std::string_view B);
