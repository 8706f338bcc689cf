// Tests of the code point decoding the edit control measures and paints by.
#include "platform/gui/TTextMetrics.h"

#include <gtest/gtest.h>
#include <string>

TEST(DecodeAt, DecodesValidSequencesAndGivesEachInvalidByteAlone) {
    struct TCase {
        std::string Text;
        char32_t CodePoint;
        std::size_t Length;
    };
    const TCase cases[] = {
        {"a", U'a', 1},
        {"\xC3\xA4", 0xE4, 2},
        {"\xE2\x82\xAC", 0x20AC, 3},
        {"\xF0\x9F\x98\x80", 0x1F600, 4},
        {"\xC1\xBF", 0xFFFD, 1},         // overlong two-byte form
        {"\xE0\x80\x80", 0xFFFD, 1},     // overlong three-byte form
        {"\xED\xA0\x80", 0xFFFD, 1},     // surrogate
        {"\xF4\x90\x80\x80", 0xFFFD, 1}, // beyond U+10FFFF
        {"\xF8\x80\x80", 0xFFFD, 1},     // no UTF-8 lead byte
        {"\xFF\x80\x80", 0xFFFD, 1},
        {"\xE2\x82", 0xFFFD, 1}, // cut short
        {"\x80", 0xFFFD, 1},
    };
    for (const TCase& c : cases) {
        std::size_t length = 0;
        EXPECT_EQ(DecodeAt(c.Text, 0, length), c.CodePoint) << testing::PrintToString(c.Text);
        EXPECT_EQ(length, c.Length) << testing::PrintToString(c.Text);
    }
}
