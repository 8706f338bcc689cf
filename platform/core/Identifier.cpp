// Identifier rules and comparison.
#include "platform/core/Identifier.h"

namespace {

bool IsIdentStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

char Upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

bool IsIdentChar(char C) {
    return IsIdentStart(C) || (C >= '0' && C <= '9');
}

bool IsIdentifier(std::string_view Text) {
    if (Text.empty() || !IsIdentStart(Text.front()))
        return false;
    for (char c : Text.substr(1)) {
        if (!IsIdentChar(c))
            return false;
    }
    return true;
}

bool SameIdentifier(std::string_view A, std::string_view B) {
    if (A.size() != B.size())
        return false;
    for (std::size_t i = 0; i < A.size(); ++i) {
        if (Upper(A[i]) != Upper(B[i]))
            return false;
    }
    return true;
}
