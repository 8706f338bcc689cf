// Small string routines shared by language files, settings and the font dialog.
#include "support/QVKStringUtility.h"

#include "platform/core/ShortString.h"

#include <cassert>

namespace {

// Reads tokens, cuts separated values, trims and compares text without changing its arguments,
// except where a reference parameter carries the progress: Index in the token readers, S in the
// value extractors. GetNextQuotedValue skips blanks and hands over to the plain or quoted reader,
// so repeated calls with the same Index walk through a line. ExtractNextValue builds on
// ExtractNextValueNoTrim in the same consuming way. Case is ignored for the ASCII letters only,
// independent of the locale.
constexpr char Blank = ' ';
constexpr char DoubleQuote = '"';

char AsciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool SameIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (AsciiUpper(a[i]) != AsciiUpper(b[i]))
            return false;
    }
    return true;
}

bool IsBlankOrControl(char c) {
    // Without the unsigned casts, bytes from 128 up would be negative where char is signed and
    // would count as control characters.
    return static_cast<unsigned char>(c) <= static_cast<unsigned char>(Blank);
}

// The character at the 1-based position Index, which must lie within S.
char At(std::string_view S, std::int32_t Index) {
    return S[static_cast<std::size_t>(Index) - 1];
}

// Tests the upper end only: 0 would pass, so callers must keep Index at 1 or more. The position
// after the last character is size + 1.
bool Within(std::string_view S, std::int32_t Index) {
    return static_cast<std::size_t>(Index) <= S.size();
}

// Only a blank ends the token; a quote in the middle is an ordinary character, so a"b stays whole.
void ReadPlainToken(std::string_view S, std::int32_t& Index, std::string& Value) {
    while (Within(S, Index) && At(S, Index) != Blank) {
        Value += At(S, Index);
        ++Index;
    }
}

// Reads from just after the opening quote up to the closing one, which it steps over.
void ReadQuotedToken(std::string_view S, std::int32_t& Index, std::string& Value, char QuoteChar) {
    while (Within(S, Index)) {
        const char c = At(S, Index);
        ++Index;
        if (c != QuoteChar) {
            Value += c;
            continue;
        }
        // Index already stands after the quote. A second quote here is a doubled one and adds a
        // single quote to Value; anything else, or the end of S, closes the token. A missing
        // closing quote makes the token run to the end of S.
        if (!Within(S, Index) || At(S, Index) != QuoteChar)
            return;
        Value += QuoteChar;
        ++Index;
    }
}

} // namespace

void SkipChar(std::string_view S, std::int32_t& Index, char C) {
    assert(Index >= 1);
    while (Within(S, Index) && At(S, Index) == C)
        ++Index;
}

// For ab  "c d" e and Index 1 the calls give ab with Index 5, c d with Index 11, then e with Index
// 12, one past the end. An empty Value can also come from a pair of quotes, so the end is told by
// Index. S must not view Value's own text, which is cleared first.
void GetNextQuotedValue(std::string_view S, std::int32_t& Index, std::string& Value,
                        char QuoteChar) {
    Value.clear();
    SkipChar(S, Index, Blank);
    if (!Within(S, Index))
        return;
    if (At(S, Index) == QuoteChar) {
        ++Index;
        ReadQuotedToken(S, Index, Value, QuoteChar);
    } else {
        ReadPlainToken(S, Index, Value);
    }
    SkipChar(S, Index, Blank);
}

std::string InsertDuplicateChars(std::string_view S, char QuoteChar) {
    std::string result;
    for (char c : S) {
        result += c;
        if (c == QuoteChar)
            result += c;
    }
    return ShortString(result);
}

// Quotes inside s are not doubled. Up to 253 characters fit together with both quotes.
std::string StrDoubleQuote(std::string_view s) {
    std::string result;
    result += DoubleQuote;
    result += s;
    result += DoubleQuote;
    return ShortString(result);
}

bool StringsSame(std::string_view a, std::string_view b) {
    return SameIgnoringAsciiCase(a, b);
}

std::string SubstituteChar(std::string_view S, char Find, char Replace) {
    std::string result(S);
    for (char& c : result) {
        if (c == Find)
            c = Replace;
    }
    return result;
}

std::string StrRightFrom(std::string_view S, std::int32_t start) {
    if (start < 1)
        start = 1;
    // Besides giving the empty result, this keeps substr from throwing on a start far beyond the
    // end.
    if (!Within(S, start))
        return {};
    return std::string(S.substr(static_cast<std::size_t>(start) - 1));
}

bool StrStarts(std::string_view start, std::string_view s) {
    if (start.size() > s.size())
        return false;
    return SameIgnoringAsciiCase(start, s.substr(0, start.size()));
}

std::string ExtractNextValueNoTrim(std::string& S, std::string_view Separator) {
    // Searching for an empty separator would match at 0 and remove nothing, so a loop that empties
    // S would never end; it counts as not found instead.
    const std::size_t at = Separator.empty() ? std::string::npos : S.find(Separator);
    std::string result;
    if (at == std::string::npos) {
        result.swap(S);
        return result;
    }
    result = S.substr(0, at);
    S.erase(0, at + Separator.size());
    return result;
}

// Trimming comes before the quotes are removed, so blanks inside the quotes survive: from  " x "
// ;y with separator ; the result is x with a blank on each side, and S keeps y.
std::string ExtractNextValue(std::string& S, std::string_view Separator) {
    const std::string raw = ExtractNextValueNoTrim(S, Separator);
    std::string_view value(raw);
    while (!value.empty() && IsBlankOrControl(value.front()))
        value.remove_prefix(1);
    while (!value.empty() && IsBlankOrControl(value.back()))
        value.remove_suffix(1);
    if (!value.empty() && value.front() == DoubleQuote)
        value.remove_prefix(1);
    if (!value.empty() && value.back() == DoubleQuote)
        value.remove_suffix(1);
    return std::string(value);
}

std::ptrdiff_t PCharDiff(const char* a, const char* b) {
    return a - b;
}

std::string TrimChars(std::string_view s, const TCharSet& chars) {
    std::size_t i = 0;
    while (i < s.size() && chars.Contains(s[i]))
        ++i;
    std::size_t j = s.size();
    // Stopping at i makes a text made up wholly of chars come out empty.
    while (j > i && chars.Contains(s[j - 1]))
        --j;
    return std::string(s.substr(i, j - i));
}
