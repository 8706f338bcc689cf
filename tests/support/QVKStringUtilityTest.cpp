// Tests of the shared string routines: token reading, quoting, comparing, cutting, trimming.
#include "support/QVKStringUtility.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct TokenCase {
    const char* Line;
    std::vector<std::string> Tokens;
    // Index after the last read. Positions count from 1, so a line read to its end gives its
    // length plus 1, as in all the cases below.
    std::int32_t EndIndex;
};

// Reads every token of a line the way the language file reads its lines.
TEST(GetNextQuotedValue, ReadsPlainAndQuotedTokens) {
    // A doubled quote inside a quoted token stands for one quote, so four quotes in a row are a
    // token holding a single quote. A closing quote ends the token even when no blank follows, as
    // in the case with a and b. A missing closing quote lets the token run to the end of the line.
    // Only the blank separates plain tokens; a tab stays part of them.
    const std::vector<TokenCase> cases = {
        {"name \"text\"", {"name", "text"}, 12},
        {"  key   value  ", {"key", "value"}, 16},
        {"k \"a\"\"b\"", {"k", "a\"b"}, 9},
        {"\"\"\"\"", {"\""}, 5},
        {"\"a\"b", {"a", "b"}, 5},
        {"\"unterminated rest", {"unterminated rest"}, 19},
        {"\"ends in a quote\"\"", {"ends in a quote\""}, 19},
        {"a\tb c", {"a\tb", "c"}, 6},
        {"x \"\" y", {"x", "", "y"}, 7},
        {"\"Dialog.Caption\" \"OK\" ***", {"Dialog.Caption", "OK", "***"}, 26},
    };
    for (const TokenCase& c : cases) {
        SCOPED_TRACE(c.Line);
        std::int32_t index = 1;
        std::vector<std::string> tokens;
        // Each call has to move the index forward or this loop would not end. Blanks after a token
        // are skipped in the same call, so a line with trailing blanks gives no extra empty token.
        while (index <= static_cast<std::int32_t>(std::string_view(c.Line).size())) {
            // The old content shows that the value is replaced and not appended to, which matters
            // for the empty token between two quotes.
            std::string value = "stale";
            GetNextQuotedValue(c.Line, index, value, '"');
            tokens.push_back(value);
        }
        EXPECT_EQ(tokens, c.Tokens);
        EXPECT_EQ(index, c.EndIndex);
    }
}

// A line of blanks is skipped to its end: three blanks move the index from 1 to 4. An index
// already beyond the end, such as 10 in a text of three characters, is left where it is and not
// drawn back.
TEST(GetNextQuotedValue, GivesEmptyValueAtOrAfterTheEnd) {
    for (const char* line : {"", "   "}) {
        SCOPED_TRACE(line);
        std::int32_t index = 1;
        std::string value = "stale";
        GetNextQuotedValue(line, index, value, '"');
        EXPECT_EQ(value, "");
        EXPECT_EQ(index, static_cast<std::int32_t>(std::string_view(line).size()) + 1);
    }
    std::int32_t index = 10;
    std::string value = "stale";
    GetNextQuotedValue("abc", index, value, '"');
    EXPECT_EQ(value, "");
    EXPECT_EQ(index, 10);
}

TEST(GetNextQuotedValue, UsesTheGivenQuoteCharacter) {
    std::int32_t index = 1;
    std::string value;
    // With the apostrophe as quote, the double quotes are ordinary characters. The closing
    // apostrophe is character 11, the blank after it is skipped, and the index stops at 13, the
    // start of the next token.
    GetNextQuotedValue("'it''s \"x\"' next", index, value, '\'');
    EXPECT_EQ(value, "it's \"x\"");
    EXPECT_EQ(index, 13);
}

// Positions count from 1. The run of dashes fills 2 to 4, so the index stops at 5, and a second
// call there changes nothing. A run that reaches the end leaves the index one past the last
// character.
TEST(SkipChar, AdvancesOverRunsOfTheCharacterOnly) {
    std::int32_t index = 2;
    SkipChar("a---b", index, '-');
    EXPECT_EQ(index, 5);
    SkipChar("a---b", index, '-');
    EXPECT_EQ(index, 5);
    index = 1;
    SkipChar("   ", index, ' ');
    EXPECT_EQ(index, 4);
    index = 1;
    SkipChar("", index, ' ');
    EXPECT_EQ(index, 1);
}

