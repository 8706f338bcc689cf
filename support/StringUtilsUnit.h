// String routines of the list controls and the path helpers.
#pragma once

#include "platform/core/TCharSet.h"

#include <cstdint>
#include <string>
#include <string_view>

// Splits aReceiver at every character of aSetOfChars and appends the parts, empty ones
// included, to aResult (any list with Add(std::string)); aResult is not cleared. An
// anEscapeChar before a separator or before itself makes that character plain text.
template <typename TList>
void StrExtractStrings(TList& aResult, std::string_view aReceiver, const TCharSet& aSetOfChars,
                       char anEscapeChar) {
    if (aReceiver.empty())
        return;
    std::string part;
    std::size_t i = 0;
    while (i < aReceiver.size()) {
        const char c = aReceiver[i];
        const bool hasNext = i + 1 < aReceiver.size();
        const char next = hasNext ? aReceiver[i + 1] : '\0';
        if (c == anEscapeChar && hasNext && (next == anEscapeChar || aSetOfChars.Contains(next))) {
            part += next;
            i += 2;
        } else if (aSetOfChars.Contains(c)) {
            aResult.Add(part);
            part.clear();
            ++i;
        } else {
            part += c;
            ++i;
        }
    }
    aResult.Add(part);
}

// aReceiver without its trailing characters of aSetOfChars; a text of 0 or 1 characters
// comes back unchanged.
std::string StrTrimRightChars(std::string_view aReceiver, const TCharSet& aSetOfChars);

// The first aCount characters of aString (all when aCount reaches its length, none below 1).
std::string StrLeft(std::string_view aString, std::int32_t aCount);

// Whether aReceiver begins with aStartString, the letters a to z compared without regard
// to case.
bool StrStartsWithIgnoringCase(std::string_view aReceiver, std::string_view aStartString);
