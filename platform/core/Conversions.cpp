// Number and letter-case conversions.
#include "platform/core/Conversions.h"

#include "platform/core/Exception.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace {

// Turns text into 32-bit integers and back, and maps letters and digits without regard to the
// locale. StrToInt trims blanks, ParseInt settles sign and base, and ParseDigits does the
// arithmetic; a failure travels up as an empty optional until StrToInt raises it as EConvertError.
std::string_view TrimBlanks(std::string_view S) {
    const std::size_t First = S.find_first_not_of(' ');
    if (First == std::string_view::npos) {
        return {};
    }
    return S.substr(First, S.find_last_not_of(' ') - First + 1);
}

// The digits as a number of the given base, or nothing when one is not a digit or the
// value exceeds Limit.
std::optional<std::uint64_t> ParseDigits(std::string_view Digits, int Base, std::uint64_t Limit) {
    if (Digits.empty()) {
        return std::nullopt;
    }
    std::uint64_t Value = 0;
    for (const char C : Digits) {
        const int Digit = HexDigitValue(C);
        // HexDigitValue accepts letters in either base, so the comparison with Base is what
        // refuses "a" (10) in a decimal number.
        if (Digit < 0 || Digit >= Base) {
            return std::nullopt;
        }
        Value = Value * static_cast<std::uint64_t>(Base) + static_cast<std::uint64_t>(Digit);
        // Checked after each digit, so Value is at most 32 bits wide before the next
        // multiplication and cannot overflow its 64 bits, however long the text is.
        if (Value > Limit) {
            return std::nullopt;
        }
    }
    return Value;
}

std::optional<int> ParseInt(std::string_view S) {
    if (!S.empty() && S.front() == '$') {
        const auto Value = ParseDigits(S.substr(1), 16, std::numeric_limits<std::uint32_t>::max());
        if (!Value) {
            return std::nullopt;
        }
        // The bits are kept and read as signed: "$80000000" becomes -2147483648.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(*Value));
    }
    const bool Negative = !S.empty() && S.front() == '-';
    if (!S.empty() && (S.front() == '-' || S.front() == '+')) {
        S.remove_prefix(1);
    }
    // The negative range reaches one further: "-2147483648" is accepted, "2147483648" is refused.
    const std::uint64_t Limit =
        static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()) + (Negative ? 1 : 0);
    const auto Value = ParseDigits(S, 10, Limit);
    if (!Value) {
        return std::nullopt;
    }
    // Negated in 64 bits, because 2147483648 does not fit an int before its sign is applied.
    const auto Signed = static_cast<std::int64_t>(*Value);
    return static_cast<int>(Negative ? -Signed : Signed);
}

} // namespace

int HexDigitValue(char C) {
    if (C >= '0' && C <= '9') {
        return C - '0';
    }
    if (C >= 'a' && C <= 'f') {
        return C - 'a' + 10;
    }
    if (C >= 'A' && C <= 'F') {
        return C - 'A' + 10;
    }
    return -1;
}

std::string IntToStr(long long Value) {
    return std::to_string(Value);
}

int StrToInt(const std::string& S) {
    const auto Value = ParseInt(TrimBlanks(S));
    if (!Value) {
        // The message quotes the text as passed in, with its blanks.
        throw EConvertError("'" + S + "' is not a valid integer value");
    }
    return *Value;
}

std::string UpperCase(const std::string& S) {
    std::string Result = S;
    for (char& C : Result) {
        if (C >= 'a' && C <= 'z') {
            C = static_cast<char>(C - 'a' + 'A');
        }
    }
    return Result;
}
