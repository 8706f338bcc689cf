// The values of stored form data: what a property line holds, its text, and conversions.
#pragma once

#include "platform/core/Exception.h"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// A font as stored form data gives it: face name and point size ('Helv' 8).
struct TFormFont {
    std::string Face;
    int PointSize = 0;
    bool operator==(const TFormFont&) const = default;
};

enum TFormValueKind { fvInteger, fvString, fvIdentifier, fvSet, fvStringList, fvFont };

// One stored value. Integers remember whether they were written in hex and with how many
// digits, so that writing gives the text back as it was read.
class TFormValue {
public:
    TFormValue() = default;

    static TFormValue Integer(std::int64_t Value);
    // A non-negative integer written as 0x and at least Digits upper-case hex digits.
    static TFormValue HexInteger(std::int64_t Value, int Digits);
    static TFormValue String(std::string Value);
    static TFormValue Identifier(std::string Value);
    static TFormValue Boolean(bool Value);
    static TFormValue Set(std::vector<std::string> Identifiers);
    static TFormValue StringList(std::vector<std::string> Lines);
    static TFormValue Font(std::string Face, int PointSize);

    // Reads a whole value text (what follows "Name = "); raises EConvertError with the cause.
    static TFormValue Parse(std::string_view Text);
    // The value's text in stored form data; raises EConvertError for what the text
    // cannot hold (a line break inside a string, a name that is no identifier).
    std::string ToText() const;

    TFormValueKind Kind() const { return FKind; }
    bool IsHex() const { return FHexDigits > 0; }
    int HexDigits() const { return FHexDigits; }

    // Each raises EConvertError, naming the expected and the found value, on another kind.
    std::int64_t AsInteger() const;
    bool AsBoolean() const; // the identifiers True and False, without regard to case
    const std::string& AsString() const;
    const std::string& AsIdentifier() const;
    const std::vector<std::string>& AsSet() const;
    const std::vector<std::string>& AsStringList() const;
    TFormFont AsFont() const;

    bool operator==(const TFormValue&) const = default;

private:
    void Expect(TFormValueKind Wanted) const;

    TFormValueKind FKind = fvInteger;
    std::int64_t FInteger = 0;
    int FHexDigits = 0;
    std::string FText;
    std::vector<std::string> FItems;
};

// The typed conversions that property metadata uses: FromFormValue<V>(value) and
// ToFormValue(v) for integers, bool, std::string, string lists and fonts.
template <typename V> V FromFormValue(const TFormValue& Value);

// An integer of type V; a hex value up to V's unsigned maximum wraps into a signed V.
template <typename V>
requires(std::is_integral_v<V> && !std::is_same_v<V, bool>) V
    FromFormValue(const TFormValue& Value) {
    const std::int64_t v = Value.AsInteger();
    using U = std::make_unsigned_t<V>;
    if constexpr (std::is_signed_v<V> && sizeof(V) < sizeof(std::int64_t)) {
        if (Value.IsHex() && v > std::numeric_limits<V>::max() &&
            v <= static_cast<std::int64_t>(std::numeric_limits<U>::max()))
            return static_cast<V>(static_cast<U>(v));
    }
    const bool fits =
        std::is_signed_v<V>
            ? (v >= static_cast<std::int64_t>(std::numeric_limits<V>::min()) &&
               v <= static_cast<std::int64_t>(std::numeric_limits<V>::max()))
            : (v >= 0 && static_cast<std::uint64_t>(v) <=
                             static_cast<std::uint64_t>(std::numeric_limits<V>::max()));
    if (!fits)
        throw EConvertError("Integer out of range: " + Value.ToText());
    return static_cast<V>(v);
}

template <> inline bool FromFormValue<bool>(const TFormValue& Value) {
    return Value.AsBoolean();
}
template <> inline std::string FromFormValue<std::string>(const TFormValue& Value) {
    return Value.AsString();
}
template <>
inline std::vector<std::string> FromFormValue<std::vector<std::string>>(const TFormValue& Value) {
    return Value.AsStringList();
}
template <> inline TFormFont FromFormValue<TFormFont>(const TFormValue& Value) {
    return Value.AsFont();
}
template <> inline TFormValue FromFormValue<TFormValue>(const TFormValue& Value) {
    return Value;
}

template <typename V>
requires(std::is_integral_v<V> && !std::is_same_v<V, bool>) TFormValue ToFormValue(V Value) {
    return TFormValue::Integer(static_cast<std::int64_t>(Value));
}
inline TFormValue ToFormValue(bool Value) {
    return TFormValue::Boolean(Value);
}
inline TFormValue ToFormValue(const std::string& Value) {
    return TFormValue::String(Value);
}
inline TFormValue ToFormValue(const std::vector<std::string>& Value) {
    return TFormValue::StringList(Value);
}
inline TFormValue ToFormValue(const TFormFont& Value) {
    return TFormValue::Font(Value.Face, Value.PointSize);
}
inline TFormValue ToFormValue(const TFormValue& Value) {
    return Value;
}
