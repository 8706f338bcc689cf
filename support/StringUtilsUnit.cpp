// String routines of the list controls and the path helpers.
#include "support/StringUtilsUnit.h"

#include "support/QVKStringUtility.h"

// Cuts text at its right or left end and tests prefixes by calling StrStarts; the results are new
// strings, so they don't depend on the viewed text.
std::string StrTrimRightChars(std::string_view aReceiver, const TCharSet& aSetOfChars) {
    if (aReceiver.size() <= 1)
        return std::string(aReceiver);
    std::size_t end = aReceiver.size();
    while (end > 0 && aSetOfChars.Contains(aReceiver[end - 1]))
        --end;
    return std::string(aReceiver.substr(0, end));
}

std::string StrLeft(std::string_view aString, std::int32_t aCount) {
    // Must come before the cast: a negative count would turn into a huge one and return the whole
    // string.
    if (aCount < 1)
        return {};
    return std::string(aString.substr(0, static_cast<std::size_t>(aCount)));
}

bool StrStartsWithIgnoringCase(std::string_view aReceiver, std::string_view aStartString) {
    // StrStarts takes the prefix first, the reverse of the order here.
    return StrStarts(aStartString, aReceiver);
}
