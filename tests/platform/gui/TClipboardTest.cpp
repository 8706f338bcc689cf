// The clipboard keeps plain UTF-8 text.
#include "platform/gui/TClipboard.h"

#include <gtest/gtest.h>

namespace {

// Stores text with a line break and a two-byte UTF-8 letter, reads it back unchanged, then clears
// it.
TEST(ClipboardTest, TextRoundTripsAndClears) {
    Clipboard->SetAsText("line one\nzwei \xC3\xBC");
    EXPECT_TRUE(Clipboard->HasText());
    EXPECT_EQ(Clipboard->AsText(), "line one\nzwei \xC3\xBC");
    Clipboard->Clear();
    EXPECT_EQ(Clipboard->AsText(), "");
}

} // namespace
