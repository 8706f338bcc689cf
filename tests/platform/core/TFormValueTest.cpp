// Tests of stored form values: their text both ways, kinds and conversion errors.
#include "platform/core/TFormValue.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Runs form value text through TFormValue::Parse and looks at the kind, the typed value and the
// text that ToText gives back. One table holds texts that must survive the round trip unchanged,
// another pairs bad texts with the exact message of the EConvertError they raise. The remaining
// tests cover spellings that are normalised, values that cannot be written as text, and the range
// checks of FromFormValue. The tests share no state, so their order does not matter.
TEST(TFormValue, ReadsAndWritesEveryKindInItsOwnForm) {
    struct TCase {
        const char* Text;
        TFormValueKind Kind;
    };
    // Each text is already in canonical form. Zero-padded hex must keep its width, a quote inside
    // a string is doubled (so '''' is a single quote character), and brackets and commas inside
    // quotes do not start a set or a list. True has no kind of its own and counts as an
    // identifier.
    const TCase cases[] = {
        {"0", fvInteger},
        {"-2147483648", fvInteger},
        {"9223372036854775807", fvInteger},
        {"0x126E", fvInteger},
        {"0x00FF0000", fvInteger},
        {"0x0", fvInteger},
        {"''", fvString},
        {"'It''s'", fvString},
        {"''''", fvString},
        {"'~New\\tCtrl+N'", fvString},
        {"'a, b) [c]'", fvString},
        {"poScreenCenter", fvIdentifier},
        {"True", fvIdentifier},
        {"[]", fvSet},
        {"[biSystemMenu, biMinimize]", fvSet},
        {"()", fvStringList},
        {"('One', 'Two''s', '')", fvStringList},
        {"'Helv' 8", fvFont},
        {"'System VIO' 10", fvFont},
    };
    for (const TCase& c : cases) {
        const TFormValue value = TFormValue::Parse(c.Text);
        EXPECT_EQ(value.Kind(), c.Kind) << c.Text;
        EXPECT_EQ(value.ToText(), c.Text);
    }
}

TEST(TFormValue, KeepsHexDigitsAndMakesTheRestCanonical) {
    // The number of digits is part of the value, so 0x00ff stays four digits wide; just the
    // letters are raised to capitals.
    EXPECT_EQ(TFormValue::Parse("0x00ff").ToText(), "0x00FF");
    EXPECT_EQ(TFormValue::Parse("0x00ff").AsInteger(), 255);
    EXPECT_EQ(TFormValue::Parse("0x00ff").HexDigits(), 4);
    EXPECT_EQ(TFormValue::Parse("  [ a ,b ]  ").ToText(), "[a, b]");
    EXPECT_EQ(TFormValue::Parse("('x','y')").ToText(), "('x', 'y')");
    EXPECT_EQ(TFormValue::Parse("'Helv'   8").ToText(), "'Helv' 8");
    EXPECT_EQ(TFormValue::Parse("'It''s'").AsString(), "It's");
    // Backslash and t stay two characters: quoted text knows no escape other than the doubled
    // quote.
    EXPECT_EQ(TFormValue::Parse("'\\t'").AsString().size(), 2u);
    EXPECT_EQ(TFormValue::Parse("'Helv' 8").AsFont(), (TFormFont{"Helv", 8}));
    EXPECT_TRUE(TFormValue::Parse("FALSE").Kind() == fvIdentifier);
    // The word stays an identifier, and its case is ignored when it is read as a boolean.
    EXPECT_FALSE(TFormValue::Parse("FALSE").AsBoolean());
}

