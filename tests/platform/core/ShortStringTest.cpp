// Tests of the short-string cut.
#include "platform/core/ShortString.h"

#include <gtest/gtest.h>

// Checks the cut on both sides of the limit: 255 characters stay whole, and 256 lose the last one.
TEST(ShortString, KeepsShortTextsAndCutsLongOnesAt255) {
    EXPECT_EQ(ShortString(""), "");
    EXPECT_EQ(ShortString(std::string(255, 'a')), std::string(255, 'a'));
    EXPECT_EQ(ShortString(std::string(256, 'b')), std::string(255, 'b'));
    EXPECT_EQ(ShortString(std::string(1000, 'c')).size(), 255u);
}
