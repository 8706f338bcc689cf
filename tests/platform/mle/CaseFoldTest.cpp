// Tests of UTF-8 decoding and simple case folding.
#include "platform/mle/CaseFold.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

TEST(CaseFold, FoldsUpperToLowerAcrossScriptsAndLeavesTheRest) {
    // Not each pair is a plain upper and lower case: × and ß stay as they are, ẞ folds to ß, ſ to
    // s, final ς to σ, and both Ǆ and the title-case ǅ to ǆ. One character always gives one
    // character here.
    const std::pair<char32_t, char32_t> folds[] = {
        {U'A', U'a'}, {U'z', U'z'}, {U'Ä', U'ä'},   {U'É', U'é'}, {U'Ø', U'ø'}, {U'×', U'×'},
        {U'ß', U'ß'}, {U'ẞ', U'ß'}, {U'Ā', U'ā'},   {U'ā', U'ā'}, {U'Ł', U'ł'}, {U'Ÿ', U'ÿ'},
        {U'ſ', U's'}, {U'Ž', U'ž'}, {U'Ǆ', U'ǆ'},   {U'ǅ', U'ǆ'}, {U'Ω', U'ω'}, {U'Ά', U'ά'},
        {U'ς', U'σ'}, {U'Я', U'я'}, {U'Ё', U'ё'},   {U'Ѣ', U'ѣ'}, {U'Ա', U'ա'}, {U'Ạ', U'ạ'},
        {U'K', U'k'}, {U'Å', U'å'}, {U'Ａ', U'ａ'}, {U'1', U'1'}, {U'µ', U'μ'}, {U'漢', U'漢'},
    };
    for (auto [from, to] : folds) {
        EXPECT_EQ(FoldCase(from), to) << std::hex << static_cast<unsigned>(from);
    }
    // A raw byte is no code point: 0xC4 marked with RawByteBase must stay, although U+00C4 is Ä
    // and folds to ä.
    EXPECT_EQ(FoldCase(RawByteBase + 0xC4), RawByteBase + 0xC4);
}

TEST(CaseFold, DecodesStrictUtf8AndTakesInvalidBytesAlone) {
    struct TCase {
        std::string Bytes;
        char32_t CodePoint;
        std::size_t Length;
    };
    // C0 80 and E0 80 80 are overlong, ED A0 80 is the surrogate U+D800 and F4 90 80 80 lies above
    // U+10FFFF, so in each case only the first byte is taken.
    const TCase cases[] = {
        {"a", U'a', 1},
        {"\xc3\xa4", U'ä', 2},
        {"\xe2\x82\xac", U'€', 3},
        {"\xf0\x9f\x98\x80", U'\U0001F600', 4},
        {"\xc3", RawByteBase + 0xC3, 1},
        {"\xc0\x80", RawByteBase + 0xC0, 1},
        {"\xe0\x80\x80", RawByteBase + 0xE0, 1},
        {"\xed\xa0\x80", RawByteBase + 0xED, 1},
        {"\xf4\x90\x80\x80", RawByteBase + 0xF4, 1},
        {"\x80", RawByteBase + 0x80, 1},
        {"\xff", RawByteBase + 0xFF, 1},
    };
    for (const TCase& c : cases) {
        TDecoded d =
            DecodeUtf8(reinterpret_cast<const unsigned char*>(c.Bytes.data()), c.Bytes.size());
        EXPECT_EQ(d.CodePoint, c.CodePoint) << c.Bytes;
        EXPECT_EQ(d.Length, c.Length) << c.Bytes;
    }
}

// Stepping goes by shape: forms the decoder refuses still step whole when they are shaped
// like a sequence; a cut or broken one steps one byte.
TEST(CaseFold, StepsOverSequencesByShapeAlone) {
    struct TCase {
        std::string Bytes;
        std::size_t Step;
    };
    // ED A0 80 steps three bytes although DecodeUtf8 takes one, but E2 82 z steps one because its
    // third byte is no continuation. C0 and F5 step alone even with continuations behind them.
    const TCase cases[] = {
        {"a", 1},
        {"\xc3\xa4x", 2},
        {"\xe2\x82\xac", 3},
        {"\xf0\x9f\x98\x80", 4},
        {"\xe0\x80\x80", 3},
        {"\xed\xa0\x80", 3},
        {"\xf4\x90\x80\x80", 4},
        {"\xe2\x82", 1},
        {"\xe2\x82z", 1},
        {"\xc0\x80", 1},
        {"\xf5\x80\x80\x80", 1},
        {"\x80\x80", 1},
        {"\xff", 1},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(
            Utf8StepLength(reinterpret_cast<const unsigned char*>(c.Bytes.data()), c.Bytes.size()),
            c.Step)
            << testing::PrintToString(c.Bytes);
    }
    EXPECT_TRUE(IsUtf8Continuation(0x80));
    EXPECT_TRUE(IsUtf8Continuation(0xBF));
    EXPECT_FALSE(IsUtf8Continuation(0x7F));
    EXPECT_FALSE(IsUtf8Continuation(0xC0));
}

// K, k and the Kelvin sign, E2 84 AA in UTF-8, all fold to k. Ä and ä both start with C3, which
// must be listed once.
TEST(CaseFold, LeadBytesCoverEveryFormOfALetter) {
    auto leads = FoldLeadBytes(U'k');
    // Sorting keeps the test independent of the order in which the bytes are returned.
    std::sort(leads.begin(), leads.end());
    EXPECT_EQ(leads, (std::vector<unsigned char>{'K', 'k', 0xE2}));
    leads = FoldLeadBytes(U'ä');
    EXPECT_EQ(leads, (std::vector<unsigned char>{0xC3}));
}
