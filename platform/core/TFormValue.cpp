// Reading, writing and checking stored form values.
#include "platform/core/TFormValue.h"

#include "platform/core/Conversions.h"
#include "platform/core/Identifier.h"

#include <cassert>
#include <optional>

namespace {

constexpr std::size_t MaxHexDigits = 16;

const char* KindName(TFormValueKind kind) {
    switch (kind) {
    case fvInteger:
        return "an integer";
    case fvString:
        return "a string";
    case fvIdentifier:
        return "an identifier";
    case fvSet:
        return "a set";
    case fvStringList:
        return "a string list";
    case fvFont:
        return "a font";
    }
    return "a value";
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string Quoted(std::string_view text) {
    std::string out = "'";
    for (char c : text) {
        if (c == '\n' || c == '\r')
            throw EConvertError("A line break cannot be stored in a string");
        out += c;
        if (c == '\'')
            out += '\'';
    }
    return out + "'";
}

std::string CheckedIdentifier(const std::string& name) {
    if (!IsIdentifier(name))
        throw EConvertError("Not an identifier: \"" + name + "\"");
    return name;
}

std::string HexText(std::int64_t value, int digits) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    auto v = static_cast<std::uint64_t>(value);
    do {
        out.insert(out.begin(), hex[v & 0xF]);
        v >>= 4;
    } while (v != 0);
    while (out.size() < static_cast<std::size_t>(digits))
        out.insert(out.begin(), '0');
    return "0x" + out;
}

// Reads one value from a text, left to right; every error names its cause.
class TValueScanner {
public:
    explicit TValueScanner(std::string_view text) : FText(text) {}

    TFormValue ReadAll() {
        SkipBlanks();
        TFormValue value = ReadValue();
        SkipBlanks();
        if (!AtEnd())
            throw EConvertError("Unexpected text after the value: " + std::string(Rest()));
        return value;
    }

private:
    bool AtEnd() const { return FPos >= FText.size(); }
    char Peek() const { return AtEnd() ? '\0' : FText[FPos]; }
    std::string_view Rest() const { return FText.substr(FPos); }

    void SkipBlanks() {
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\t'))
            ++FPos;
    }

    TFormValue ReadValue() {
        const char c = Peek();
        if (c == '\'')
            return ReadStringOrFont();
        if (c == '[')
            return ReadSet();
        if (c == '(')
            return ReadStringList();
        if (c == '-' || IsDigit(c))
            return ReadNumber();
        if (IsIdentChar(c))
            return TFormValue::Identifier(ReadIdentifier());
        if (AtEnd())
            throw EConvertError("Expected a value");
        throw EConvertError("Not a value: " + std::string(Rest()));
    }

    std::string ReadString() {
        assert(Peek() == '\'');
        ++FPos;
        std::string out;
        for (;;) {
            if (AtEnd())
                throw EConvertError("Unterminated string");
            const char c = FText[FPos++];
            if (c == '\n' || c == '\r')
                throw EConvertError("Line break inside a string");
            if (c != '\'') {
                out += c;
                continue;
            }
            if (Peek() != '\'')
                return out;
            out += '\'';
            ++FPos;
        }
    }

    TFormValue ReadStringOrFont() {
        std::string text = ReadString();
        SkipBlanks();
        if (AtEnd() || Peek() == ',' || Peek() == ')')
            return TFormValue::String(std::move(text));
        if (Peek() != '-' && !IsDigit(Peek()))
            throw EConvertError("Expected a point size after the font face");
        const TFormValue size = ReadNumber();
        const std::int64_t points = size.AsInteger();
        if (size.IsHex() || points < 0 || points > std::numeric_limits<int>::max())
            throw EConvertError("Invalid point size: " + size.ToText());
        return TFormValue::Font(std::move(text), static_cast<int>(points));
    }

    std::string ReadIdentifier() {
        const std::size_t start = FPos;
        while (!AtEnd() && IsIdentChar(Peek()))
            ++FPos;
        std::string name(FText.substr(start, FPos - start));
        if (!IsIdentifier(name))
            throw EConvertError("Not an identifier: " + name);
        return name;
    }

    TFormValue ReadNumber() {
        const std::size_t start = FPos;
        const bool negative = Peek() == '-';
        if (negative)
            ++FPos;
        if (!negative && Rest().starts_with("0x"))
            return ReadHex(start);
        std::uint64_t value = 0;
        const std::size_t digitsStart = FPos;
        while (!AtEnd() && IsDigit(Peek())) {
            const auto digit = static_cast<std::uint64_t>(Peek() - '0');
            if (value > (static_cast<std::uint64_t>(1) << 63) / 10)
                throw OutOfRange(start);
            value = value * 10 + digit;
            ++FPos;
        }
        if (FPos == digitsStart || (!AtEnd() && IsIdentChar(Peek())))
            throw EConvertError("Invalid number: " + NumberText(start));
        const std::uint64_t limit = (static_cast<std::uint64_t>(1) << 63) - (negative ? 0 : 1);
        if (value > limit)
            throw OutOfRange(start);
        if (negative)
            return TFormValue::Integer(static_cast<std::int64_t>(0 - value));
        return TFormValue::Integer(static_cast<std::int64_t>(value));
    }

    TFormValue ReadHex(std::size_t start) {
        FPos += 2;
        const std::size_t digitsStart = FPos;
        std::uint64_t value = 0;
        while (!AtEnd() && HexDigitValue(Peek()) >= 0) {
            if (FPos - digitsStart >= MaxHexDigits)
                throw OutOfRange(start);
            value = value * 16 + static_cast<std::uint64_t>(HexDigitValue(Peek()));
            ++FPos;
        }
        const std::size_t digits = FPos - digitsStart;
        if (digits == 0 || (!AtEnd() && IsIdentChar(Peek())))
            throw EConvertError("Invalid number: " + NumberText(start));
        if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            throw OutOfRange(start);
        return TFormValue::HexInteger(static_cast<std::int64_t>(value), static_cast<int>(digits));
    }

