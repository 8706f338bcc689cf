// Tests of the collection of named resources a component writes.
#include "platform/core/TResourceStream.h"

#include <gtest/gtest.h>

#include <cstdint>

// Adds named byte blocks to a TResourceStream and checks that accepted ones keep their order and
// content, while refused ones return false and leave no entry.
TEST(TResourceStream, KeepsEntriesInOrderAndRefusesBadOrTakenNames) {
    TResourceStream stream;
    const std::uint8_t bytes[] = {0x01, 0x00, 0xFF};

    EXPECT_TRUE(stream.NewResourceEntry("rnHeaders", bytes, sizeof bytes));
    // Null data with length zero is a valid, empty entry.
    EXPECT_TRUE(stream.NewResourceEntry("rnCoolHeaders", nullptr, 0));
    // Taken because names are compared without regard to case.
    EXPECT_FALSE(stream.NewResourceEntry("RNHEADERS", bytes, 1));
    EXPECT_FALSE(stream.NewResourceEntry("rn Bad", bytes, 1));
    EXPECT_FALSE(stream.NewResourceEntry("", bytes, 1));

    ASSERT_EQ(stream.Entries().size(), 2u);
    EXPECT_EQ(stream.Entries()[0].Name, "rnHeaders");
    EXPECT_EQ(stream.Entries()[0].Data, (std::vector<std::uint8_t>{0x01, 0x00, 0xFF}));
    EXPECT_EQ(stream.Entries()[1].Name, "rnCoolHeaders");
    EXPECT_TRUE(stream.Entries()[1].Data.empty());
}
