// Tests of the NUL-terminated string copy.
#include "support/CharUtilsUnit.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(NewPCharAsCopyOfStr, CopiesTheTextAndATerminatingNul) {
    const auto copy = NewPCharAsCopyOfStr("Open File");
    EXPECT_STREQ(copy.get(), "Open File");

    const auto empty = NewPCharAsCopyOfStr("");
    EXPECT_EQ(empty[0], '\0');

    const std::string embedded("a\0b", 3);
    const auto withNul = NewPCharAsCopyOfStr(embedded);
    EXPECT_EQ(std::memcmp(withNul.get(), "a\0b\0", 4), 0);

    const std::string longText(300, 'x');
    EXPECT_EQ(std::strlen(NewPCharAsCopyOfStr(longText).get()), 300u);
}
