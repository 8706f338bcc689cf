// NUL-terminated copies of strings for calls that take them.
#include "support/CharUtilsUnit.h"

#include <algorithm>

std::unique_ptr<char[]> NewPCharAsCopyOfStr(std::string_view aString) {
    auto copy = std::make_unique_for_overwrite<char[]>(aString.size() + 1);
    std::copy(aString.begin(), aString.end(), copy.get());
    copy[aString.size()] = '\0';
    return copy;
}