TEST(InsertDuplicateChars, DoublesEveryQuoteAndCutsAt255) {
    EXPECT_EQ(InsertDuplicateChars("say \"hi\"", '"'), "say \"\"hi\"\"");
    EXPECT_EQ(InsertDuplicateChars("\"\"", '"'), "\"\"\"\"");
    EXPECT_EQ(InsertDuplicateChars("", '"'), "");
    EXPECT_EQ(InsertDuplicateChars("no quotes", '"'), "no quotes");
    EXPECT_EQ(InsertDuplicateChars("it's", '\''), "it''s");
    // Doubling 200 quotes would give 400 characters, and the result is cut to 255. That is an odd
    // number, so the cut can split a doubled pair.
    EXPECT_EQ(InsertDuplicateChars(std::string(200, '"'), '"'), std::string(255, '"'));
}

TEST(StrDoubleQuote, EnclosesInDoubleQuotesAndCutsAt255) {
    EXPECT_EQ(StrDoubleQuote("text"), "\"text\"");
    EXPECT_EQ(StrDoubleQuote(""), "\"\"");
    EXPECT_EQ(StrDoubleQuote(std::string(253, 'a')), "\"" + std::string(253, 'a') + "\"");
    // 253 characters and two quotes make exactly 255. One more character pushes the closing quote
    // over the limit, so a longer text comes back without it.
    EXPECT_EQ(StrDoubleQuote(std::string(254, 'a')), "\"" + std::string(254, 'a'));
}

TEST(StringsSame, IgnoresTheCaseOfLettersOnly) {
    struct Case {
        const char* A;
        const char* B;
        bool Same;
    };
    // Only the letters A to Z are folded. The bytes E4 and C4, and the bracket and brace, differ
    // by 32 just as upper and lower case letters do, yet they must stay different, so folding by
    // that bit alone would be wrong. A trailing blank counts as a difference.
    const std::vector<Case> cases = {
        {"", "", true},         {"Timed", "timed", true},
        {"NONE", "None", true}, {"Timed", "Timed ", false},
        {"abc", "abd", false},  {"", "a", false},
        {"a-b", "A-B", true},   {"\xE4", "\xC4", false},
        {"[", "{", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.A) + " | " + c.B);
        EXPECT_EQ(StringsSame(c.A, c.B), c.Same);
    }
}

TEST(SubstituteChar, ReplacesEveryOccurrence) {
    EXPECT_EQ(SubstituteChar("Times-New-Roman", '-', ' '), "Times New Roman");
    EXPECT_EQ(SubstituteChar("a_b_", '_', ' '), "a b ");
    EXPECT_EQ(SubstituteChar("", '-', ' '), "");
    EXPECT_EQ(SubstituteChar("none", '-', ' '), "none");
}

// Positions count from 1: in the first case the B is character 11. Position 0 gives the whole text
// like 1, and any position past the end gives an empty text.
TEST(StrRightFrom, TakesTheRestFromAPosition) {
    EXPECT_EQ(StrRightFrom("Helvetica Bold", 11), "Bold");
    EXPECT_EQ(StrRightFrom("abc", 1), "abc");
    EXPECT_EQ(StrRightFrom("abc", 3), "c");
    EXPECT_EQ(StrRightFrom("abc", 4), "");
    EXPECT_EQ(StrRightFrom("abc", 100), "");
    EXPECT_EQ(StrRightFrom("", 1), "");
    EXPECT_EQ(StrRightFrom("abc", 0), "abc");
}

TEST(StrStarts, ComparesTheStartWithoutRegardToLetterCase) {
    struct Case {
        const char* Start;
        const char* S;
        bool Starts;
    };
    // The start comes first and the text second. An empty start matches every text, and a start
    // longer than the text never matches. Non-ASCII letters are compared byte by byte.
    const std::vector<Case> cases = {
        {"", "anything", true},
        {"", "", true},
        {"abc", "ab", false},
        {"ITAL", "Italic", true},
        {"Tms Rmn", "tms rmn Bold", true},
        {"Helv", "Helvetica", true},
        {"Helv", "Hel", false},
        {"x", "Italic", false},
        {"\xC4", "\xE4x", false},
        {"a-", "A_", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Start) + " | " + c.S);
        EXPECT_EQ(StrStarts(c.Start, c.S), c.Starts);
    }
}