    std::string NumberText(std::size_t start) {
        std::size_t end = FPos;
        while (end < FText.size() && IsIdentChar(FText[end]))
            ++end;
        return std::string(FText.substr(start, end - start));
    }

    EConvertError OutOfRange(std::size_t start) {
        return EConvertError("Number out of range: " + NumberText(start));
    }

    TFormValue ReadSet() {
        ++FPos;
        std::vector<std::string> items;
        SkipBlanks();
        if (Peek() == ']') {
            ++FPos;
            return TFormValue::Set(std::move(items));
        }
        for (;;) {
            SkipBlanks();
            if (!IsIdentChar(Peek()))
                throw EConvertError("Expected an identifier in the set");
            items.push_back(ReadIdentifier());
            SkipBlanks();
            if (Peek() == ']') {
                ++FPos;
                return TFormValue::Set(std::move(items));
            }
            if (Peek() != ',')
                throw EConvertError("Expected ',' or ']' in the set");
            ++FPos;
        }
    }

    TFormValue ReadStringList() {
        ++FPos;
        std::vector<std::string> lines;
        SkipBlanks();
        if (Peek() == ')') {
            ++FPos;
            return TFormValue::StringList(std::move(lines));
        }
        for (;;) {
            SkipBlanks();
            if (Peek() != '\'')
                throw EConvertError("Expected a string in the string list");
            lines.push_back(ReadString());
            SkipBlanks();
            if (Peek() == ')') {
                ++FPos;
                return TFormValue::StringList(std::move(lines));
            }
            if (Peek() != ',')
                throw EConvertError("Expected ',' or ')' in the string list");
            ++FPos;
        }
    }

    std::string_view FText;
    std::size_t FPos = 0;
};

} // namespace

TFormValue TFormValue::Integer(std::int64_t Value) {
    TFormValue v;
    v.FKind = fvInteger;
    v.FInteger = Value;
    return v;
}

TFormValue TFormValue::HexInteger(std::int64_t Value, int Digits) {
    assert(Value >= 0);
    TFormValue v = Integer(Value);
    v.FHexDigits = Digits < 1 ? 1 : Digits;
    return v;
}

TFormValue TFormValue::String(std::string Value) {
    TFormValue v;
    v.FKind = fvString;
    v.FText = std::move(Value);
    return v;
}

TFormValue TFormValue::Identifier(std::string Value) {
    TFormValue v;
    v.FKind = fvIdentifier;
    v.FText = std::move(Value);
    return v;
}

TFormValue TFormValue::Boolean(bool Value) {
    return Identifier(Value ? "True" : "False");
}

TFormValue TFormValue::Set(std::vector<std::string> Identifiers) {
    TFormValue v;
    v.FKind = fvSet;
    v.FItems = std::move(Identifiers);
    return v;
}

TFormValue TFormValue::StringList(std::vector<std::string> Lines) {
    TFormValue v;
    v.FKind = fvStringList;
    v.FItems = std::move(Lines);
    return v;
}

TFormValue TFormValue::Font(std::string Face, int PointSize) {
    TFormValue v;
    v.FKind = fvFont;
    v.FText = std::move(Face);
    v.FInteger = PointSize;
    return v;
}

TFormValue TFormValue::Parse(std::string_view Text) {
    return TValueScanner(Text).ReadAll();
}

std::string TFormValue::ToText() const {
    switch (FKind) {
    case fvInteger:
        return IsHex() ? HexText(FInteger, FHexDigits) : std::to_string(FInteger);
    case fvString:
        return Quoted(FText);
    case fvIdentifier:
        return CheckedIdentifier(FText);
    case fvFont:
        return Quoted(FText) + " " + std::to_string(FInteger);
    case fvSet:
    case fvStringList:
        break;
    }
    const bool set = FKind == fvSet;
    std::string out = set ? "[" : "(";
    for (std::size_t i = 0; i < FItems.size(); ++i) {
        if (i > 0)
            out += ", ";
        out += set ? CheckedIdentifier(FItems[i]) : Quoted(FItems[i]);
    }
    return out + (set ? "]" : ")");
}

void TFormValue::Expect(TFormValueKind Wanted) const {
    if (FKind == Wanted)
        return;
    std::string found;
    try {
        found = ToText();
    } catch (const EConvertError&) {
        found = KindName(FKind);
    }
    if (found.size() > 60)
        found = found.substr(0, 57) + "...";
    throw EConvertError(std::string("Expected ") + KindName(Wanted) + ", found " + found);
}

std::int64_t TFormValue::AsInteger() const {
    Expect(fvInteger);
    return FInteger;
}

bool TFormValue::AsBoolean() const {
    if (FKind == fvIdentifier && SameIdentifier(FText, "True"))
        return true;
    if (FKind == fvIdentifier && SameIdentifier(FText, "False"))
        return false;
    Expect(fvIdentifier);
    throw EConvertError("Expected True or False, found " + FText);
}

const std::string& TFormValue::AsString() const {
    Expect(fvString);
    return FText;
}

const std::string& TFormValue::AsIdentifier() const {
    Expect(fvIdentifier);
    return FText;
}

const std::vector<std::string>& TFormValue::AsSet() const {
    Expect(fvSet);
    return FItems;
}

const std::vector<std::string>& TFormValue::AsStringList() const {
    Expect(fvStringList);
    return FItems;
}

TFormFont TFormValue::AsFont() const {
    Expect(fvFont);
    return {FText, static_cast<int>(FInteger)};
}
