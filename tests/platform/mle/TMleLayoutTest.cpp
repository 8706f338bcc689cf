// Tests of the word-wrap layout with a fixed-width measure.
#include "platform/mle/TMleLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include <string>
#include <vector>

namespace {

// One unit per character, so widths read as character counts.
int OnePerChar(std::string_view run, int x) {
    // Counts a byte unless its top bits are 10, the mark of a UTF-8 continuation byte, so the two
    // bytes of "\xc3\xa4" add one unit. The sum starts from x, so the result is the position after
    // the run rather than the run's own width.
    for (unsigned char c : run) {
        x += (c & 0xC0) != 0x80;
    }
    return x;
}

void Load(TMleEngine& e, const std::string& text) {
    e.Format(MLFIE_NOTRANS);
    IPT ipt = 0;
    e.SetImportExport(text.data(), text.size());
    e.Import(ipt, text.size());
}

} // namespace

TEST(TMleLayout, WrapsAtBlanksWithinTheWidthAndBreaksLongWords) {
    struct TCase {
        const char* Text;
        int Width;
        std::vector<IPT> Rows;
    };
    // Rows holds byte offsets of row starts. "hello world" needs 11 units, so at width 10 the
    // second row starts at 6. A word of 12 letters first moves to a row of its own at 3 and then
    // breaks at 13. In the last case two characters fill the width, which is four bytes, hence 4
    // and not 2.
    const TCase cases[] = {
        {"", 10, {0}},
        {"short", 10, {0}},
        {"hello world foo", 10, {0, 6}},
        {"hello     world", 10, {0, 10}},
        {"abcdefghijklmnopqrstuvwxy", 10, {0, 10, 20}},
        {"ab abcdefghijkl", 10, {0, 3, 13}},
        {"\xc3\xa4\xc3\xa4\xc3\xa4", 2, {0, 4}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        TMleEngine e;
        Load(e, c.Text);
        TMleLayout layout(e, OnePerChar, c.Width);
        EXPECT_EQ(layout.Rows(0), c.Rows);
    }
}

TEST(TMleLayout, DisplayLinesCountBothWaysAndFollowEdits) {
    TMleEngine e;
    std::string text;
    for (int i = 0; i < 300; ++i) {
        // A long line has 14 characters and a newline. At width 9 "aaaa bbbb" fills the row, the
        // blank after it hangs over without taking room, and the second row starts at 10. The next
        // text line starts at 15.
        text += i % 3 == 0 ? "aaaa bbbb cccc\n" : "dd\n";
    }
    Load(e, text);
    TMleLayout layout(e, OnePerChar, 9);
    // Edits reach the layout through this hook. It is set after the load, so the layout first sees
    // the finished text and then the changes.
    e.OnChange = [&](TMleEngine*, const TMleChange& c) { layout.TextChanged(c); };
    // Every third line wraps into two display lines, the last (empty) line is one.
    EXPECT_EQ(layout.DisplayLineCount(), 100 * 4 + 1);
    EXPECT_EQ(layout.LineFromChar(0), 0);
    EXPECT_EQ(layout.LineFromChar(10), 1);
    EXPECT_EQ(layout.LineFromChar(15), 2);
    EXPECT_EQ(layout.CharFromLine(1), 10);
    EXPECT_EQ(layout.CharFromLine(2), 15);
    IPT last = e.QueryTextLength();
    EXPECT_EQ(layout.LineFromChar(last), 400);
    for (IPT d = 0; d <= 400; d += 37) {
        EXPECT_EQ(layout.LineFromChar(layout.CharFromLine(d)), d) << d;
    }
    e.SetSel(0, 0);
    // The 18 letters wrap into two rows of 9, which takes the count from 401 to 403.
    e.Insert("zzzzzzzzzzzzzzzzzz\n");
    EXPECT_EQ(layout.DisplayLineCount(), 403);
    EXPECT_EQ(layout.LineFromChar(e.QueryTextLength()), 402);
    layout.SetWidth(100);
    // At width 100 nothing wraps, so the count is that of the text lines: 300, the inserted one
    // and the empty last one.
    EXPECT_EQ(layout.DisplayLineCount(), 302);
}

// Edits re-wrap only part of a cached line; the rows must equal a fresh layout's. Now and
// then a run longer than the re-wrapped stretch goes in, at the end too, as a load's chunks do.
TEST(TMleLayout, IncrementalRewrapMatchesAFreshLayout) {
    // The fixed seed makes a failing round repeatable. An added or removed draw shifts the ones
    // after it.
    std::mt19937 rng(11);
    for (int round = 0; round < 20; ++round) {
        TMleEngine e;
        std::string text;
        for (int i = 0; i < 400; ++i) {
            // Picks single bytes, so the two halves of the last character can also turn up alone
            // or in the wrong order.
            text += "ab cdefg  hijklmnopqrstu v\n\xc3\xa4"[rng() % 30];
        }
        Load(e, text);
        TMleLayout layout(e, OnePerChar, 7);
        e.OnChange = [&](TMleEngine*, const TMleChange& c) { layout.TextChanged(c); };
        for (int step = 0; step < 200; ++step) {
            IPT at = static_cast<IPT>(rng() % (e.QueryTextLength() + 1));
            IPT count = std::min<IPT>(static_cast<IPT>(rng() % 4), e.QueryTextLength() - at);
            std::string inserted(rng() % 3, "x y"[rng() % 3]);
            // Steps 0, 50, 100 and so on append the long run at the end of the text; steps 25, 75
            // and so on put it at a random place.
            if (step % 25 == 0) {
                at = step % 50 == 0 ? e.QueryTextLength() : at;
                count = 0;
                inserted.clear();
                while (inserted.size() < 5000 + rng() % 4000)
                    inserted += rng() % 4 == 0 ? "abcdefghij " : "ab ";
            }
            e.SetSel(at, at + count);
            e.Insert(inserted);
            TMleLayout fresh(e, OnePerChar, 7);
            for (IPT l = 0; l < e.LineCount(); ++l) {
                const std::vector<IPT> expected = fresh.Rows(l);
                // About a third of the lines are asked for in full and the rest up to an offset,
                // so later edits meet lines wrapped to different depths.
                if (rng() % 3 == 0) {
                    ASSERT_EQ(layout.Rows(l), expected) << "round " << round << " line " << l;
                    continue;
                }
                auto offset = static_cast<IPT>(rng() % 40);
                const std::vector<IPT>& partial = layout.RowsUpTo(l, offset);
                ASSERT_LE(partial.size(), expected.size());
                ASSERT_TRUE(std::equal(partial.begin(), partial.end(), expected.begin()))
                    << "round " << round << " line " << l;
                // A partial answer may stop early, but it has to hold a row start beyond the
                // offset or be the complete list. Otherwise the row containing the offset would
                // not be settled.
                ASSERT_TRUE(partial.back() > offset || partial.size() == expected.size());
            }
            if (step % 10 == 0) {
                IPT p = static_cast<IPT>(rng() % (e.QueryTextLength() + 1));
                ASSERT_EQ(layout.LineFromChar(p), fresh.LineFromChar(p)) << p;
                ASSERT_EQ(layout.DisplayLineCount(), fresh.DisplayLineCount());
            }
        }
    }
}