// Takes the part before the separator and removes both from the variable, so repeated calls walk
// through the text. When no separator is left, the whole rest is returned and the variable becomes
// empty; further calls then keep giving empty values.
TEST(ExtractNextValue, SplitsALanguageSettingAtTheSeparator) {
    std::string s = "de_DE";
    EXPECT_EQ(ExtractNextValue(s, "_"), "de");
    EXPECT_EQ(s, "DE");
    EXPECT_EQ(ExtractNextValue(s, "_"), "DE");
    EXPECT_EQ(s, "");
    EXPECT_EQ(ExtractNextValue(s, "_"), "");
    EXPECT_EQ(s, "");
}

TEST(ExtractNextValue, TrimsAndDropsOneQuoteAtEachEnd) {
    struct Case {
        const char* Input;
        const char* Value;
        const char* Rest;
    };
    // Blanks and control characters are trimmed first, then one quote is dropped at each end, so
    // blanks inside the quotes stay. Only one separator is consumed, which leaves the second
    // semicolon of a;;b in the rest. The literal with control characters is split in two because
    // the hex escape would otherwise take in the letter a that follows.
    const std::vector<Case> cases = {
        {"\"fr\"", "fr", ""},
        {"  \"fr\"\t;x", "fr", "x"},
        {"\"\"a\"\"", "\"a\"", ""},
        {"\"", "", ""},
        {"\"\"", "", ""},
        {"\"open", "open", ""},
        {"close\"", "close", ""},
        {" \" padded \" ", " padded ", ""},
        {"\x01\x1F"
         "a b\r\n",
         "a b", ""},
        {";rest", "", "rest"},
        {"a;;b", "a", ";b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Input);
        std::string s = c.Input;
        EXPECT_EQ(ExtractNextValue(s, ";"), c.Value);
        EXPECT_EQ(s, c.Rest);
    }
}

// The separator is matched as a whole and removed with both its characters, while the blanks
// around it stay in the values and in the rest.
TEST(ExtractNextValueNoTrim, KeepsBlanksAndHandlesLongSeparators) {
    std::string s = " a :: b :: c";
    EXPECT_EQ(ExtractNextValueNoTrim(s, "::"), " a ");
    EXPECT_EQ(s, " b :: c");
    EXPECT_EQ(ExtractNextValueNoTrim(s, "::"), " b ");
    EXPECT_EQ(ExtractNextValueNoTrim(s, "::"), " c");
    EXPECT_EQ(s, "");
}

// A plain search finds an empty text at position 0. That would return nothing and consume nothing,
// and a caller looping until the text is empty would never finish.
TEST(ExtractNextValueNoTrim, TreatsAnEmptySeparatorAsNotFound) {
    std::string s = "whole";
    EXPECT_EQ(ExtractNextValueNoTrim(s, ""), "whole");
    EXPECT_EQ(s, "");
}

// The result is the first pointer minus the second, with its sign. Both must point into the same
// buffer; the first line and its line feed make up the 9 characters.
TEST(PCharDiff, GivesTheDistanceWithinABuffer) {
    const char buffer[] = "line one\nline two";
    EXPECT_EQ(PCharDiff(buffer + 9, buffer), 9);
    EXPECT_EQ(PCharDiff(buffer, buffer + 9), -9);
    EXPECT_EQ(PCharDiff(buffer, buffer), 0);
}

TEST(TrimChars, RemovesLeadingAndTrailingCharactersOfTheSet) {
    const TCharSet separators(" -_");
    struct Case {
        const char* Input;
        const char* Output;
    };
    // Trimming stops at the first character outside the set, so separators in the middle stay. A
    // text made up of nothing else becomes empty, and an empty set removes nothing.
    const std::vector<Case> cases = {
        {"-Bold-", "Bold"}, {" _Bold Italic- ", "Bold Italic"},
        {"  ", ""},         {"", ""},
        {"-_-", ""},        {"Bold", "Bold"},
        {"a-b", "a-b"},     {"-a", "a"},
        {"a-", "a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Input);
        EXPECT_EQ(TrimChars(c.Input, separators), c.Output);
    }
    EXPECT_EQ(TrimChars("  ", TCharSet(" ")), "");
    EXPECT_EQ(TrimChars(" x ", TCharSet()), " x ");
}

} // namespace