TEST(TFormValue, NamesTheCauseOfTextThatIsNoValue) {
    struct TCase {
        const char* Text;
        const char* Message;
    };
    // Several rows sit on a boundary. In 'it'' the last two quotes stand for one quote character,
    // so the string never closes. 9223372036854775808 and 0x8000000000000000 are both one above
    // the largest signed 64-bit number. The hex text with 17 digits is refused for its length
    // although its value is just 1.
    const TCase cases[] = {
        {"", "Expected a value"},
        {"   ", "Expected a value"},
        {"'open", "Unterminated string"},
        {"'it''", "Unterminated string"},
        {"12ab", "Invalid number: 12ab"},
        {"0x", "Invalid number: 0x"},
        {"0xG1", "Invalid number: 0xG1"},
        {"-", "Invalid number: -"},
        {"-0x10", "Invalid number: -0x10"},
        {"9223372036854775808", "Number out of range: 9223372036854775808"},
        {"0x8000000000000000", "Number out of range: 0x8000000000000000"},
        {"0x00000000000000001", "Number out of range: 0x00000000000000001"},
        {"[a b]", "Expected ',' or ']' in the set"},
        {"[a,]", "Expected an identifier in the set"},
        {"[a", "Expected ',' or ']' in the set"},
        {"('a' 'b')", "Expected ',' or ')' in the string list"},
        {"(a)", "Expected a string in the string list"},
        {"('a'", "Expected ',' or ')' in the string list"},
        {"'Helv' x", "Expected a point size after the font face"},
        {"'Helv' 0x8", "Invalid point size: 0x8"},
        {"'Helv' -1", "Invalid point size: -1"},
        {"Foo Bar", "Unexpected text after the value: Bar"},
        {"#13", "Not a value: #13"},
        {"'a\nb'", "Line break inside a string"},
    };
    for (const TCase& c : cases) {
        try {
            TFormValue::Parse(c.Text);
            // Reached when Parse accepts the text; the failure is recorded and the loop goes on
            // with the next row.
            ADD_FAILURE() << c.Text;
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), c.Message) << c.Text;
        }
    }
}

TEST(TFormValue, RefusesToWriteWhatTheTextCannotHold) {
    // Parse refuses a line break inside quotes, so writing one would give text that cannot be read
    // back.
    EXPECT_THROW(TFormValue::String("two\nlines").ToText(), EConvertError);
    EXPECT_THROW(TFormValue::Identifier("no good").ToText(), EConvertError);
    EXPECT_THROW(TFormValue::Set({"ok", "1bad"}).ToText(), EConvertError);
    EXPECT_THROW(TFormValue::StringList({"a\rb"}).ToText(), EConvertError);
    EXPECT_EQ(TFormValue::HexInteger(0x8000001A, 8).ToText(), "0x8000001A");
    EXPECT_EQ(TFormValue::Boolean(true).ToText(), "True");
}

TEST(TFormValue, ConvertsToTypedValuesWithinTheirRange) {
    // Hex is taken as a bit pattern: 0x80000008 is 2147483656, above the int range, and becomes
    // -2147483640. The decimal 2147483648 below gets no such treatment and throws.
    EXPECT_EQ(FromFormValue<int>(TFormValue::Parse("0x80000008")), static_cast<int>(0x80000008u));
    EXPECT_EQ(FromFormValue<std::uint32_t>(TFormValue::Parse("0x80000008")), 0x80000008u);
    EXPECT_THROW(FromFormValue<std::uint32_t>(TFormValue::Parse("-1")), EConvertError);
    EXPECT_THROW(FromFormValue<int>(TFormValue::Parse("2147483648")), EConvertError);
    // Written as a subtraction because 2147483648 does not fit an int, so negating that literal
    // would not give an int.
    EXPECT_EQ(FromFormValue<int>(TFormValue::Parse("-2147483648")), -2147483647 - 1);
    EXPECT_THROW(FromFormValue<std::uint8_t>(TFormValue::Parse("256")), EConvertError);
    EXPECT_EQ(FromFormValue<std::string>(TFormValue::Parse("'x'")), "x");
    EXPECT_THROW(FromFormValue<std::string>(TFormValue::Parse("x")), EConvertError);
}

} // namespace
