// Tests of the number and letter-case conversions.
#include "platform/core/Conversions.h"

#include "platform/core/Exception.h"

#include <gtest/gtest.h>

// Runs StrToInt over a table of accepted texts and a table of refused ones, then checks its error
// message, IntToStr and UpperCase against literal results. The tables fix the grammar: blanks may
// surround a number, a sign may precede decimal digits, and a dollar sign starts hexadecimal.
TEST(StrToInt, ConvertsDecimalAndDollarHexWithBlanksAround) {
    const struct {
        const char* Text;
        int Value;
    } Cases[] = {
        {"0", 0},
        {"42", 42},
        {"010", 10},
        {"+7", 7},
        {"-7", -7},
        {"-0", 0},
        {"  12  ", 12},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"00000000000000000012", 12},
        {"$ff", 255},
        {"$7FFFFFFF", 2147483647},
        {"$FFFFFFFF", -1},
        {" $1a ", 26},
    };
    // Hexadecimal fills all 32 bits, so $FFFFFFFF wraps to -1, while decimal ends at 2147483647. A
    // leading zero does not mean octal: "010" gives 10.
    for (const auto& Case : Cases) {
        EXPECT_EQ(StrToInt(Case.Text), Case.Value) << Case.Text;
    }
}

// A tab is not a blank here, a sign cannot precede $, and $100000000 fails because it needs 33
// bits.
TEST(StrToInt, RefusesOtherTextsAndOverflow) {
    for (const char* Text : {"",
                             "   ",
                             "abc",
                             "12a",
                             "1.5",
                             "1,5",
                             "+",
                             "-",
                             "1 2",
                             "- 1",
                             "+-1",
                             "$",
                             "$G",
                             "-$1",
                             "0x10",
                             "\t5",
                             "2147483648",
                             "-2147483649",
                             "99999999999999999999",
                             "$100000000"}) {
        EXPECT_THROW(StrToInt(Text), EConvertError) << '"' << Text << '"';
    }
}

TEST(StrToInt, MessageQuotesTheText) {
    try {
        StrToInt("abc");
        FAIL();
    } catch (const EConvertError& Error) {
        EXPECT_EQ(Error.Message(), "'abc' is not a valid integer value");
    }
}

TEST(IntToStr, WritesPlainDecimal) {
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(72), "72");
    // The lowest int is written as a subtraction because 2147483648 does not fit an int literal.
    EXPECT_EQ(IntToStr(-2147483647 - 1), "-2147483648");
    EXPECT_EQ(IntToStr(StrToInt(IntToStr(123456))), "123456");
}

TEST(UpperCase, ChangesOnlyTheLettersAToZ) {
    EXPECT_EQ(UpperCase("MainForm.File_menu.caption 1"), "MAINFORM.FILE_MENU.CAPTION 1");
    // The bytes C3 A9 are one UTF-8 letter outside A to Z and must pass through unchanged; just
    // the t between them is raised.
    EXPECT_EQ(UpperCase("\xC3\xA9t\xC3\xA9"), "\xC3\xA9T\xC3\xA9");
    EXPECT_EQ(UpperCase(""), "");
}
