// Randomized differential test of the edit engine against a plain string model.
#include "platform/mle/TMleEngine.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Counts the breaks before ipt, so a '\n' still belongs to the line it ends and the position after
// it to the next. ipt must lie within 0 and the size of s.
IPT ModelLineFromChar(const std::string& s, IPT ipt) {
    return static_cast<IPT>(std::count(s.begin(), s.begin() + ipt, '\n'));
}

IPT ModelCharFromLine(const std::string& s, IPT line) {
    IPT seen = 0;
    IPT lastStart = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\n') {
            ++seen;
            lastStart = static_cast<IPT>(i) + 1;
            if (seen == line) {
                return lastStart;
            }
        }
    }
    return line == 0 ? 0 : lastStart;
}

// The alphabet holds '\n' twice to get many lines, a NUL, a lone '\r' and the two halves of ä as
// separate bytes, so the text is often invalid UTF-8.
std::string RandomText(std::mt19937& rng, std::size_t maxLength) {
    static const char alphabet[] = {'a', 'b', '\n', '\r', ' ', 'x', '\n', '\xc3', '\xa4', '\0'};
    std::size_t n = rng() % (maxLength + 1);
    std::string t;
    for (std::size_t i = 0; i < n; ++i) {
        t += alphabet[rng() % sizeof alphabet];
    }
    return t;
}

// Compares the whole text and the line count, then samples eight positions and lines.
void ExpectSame(TMleEngine& e, const std::string& model, std::mt19937& rng) {
    ASSERT_EQ(e.QueryTextLength(), static_cast<IPT>(model.size()));
    ASSERT_EQ(e.Text(0, e.QueryTextLength()), model);
    IPT breaks = static_cast<IPT>(std::count(model.begin(), model.end(), '\n'));
    ASSERT_EQ(e.LineCount(), breaks + 1);
    for (int k = 0; k < 8; ++k) {
        IPT p = static_cast<IPT>(rng() % (model.size() + 1));
        ASSERT_EQ(e.LineFromChar(p), ModelLineFromChar(model, p)) << "at " << p;
        // The range runs to breaks + 1, one past the last line, so the clamping of CharFromLine is
        // sampled too.
        IPT line = static_cast<IPT>(rng() % (breaks + 2));
        ASSERT_EQ(e.CharFromLine(line), ModelCharFromLine(model, line)) << "line " << line;
    }
}

} // namespace

// Edits of every size, across block boundaries, with undo of steps back to earlier states.
TEST(TMleEngineModel, EditsUndoAndLinesMatchAStringModel) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        std::mt19937 rng(seed);
        TMleEngine e;
        // Without translation "\r\n" stays two bytes, as in the model; the other format would drop
        // the '\r' and shift all positions.
        e.Format(MLFIE_NOTRANS);
        std::string model = RandomText(rng, 30000);
        e.SetImportExport(model.data(), model.size());
        IPT ipt = 0;
        e.Import(ipt, model.size());
        // Makes the imported text the floor of undo, which the last Undo of the round must refuse
        // to go below.
        e.ResetUndo();
        // Holds the text after each step, oldest first, so that the back is the current state and
        // one Undo matches one pop_back.
        std::vector<std::string> history{model};
        for (int step = 0; step < 400; ++step) {
            // The one to three edits that follow form a single undo step, which is why history
            // grows once per step and not once per edit.
            e.CommandBoundary();
            int edits = 1 + static_cast<int>(rng() % 3);
            for (int k = 0; k < edits; ++k) {
                IPT a = static_cast<IPT>(rng() % (model.size() + 1));
                // One length in four may reach 19999 bytes, the others stay below 10; the distance
                // to the text's end caps both.
                IPT len = std::min<IPT>(static_cast<IPT>(rng() % (rng() % 4 == 0 ? 20000 : 10)),
                                        static_cast<IPT>(model.size()) - a);
                std::string text = RandomText(rng, rng() % 5 == 0 ? 12000 : 6);
                e.SetSel(a, a + len);
                ASSERT_TRUE(e.Insert(text));
                model.replace(static_cast<std::size_t>(a), static_cast<std::size_t>(len), text);
                ASSERT_EQ(e.Cursor(), a + static_cast<IPT>(text.size()));
            }
            history.push_back(model);
            if (rng() % 5 == 0) {
                int undos = 1 + static_cast<int>(rng() % 3);
                // The first entry is never popped: it is the imported text, for which no undo step
                // exists.
                for (int u = 0; u < undos && history.size() > 1; ++u) {
                    ASSERT_TRUE(e.Undo());
                    history.pop_back();
                }
                model = history.back();
            }
            ExpectSame(e, model, rng);
        }
        while (history.size() > 1) {
            ASSERT_TRUE(e.Undo());
            history.pop_back();
        }
        EXPECT_FALSE(e.Undo());
        EXPECT_EQ(e.Text(0, e.QueryTextLength()), history.front());
    }
}

// Typing, backspace and delete keys at random places, with overwrite, against the model.
TEST(TMleEngineModel, KeysMatchAStringModel) {
    std::mt19937 rng(99);
    TMleEngine e;
    std::string model;
    for (int step = 0; step < 5000; ++step) {
        e.CommandBoundary();
        if (rng() % 10 == 0) {
            auto p = rng() % (model.size() + 1);
            // The byte A4 is only ever typed behind C3, so stepping back one byte puts the cursor
            // before ä instead of inside it.
            if (p < model.size() && model[p] == '\xa4') {
                --p;
            }
            e.SetSel(static_cast<IPT>(p), static_cast<IPT>(p));
        }
        auto cursor = static_cast<std::size_t>(e.Cursor());
        switch (rng() % 4) {
        case 0:
        case 1: {
            std::string t(1, "ab\n \xc3"[rng() % 5]);
            // ä goes in as a whole, since a single key stroke carries a complete character.
            if (t[0] == '\xc3') {
                t += '\xa4';
            }
            bool overwrite = rng() % 4 == 0;
            ASSERT_TRUE(e.Type(t, overwrite));
            std::size_t end = cursor;
            // Overwriting replaces one whole character, both bytes of an ä, but at a line break or
            // at the text's end it only inserts.
            if (overwrite && end < model.size() && model[end] != '\n') {
                end += (static_cast<unsigned char>(model[end]) == 0xc3 && end + 1 < model.size())
                           ? 2
                           : 1;
            }
            model.replace(cursor, end - cursor, t);
            break;
        }
        case 2:
            if (cursor > 0) {
                // With the cursor behind an ä, the byte two places back is C3 and both bytes must
                // go.
                std::size_t back =
                    cursor >= 2 && static_cast<unsigned char>(model[cursor - 2]) == 0xc3 ? 2 : 1;
                ASSERT_TRUE(e.KeyBackspace());
                model.erase(cursor - back, back);
            }
            break;
        default:
            if (cursor < model.size()) {
                std::size_t n = static_cast<unsigned char>(model[cursor]) == 0xc3 ? 2 : 1;
                ASSERT_TRUE(e.KeyDelete());
                model.erase(cursor, n);
            }
        }
        ASSERT_EQ(e.Text(0, e.QueryTextLength()), model);
    }
    // The text began empty and undo was never reset, so undoing all steps must lead back to
    // nothing.
    while (e.Undo()) {
    }
    EXPECT_EQ(e.QueryTextLength(), 0);
}
