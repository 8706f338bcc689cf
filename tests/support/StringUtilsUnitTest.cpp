// Tests of the splitter, right trim, left cut and start comparison of the list helpers.
#include "support/StringUtilsUnit.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A list that records what the splitter appends.
struct TPartList {
    std::vector<std::string> Items;
    // Called by the splitter once for each part, in the order of the text.
    void Add(const std::string& S) { Items.push_back(S); }
};

// Starts from a new list each time, so the result holds the parts of this text only.
std::vector<std::string> Split(std::string_view text, std::string_view separators, char escape) {
    TPartList list;
    StrExtractStrings(list, text, TCharSet(separators), escape);
    return list.Items;
}

TEST(StrExtractStrings, SplitsAtSeparatorsKeepingEmptyParts) {
    struct Case {
        const char* Text;
        std::vector<std::string> Parts;
    };
    // Each separator that counts starts a new part, so a lone tab gives two empty ones. The escape
    // is dropped only in front of a separator or another escape; before any other character, or at
    // the end, it stays as text. In the last case the first semicolon is escaped and the second
    // splits, giving ;x and an empty part.
    const std::vector<Case> cases = {
        {"a\t\tb", {"a", "", "b"}}, {"a\t", {"a", ""}},   {"\ta", {"", "a"}},
        {"\t", {"", ""}},           {"one", {"one"}},     {"a\tb;c", {"a", "b", "c"}},
        {"a\\\tb", {"a\tb"}},       {"a\\\\b", {"a\\b"}}, {"a\\\\\tb", {"a\\", "b"}},
        {"a\\b", {"a\\b"}},         {"end\\", {"end\\"}}, {"\\;x;", {";x", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(Split(c.Text, "\t;", '\\'), c.Parts);
    }
}

// An empty text adds no part at all, not even an empty one, and parts are appended behind what the
// list already holds.
TEST(StrExtractStrings, AppendsNothingForAnEmptyTextAndNeverClears) {
    TPartList list;
    list.Add("kept");
    StrExtractStrings(list, "", TCharSet("\t"), '\\');
    EXPECT_EQ(list.Items, std::vector<std::string>{"kept"});
    StrExtractStrings(list, "x\ty", TCharSet("\t"), '\\');
    EXPECT_EQ(list.Items, (std::vector<std::string>{"kept", "x", "y"}));
}

TEST(StrExtractStrings, KeepsAnEscapeAtTheEndEvenWhenNulIsASeparator) {
    // The explicit length keeps the NUL in the set. A splitter looking past the final escape would
    // meet the NUL that ends the literal, take it for an escaped separator and lose the escape.
    EXPECT_EQ(Split("a\\", std::string_view("\t\0", 2), '\\'), std::vector<std::string>{"a\\"});
}

TEST(StrTrimRightChars, RemovesTrailingSetCharactersFromLongerTexts) {
    const TCharSet backslash("\\");
    struct Case {
        const char* Input;
        const char* Output;
    };
    // A text of one character is returned unchanged even if that character is in the set, so a
    // lone backslash stays. Two backslashes are both removed and leave an empty text.
    const std::vector<Case> cases = {
        {"\\", "\\"},   {"", ""},
        {"C:\\", "C:"}, {"C:\\dir\\\\", "C:\\dir"},
        {"\\\\", ""},   {"C:\\dir", "C:\\dir"},
        {"a", "a"},     {"\\a\\", "\\a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Input);
        EXPECT_EQ(StrTrimRightChars(c.Input, backslash), c.Output);
    }
}

// The path is 301 characters long, so a limit of 255 like that of the other string routines would
// show up here.
TEST(StrTrimRightChars, NeverCutsALongPath) {
    const std::string path = "/" + std::string(300, 'd');
    EXPECT_EQ(StrTrimRightChars(path + "//", TCharSet("/")), path);
}

TEST(StrLeft, TakesAtMostTheFirstCountCharacters) {
    EXPECT_EQ(StrLeft("abc", 5), "abc");
    EXPECT_EQ(StrLeft("abc", 3), "abc");
    EXPECT_EQ(StrLeft("abc", 2), "ab");
    EXPECT_EQ(StrLeft("abc", 0), "");
    // A negative count is treated like zero.
    EXPECT_EQ(StrLeft("abc", -1), "");
    EXPECT_EQ(StrLeft("", 1), "");
    // The literal is split because the digits 1 and 2 would otherwise be read as part of the hex
    // escape.
    EXPECT_EQ(StrLeft("\x0B"
                      "12",
                      1),
              "\x0B");
}

TEST(StrStartsWithIgnoringCase, ComparesLettersWithoutRegardToCase) {
    struct Case {
        const char* Receiver;
        const char* Start;
        bool Starts;
    };
    // Here the text comes first and the start second, the reverse of StrStarts. Bytes outside
    // ASCII are not folded, and a text shorter than the start does not match.
    const std::vector<Case> cases = {
        {"HTTP://host", "http://", true},
        {"mailto:x", "MAILTO:", true},
        {"ftp", "ftp://", false},
        {"anything", "", true},
        {"", "", true},
        {"news:x", "http:", false},
        {"\xC4x", "\xE4", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Receiver) + " | " + c.Start);
        EXPECT_EQ(StrStartsWithIgnoringCase(c.Receiver, c.Start), c.Starts);
    }
}

} // namespace
