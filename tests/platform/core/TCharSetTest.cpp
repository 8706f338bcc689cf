// Tests of the set of characters.
#include "platform/core/TCharSet.h"

#include <gtest/gtest.h>

// Checks that the dash is an ordinary member, not a range, and that a zero character can be held;
// the explicit length keeps it.
TEST(TCharSet, HoldsExactlyTheCharactersItWasBuiltFrom) {
    const TCharSet set(std::string_view("\0-\xFF", 3));
    EXPECT_TRUE(set.Contains('\0'));
    EXPECT_TRUE(set.Contains('-'));
    EXPECT_TRUE(set.Contains('\xFF'));
    EXPECT_FALSE(set.Contains('_'));
    EXPECT_FALSE(set.Contains('\x7F'));
    EXPECT_FALSE(set.Contains('\x80'));
    EXPECT_FALSE(TCharSet().Contains('\0'));
}
