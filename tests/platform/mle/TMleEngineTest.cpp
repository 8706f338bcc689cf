// Tests of the edit engine: formats, search, selection, undo, read-only, lines, and
// randomized comparisons with a plain string model.
#include "platform/mle/TMleEngine.h"

#include "platform/mle/CaseFold.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

std::string All(const TMleEngine& e) {
    return e.Text(0, e.QueryTextLength());
}

// Import moves ipt on, so the chunks land one behind the other, starting at the cursor. The format
// is set only once, before the first chunk, because a '\r' at the end of one chunk may have to
// join a '\n' at the start of the next.
void ImportChunks(TMleEngine& e, int format, const std::vector<std::string>& chunks) {
    e.Format(format);
    IPT ipt = e.Cursor();
    for (const std::string& chunk : chunks) {
        e.SetImportExport(chunk.data(), chunk.size());
        e.Import(ipt, chunk.size());
    }
}

// Clears the undo steps and the changed flag after the import, so a test sees only its own edits
// in them. The import leaves the cursor at 0 in a new engine.
TMleEngine* Loaded(TMleEngine& e, const std::string& text) {
    ImportChunks(e, MLFIE_NOTRANS, {text});
    e.ResetUndo();
    e.SetChanged(false);
    return &e;
}

// Exports [start, start + count) the way the editor does, in chunks of at most chunk bytes.
std::string ExportRange(TMleEngine& e, int format, IPT start, IPT count, std::size_t chunk,
                        std::vector<std::size_t>* sizes = nullptr) {
    // The format must be set before the length is asked for, because the length counts the '\r'
    // that the export adds.
    e.Format(format);
    IPT length = e.QueryFormatTextLength(start, count);
    std::string out(static_cast<std::size_t>(length), '?');
    IPT exported = 0;
    while (exported < length) {
        std::size_t n = std::min<std::size_t>(chunk, static_cast<std::size_t>(length - exported));
        e.SetImportExport(out.data() + exported, n);
        // Export moves start on by itself, and it may write fewer than n bytes when a "\r\n" would
        // not fit whole.
        std::size_t written = e.Export(start, n);
        // Without this stop an export that writes nothing would loop for ever; the '?' left in the
        // result then shows where it ended.
        if (written == 0) {
            ADD_FAILURE() << "export made no progress";
            break;
        }
        if (sizes) {
            sizes->push_back(written);
        }
        exported += static_cast<IPT>(written);
    }
    return out;
}

// Text is what the engine stores and Exported what it gives back, which can differ from the
// imported chunks: "a\nb" comes out as "a\r\nb" under MLFIE_CFTEXT.
struct TFormatCase {
    const char* Name;
    int Format;
    std::vector<std::string> Chunks;
    std::string Text;
    std::string Exported;
};

} // namespace

TEST(TMleEngine, ImportAndExportKeepEveryByteButTheLineBreakRule) {
    // Only a '\r' directly before '\n' is dropped, so "\r\r\n" is stored as "\r\n". The pair may
    // be split over two chunks, but an empty chunk between them settles the '\r' as a lone one,
    // and the export then gives "\r\r\n". Literals with a NUL need the s suffix, or they would end
    // at it.
    const TFormatCase cases[] = {
        {"crlf", MLFIE_CFTEXT, {"a\r\nb\r\n"}, "a\nb\n", "a\r\nb\r\n"},
        {"lone lf", MLFIE_CFTEXT, {"a\nb"}, "a\nb", "a\r\nb"},
        {"lone cr", MLFIE_CFTEXT, {"a\rb\r"}, "a\rb\r", "a\rb\r"},
        {"cr cr lf", MLFIE_CFTEXT, {"\r\r\n"}, "\r\n", "\r\r\n"},
        {"crlf split", MLFIE_CFTEXT, {"a\r", "\nb"}, "a\nb", "a\r\nb"},
        {"cr then other chunk", MLFIE_CFTEXT, {"a\r", "b"}, "a\rb", "a\rb"},
        {"cr then empty chunk", MLFIE_CFTEXT, {"a\r", "", "\n"}, "a\r\n", "a\r\r\n"},
        {"nul bytes", MLFIE_CFTEXT, {"a\0b\r\n\0"s}, "a\0b\n\0"s, "a\0b\r\n\0"s},
        {"invalid utf-8",
         MLFIE_CFTEXT,
         {"\xff\xfe\xc3(\xe2\x82"},
         "\xff\xfe\xc3(\xe2\x82",
         "\xff\xfe\xc3(\xe2\x82"},
        {"bom", MLFIE_CFTEXT, {"\xef\xbb\xbfhi\r\n"}, "\xef\xbb\xbfhi\n", "\xef\xbb\xbfhi\r\n"},
        {"no final break", MLFIE_CFTEXT, {"x\r\ny"}, "x\ny", "x\r\ny"},
        {"empty", MLFIE_CFTEXT, {""}, "", ""},
        {"notrans crlf", MLFIE_NOTRANS, {"a\r\nb"}, "a\r\nb", "a\r\nb"},
        {"notrans lf", MLFIE_NOTRANS, {"a\nb\n"}, "a\nb\n", "a\nb\n"},
        {"notrans split", MLFIE_NOTRANS, {"a\r", "\nb"}, "a\r\nb", "a\r\nb"},
        {"notrans nul and bom",
         MLFIE_NOTRANS,
         {"\xef\xbb\xbf\0\xff"s},
         "\xef\xbb\xbf\0\xff"s,
         "\xef\xbb\xbf\0\xff"s},
    };
    for (const TFormatCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TMleEngine e;
        ImportChunks(e, c.Format, c.Chunks);
        EXPECT_EQ(All(e), c.Text);
        EXPECT_EQ(e.QueryFormatTextLength(0, e.QueryTextLength()),
                  static_cast<IPT>(c.Exported.size()));
        // Two bytes is the least that holds a "\r\n" whole; 65280 takes each of these cases in one
        // piece.
        for (std::size_t chunk : {2u, 3u, 65280u}) {
            EXPECT_EQ(ExportRange(e, c.Format, 0, e.QueryTextLength(), chunk), c.Exported);
        }
    }
}

TEST(TMleEngine, ImportAdvancesThePointAndLeavesTheCursor) {
    TMleEngine e;
    e.Format(MLFIE_CFTEXT);
    std::string chunk = "ab\r\ncd";
    IPT ipt = 0;
    e.SetImportExport(chunk.data(), chunk.size());
    // The six bytes shrink to five stored ones as the '\r' goes, and both the result and ipt count
    // stored bytes.
    EXPECT_EQ(e.Import(ipt, chunk.size()), 5u);
    EXPECT_EQ(ipt, 5);
    EXPECT_EQ(e.Cursor(), 0);
    ipt = 2;
    // Only "ab" is offered this time, and it goes in at 2, before the break, which gives
    // "abab\ncd".
    e.SetImportExport(chunk.data(), 2);
    e.Import(ipt, 2);
    EXPECT_EQ(All(e), "ababcd"s.insert(4, "\n"));
    EXPECT_EQ(ipt, 4);
}

TEST(TMleEngine, ExportNeverSplitsACrLfAndFormatLengthMatchesEveryRange) {
    TMleEngine e;
    // Holds breaks in a row, a break followed by a '\r', which is no pair, and a two-byte letter
    // that some ranges below cut in half.
    Loaded(e, "\n\nab\n\rc\n\n\xc3\xa4\n");
    std::vector<std::size_t> sizes;
    // With room for three bytes, a piece that has taken one "\r\n" has one byte left, too little
    // for the next pair, so pieces come out short.
    std::string whole = ExportRange(e, MLFIE_CFTEXT, 0, e.QueryTextLength(), 3, &sizes);
    EXPECT_EQ(whole, "\r\n\r\nab\r\n\rc\r\n\r\n\xc3\xa4\r\n");
    std::size_t at = 0;
    for (std::size_t n : sizes) {
        at += n;
        // A piece may end in a '\r' only if no '\n' follows it, as with the lone one before c.
        EXPECT_FALSE(whole[at - 1] == '\r' && at < whole.size() && whole[at] == '\n') << at;
    }
    IPT length = e.QueryTextLength();
    for (int format : {MLFIE_CFTEXT, MLFIE_NOTRANS}) {
        for (IPT start = 0; start <= length; ++start) {
            // Takes in the empty ranges too: with 12 bytes of text there are 13 starts and 91
            // ranges for each format.
            for (IPT count = 0; start + count <= length; ++count) {
                std::string expected = e.Text(start, count);
                if (format == MLFIE_CFTEXT) {
                    // After the insertion the '\n' sits at p + 1, so the search goes on at p + 2;
                    // a smaller step would find the same break again.
                    for (std::size_t p = 0; (p = expected.find('\n', p)) != std::string::npos;
                         p += 2) {
                        expected.insert(p, "\r");
                    }
                }
                e.Format(format);
                ASSERT_EQ(e.QueryFormatTextLength(start, count), static_cast<IPT>(expected.size()));
                ASSERT_EQ(ExportRange(e, format, start, count, 65280), expected);
            }
        }
    }
}

TEST(TMleEngine, SearchFoldsCaseOfNonAsciiLettersAndKeepsInvalidBytesApart) {
    // At is -1 where no match is expected, and a Stop of -1 searches to the end of the text.
    // Length counts bytes of the text, not of Find: "k" finds the Kelvin sign with a length of 3.
    struct TCase {
        const char* Name;
        std::string Text;
        std::string Find;
        unsigned Options;
        IPT Start;
        IPT Stop;
        IPT At;
        IPT Length;
    };
    const unsigned cs = MLFSEARCH_CASESENSITIVE;
    // Folding maps one character to one, so ß does not match SS. The stray byte FF matches itself
    // but not ÿ, although that is U+00FF. A match must end at or before Stop: "abc" at 2 needs 5,
    // and 4 is too little.
    const TCase cases[] = {
        {"case sensitive", "xabc Abc", "Abc", cs, 0, -1, 5, 3},
        {"case blind", "xabc Abc", "ABC", 0, 0, -1, 1, 3},
        {"case sensitive miss", "abc", "ABC", cs, 0, -1, -1, 0},
        {"umlaut", "der \xc3\x84RGER", "\xc3\xa4rger", 0, 0, -1, 4, 6},
        {"umlaut sensitive", "der \xc3\x84RGER", "\xc3\xa4rger", cs, 0, -1, -1, 0},
        {"acute", "caf\xc3\xa9", "CAF\xc3\x89", 0, 0, -1, 0, 5},
        {"cyrillic", "\xd0\x9f\xd0\xa0\xd0\x98", "\xd0\xbf\xd1\x80\xd0\xb8", 0, 0, -1, 0, 6},
        {"final sigma", "\xcf\x82", "\xce\xa3", 0, 0, -1, 0, 2},
        {"kelvin sign", "1\xe2\x84\xaa", "k", 0, 0, -1, 1, 3},
        {"sharp s stays", "STRASSE",
         "stra\xc3\x9f"
         "e",
         0, 0, -1, -1, 0},
        {"invalid byte itself",
         "a\xff"
         "b",
         "\xff", 0, 0, -1, 1, 1},
        {"invalid byte not a letter", "a\xc3\xbf", "\xff", 0, 0, -1, -1, 0},
        {"truncated sequence", "x\xc3", "\xc3", 0, 0, -1, 1, 1},
        {"from a point", "abcabc", "abc", 0, 1, -1, 3, 3},
        {"stop cuts the match", "xxabc", "abc", 0, 0, 4, -1, 0},
        {"stop at the match end", "xxabc", "abc", 0, 0, 5, 2, 3},
        {"empty text finds nothing", "abc", "", 0, 0, -1, -1, 0},
        {"start past stop", "abc", "a", 0, 2, 1, -1, 0},
        {"nul in text", "a\0b"s, "\0b"s, cs, 0, -1, 1, 2},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TMleEngine e;
        Loaded(e, c.Text);
        e.SetSel(0, 0);
        TMleSearch s{c.Find, c.Start, c.Stop, 0};
        bool found = e.Search(c.Options | MLFSEARCH_SELECTMATCH, s);
        EXPECT_EQ(found, c.At >= 0);
        if (found) {
            EXPECT_EQ(s.Start, c.At);
            EXPECT_EQ(s.Found, c.Length);
            EXPECT_EQ(e.Anchor(), c.At);
            EXPECT_EQ(e.Cursor(), c.At + c.Length);
        } else {
            // A failed search leaves the selection alone even when it was asked to select the
            // match.
            EXPECT_EQ(e.Cursor(), 0);
        }
    }
}

TEST(TMleEngine, SearchFromTheCursorFindsMatchesAcrossTheLastEdit) {
    TMleEngine e;
    Loaded(e, std::string(100000, 'x') + "needle" + std::string(100000, 'x'));
    // Overwrites the second e of needle, at 100002, so that the match spans the place of the
    // latest edit.
    e.SetSel(100002, 100002);
    e.Type("E", true);
    e.SetSel(0, 0);
    // With no start given, the search begins at the cursor, which was just set to 0.
    TMleSearch s{"neEdle"};
    EXPECT_TRUE(e.Search(MLFSEARCH_CASESENSITIVE, s));
    EXPECT_EQ(s.Start, 100000);
    EXPECT_EQ(e.Cursor(), 0) << "without select-match the selection stays";
    // The search ignores case here and would match "neEdle" at 100000, but it starts one byte
    // later and does not wrap round to the beginning.
    e.SetSel(100001, 100001);
    TMleSearch again{"needle"};
    EXPECT_FALSE(e.Search(MLFSEARCH_SELECTMATCH, again));
}

TEST(TMleEngine, SelectionHasAnchorAndCursorAndInsertReplacesIt) {
    TMleEngine e;
    Loaded(e, "hello world");
    // The anchor may lie behind the cursor; the minimum and maximum put the two in order.
    e.SetSel(8, 2);
    EXPECT_EQ(e.QuerySel(MLFQS_ANCHORSEL), 8);
    EXPECT_EQ(e.QuerySel(MLFQS_CURSORSEL), 2);
    EXPECT_EQ(e.QuerySel(MLFQS_MINSEL), 2);
    EXPECT_EQ(e.QuerySel(MLFQS_MAXSEL), 8);
    EXPECT_EQ(e.SelectedText(), "llo wo");
    EXPECT_TRUE(e.Insert("LLO WO!"));
    EXPECT_EQ(All(e), "heLLO WO!rld");
    // Seven bytes went in at 2, so anchor and cursor meet at 9 and nothing stays selected.
    EXPECT_EQ(e.Anchor(), 9);
    EXPECT_EQ(e.Cursor(), 9);
    // Both ends are clamped to the text, here to 0 and 12.
    e.SetSel(-5, 1000);
    EXPECT_EQ(e.Anchor(), 0);
    EXPECT_EQ(e.Cursor(), 12);
    EXPECT_TRUE(e.DeleteSelection());
    EXPECT_EQ(All(e), "");
    // With nothing selected, and here no text either, there is nothing to delete and the call
    // reports false.
    EXPECT_FALSE(e.DeleteSelection());
}

TEST(TMleEngine, TypedRunsUndoAsOneStepAndACursorMoveEndsTheRun) {
    TMleEngine e;
    Loaded(e, "0123");
    e.SetSel(4, 4);
    for (char c : "abc"s) {
        // Typed characters join into one run across command boundaries, so abc is a single undo
        // step; only the cursor move below ends it.
        e.CommandBoundary();
        e.Type(std::string(1, c), false);
    }
    e.SetSel(0, 0);
    e.CommandBoundary();
    e.Type("X", false);
    e.Type("Y", false);
    EXPECT_EQ(All(e), "XY0123abc");
    // Undo also puts the cursor back where the run began: 0 for XY, then 4 for abc.
    ASSERT_TRUE(e.Undo());
    EXPECT_EQ(All(e), "0123abc");
    EXPECT_EQ(e.Cursor(), 0);
    ASSERT_TRUE(e.Undo());
    EXPECT_EQ(All(e), "0123");
    EXPECT_EQ(e.Cursor(), 4);
    EXPECT_FALSE(e.Undo());
}

TEST(TMleEngine, OverwriteAndKeyRunsUndoInOneStepEach) {
    TMleEngine e;
    Loaded(e, "abc\ndef");
    e.SetSel(1, 1);
    // X replaces b and the two-byte ä replaces c; Z and W then meet the '\n' and are inserted
    // before it.
    for (const char* t : {"X", "\xc3\xa4", "Z", "W"}) {
        e.CommandBoundary();
        e.Type(t, true);
    }
    EXPECT_EQ(All(e), "aX\xc3\xa4ZW\ndef") << "overwrite stops at the line's end";
    // Position 9 lies between e and f, as ä takes two bytes, so the two backspaces remove e and
    // then d.
    e.SetSel(9, 9);
    e.KeyBackspace();
    e.KeyBackspace();
    EXPECT_EQ(All(e), "aX\xc3\xa4ZW\nf");
    e.SetSel(0, 0);
    e.KeyDelete();
    e.KeyDelete();
    EXPECT_EQ(All(e), "\xc3\xa4ZW\nf");
    // The deletes, the backspaces and the overwritten characters come back as three steps,
    // although no CommandBoundary was called between the two kinds of key.
    e.Undo();
    EXPECT_EQ(All(e), "aX\xc3\xa4ZW\nf");
    e.Undo();
    EXPECT_EQ(All(e), "aX\xc3\xa4ZW\ndef");
    e.Undo();
    EXPECT_EQ(All(e), "abc\ndef");
}

TEST(TMleEngine, ChangesWithinOneCommandUndoAsOneStep) {
    TMleEngine e;
    Loaded(e, "a-b-c-d");
    e.CommandBoundary();
    e.SetSel(0, 0);
    int replaced = 0;
    // Each turn needs a new TMleSearch, which starts at the cursor behind the last replacement.
    // The loop ends because the inserted "+" is never a match for "-".
    for (TMleSearch s{"-"}; e.Search(MLFSEARCH_SELECTMATCH, s); s = TMleSearch{"-"}) {
        e.Insert("+");
        e.SetSel(e.Cursor(), e.Cursor());
        ++replaced;
    }
    EXPECT_EQ(replaced, 3);
    // Begins a second step; without it the A would be undone together with the three replacements.
    e.CommandBoundary();
    e.SetSel(0, 1);
    e.Insert("A");
    EXPECT_EQ(All(e), "A+b+c+d");
    ASSERT_TRUE(e.Undo());
    EXPECT_EQ(All(e), "a+b+c+d");
    ASSERT_TRUE(e.Undo());
    EXPECT_EQ(All(e), "a-b-c-d");
    // The first change replaced the "-" selected from 1 to 2, and undo restores that selection
    // rather than the one at 0.
    EXPECT_EQ(e.SelMin(), 1) << "the selection before the step's first change";
    EXPECT_FALSE(e.Undo());
}

TEST(TMleEngine, ResetUndoForgetsAndTheChangedFlagFollowsChanges) {
    TMleEngine e;
    Loaded(e, "abc");
    EXPECT_FALSE(e.QueryChanged());
    e.Type("x", false);
    EXPECT_TRUE(e.QueryChanged());
    e.SetChanged(false);
    e.ResetUndo();
    EXPECT_FALSE(e.Undo());
    EXPECT_FALSE(e.QueryChanged());
    e.CommandBoundary();
    e.Type("y", false);
    // Clears the flag so that the check below shows that an Undo counts as a change itself.
    e.SetChanged(false);
    EXPECT_TRUE(e.Undo());
    EXPECT_TRUE(e.QueryChanged());
    EXPECT_EQ(All(e), "xabc");
}

TEST(TMleEngine, ReadOnlyRefusesEveryChangeButAnImport) {
    TMleEngine e;
    Loaded(e, "abc");
    // Leaves one step on the undo list, so that the refusal of Undo below is due to the read-only
    // state and not to an empty list.
    e.Type("z", false);
    e.SetReadOnly(true);
    // A selection is needed, or DeleteSelection would return false in a writable text as well.
    e.SetSel(1, 2);
    EXPECT_FALSE(e.Type("x", false));
    EXPECT_FALSE(e.Type("x", true));
    EXPECT_FALSE(e.Insert("x"));
    EXPECT_FALSE(e.DeleteSelection());
    EXPECT_FALSE(e.KeyBackspace());
    EXPECT_FALSE(e.KeyDelete());
    EXPECT_FALSE(e.Undo());
    EXPECT_EQ(All(e), "zabc");
    ImportChunks(e, MLFIE_CFTEXT, {"1\r\n"});
    // The import goes in at the cursor, 2, and does not replace the selected a.
    EXPECT_EQ(All(e), "za1\nbc");
}

TEST(TMleEngine, LinesAndCharsConvertBothWays) {
    TMleEngine e;
    Loaded(e, "ab\ncd\n\nx");
    const IPT lineOf[] = {0, 0, 0, 1, 1, 1, 2, 3, 3};
    for (IPT p = 0; p <= e.QueryTextLength(); ++p) {
        EXPECT_EQ(e.LineFromChar(p), lineOf[p]) << p;
    }
    const IPT startOf[] = {0, 3, 6, 7, 7, 7};
    for (IPT l = 0; l < 6; ++l) {
        EXPECT_EQ(e.CharFromLine(l), startOf[l]) << l;
    }
    EXPECT_EQ(e.LineCount(), 4);
    EXPECT_EQ(e.LineEnd(0), 2);
    EXPECT_EQ(e.LineEnd(2), 6);
    EXPECT_EQ(e.LineEnd(3), 8);
    EXPECT_EQ(e.LineFromChar(1000), 3);
    TMleEngine empty;
    EXPECT_EQ(empty.LineFromChar(0), 0);
    EXPECT_EQ(empty.CharFromLine(0), 0);
    // An empty text still has one line.
    EXPECT_EQ(empty.LineCount(), 1);
}

TEST(TMleEngine, ChangeNotificationsTellWhatChanged) {
    TMleEngine e;
    Loaded(e, "ab\ncd");
    std::vector<TMleChange> changes;
    // Set only after the load, so that the import is not among the recorded changes.
    e.OnChange = [&](TMleEngine* sender, const TMleChange& c) {
        EXPECT_EQ(sender, &e);
        changes.push_back(c);
    };
    e.SetSel(1, 4);
    e.Insert("X\nY\nZ");
    // Replacing a selection is reported once, as a removal and an insertion together.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].Pos, 1);
    // The selection from 1 to 4 is "b\nc": three bytes with one break, replaced by five bytes with
    // two.
    EXPECT_EQ(changes[0].Removed, 3);
    EXPECT_EQ(changes[0].Inserted, 5);
    EXPECT_EQ(changes[0].LinesRemoved, 1);
    EXPECT_EQ(changes[0].LinesInserted, 2);
}

TEST(TMleEngine, CharactersStepByUtf8CodePoints) {
    TMleEngine e;
    Loaded(e, "a\xc3\xa4\xe2\x82\xac\xff\xf0\x9f\x98\x80");
    // The stops lie behind a, ä, €, the stray byte FF, which steps alone, and a four-byte
    // sequence. PrevChar must retrace them exactly.
    const IPT forward[] = {1, 3, 6, 7, 11};
    IPT p = 0;
    for (IPT next : forward) {
        EXPECT_EQ(e.NextChar(p), next);
        EXPECT_EQ(e.PrevChar(next), p);
        p = next;
    }
    // At either end of the text the position stays where it is.
    EXPECT_EQ(e.NextChar(11), 11);
    EXPECT_EQ(e.PrevChar(0), 0);
}

namespace {

IPT ModelLineFromChar(const std::string& s, IPT ipt) {
    return static_cast<IPT>(std::count(s.begin(), s.begin() + ipt, '\n'));
}

// Returns as soon as the wanted break is passed; if the text runs out first, the last start found
// is the answer, or 0 when there is no break.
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

// Draws C3 and A4 independently, so whole letters, stray halves and NUL bytes mix, and the length
// may be 0.
std::string RandomText(std::mt19937& rng, std::size_t maxLength) {
    static const char alphabet[] = {'a', 'b', '\n', '\r', ' ', 'x', '\n', '\xc3', '\xa4', '\0'};
    std::size_t n = rng() % (maxLength + 1);
    std::string t;
    for (std::size_t i = 0; i < n; ++i) {
        t += alphabet[rng() % sizeof alphabet];
    }
    return t;
}

void ExpectSame(TMleEngine& e, const std::string& model, std::mt19937& rng) {
    ASSERT_EQ(e.QueryTextLength(), static_cast<IPT>(model.size()));
    ASSERT_EQ(e.Text(0, e.QueryTextLength()), model);
    IPT breaks = static_cast<IPT>(std::count(model.begin(), model.end(), '\n'));
    ASSERT_EQ(e.LineCount(), breaks + 1);
    for (int k = 0; k < 8; ++k) {
        // The position may equal the text's length, the place behind the last byte.
        IPT p = static_cast<IPT>(rng() % (model.size() + 1));
        ASSERT_EQ(e.LineFromChar(p), ModelLineFromChar(model, p)) << "at " << p;
        IPT line = static_cast<IPT>(rng() % (breaks + 2));
        ASSERT_EQ(e.CharFromLine(line), ModelCharFromLine(model, line)) << "line " << line;
    }
}

} // namespace

// Edits of every size, across block boundaries, with undo of steps back to earlier states.
TEST(TMleEngineModel, EditsUndoAndLinesMatchAStringModel) {
    // Each seed gives a fixed sequence, so a failing round can be run again.
    for (unsigned seed = 1; seed <= 12; ++seed) {
        std::mt19937 rng(seed);
        TMleEngine e;
        // The model holds the bytes as they were drawn, so the import must not touch a "\r\n".
        e.Format(MLFIE_NOTRANS);
        std::string model = RandomText(rng, 30000);
        e.SetImportExport(model.data(), model.size());
        IPT ipt = 0;
        e.Import(ipt, model.size());
        e.ResetUndo();
        std::vector<std::string> history{model};
        for (int step = 0; step < 400; ++step) {
            e.CommandBoundary();
            int edits = 1 + static_cast<int>(rng() % 3);
            // These edits share one command and are undone together, so only the text after the
            // last of them enters history.
            for (int k = 0; k < edits; ++k) {
                IPT a = static_cast<IPT>(rng() % (model.size() + 1));
                // The cap keeps a + len within the text, as model.replace and the cursor check
                // below work with the same unclipped range.
                IPT len = std::min<IPT>(static_cast<IPT>(rng() % (rng() % 4 == 0 ? 20000 : 10)),
                                        static_cast<IPT>(model.size()) - a);
                std::string text = RandomText(rng, rng() % 5 == 0 ? 12000 : 6);
                e.SetSel(a, a + len);
                ASSERT_TRUE(e.Insert(text));
                model.replace(static_cast<std::size_t>(a), static_cast<std::size_t>(len), text);
                ASSERT_EQ(e.Cursor(), a + static_cast<IPT>(text.size()));
            }
            history.push_back(model);
            // Going back in the middle of a run makes the following edits start from an earlier
            // state, with the undone steps gone from history as well.
            if (rng() % 5 == 0) {
                int undos = 1 + static_cast<int>(rng() % 3);
                for (int u = 0; u < undos && history.size() > 1; ++u) {
                    ASSERT_TRUE(e.Undo());
                    history.pop_back();
                }
                model = history.back();
            }
            ExpectSame(e, model, rng);
        }
        // Whatever steps remain must lead back to the imported text, and after that nothing may be
        // left to undo.
        while (history.size() > 1) {
            ASSERT_TRUE(e.Undo());
            history.pop_back();
        }
        EXPECT_FALSE(e.Undo());
        EXPECT_EQ(e.Text(0, e.QueryTextLength()), history.front());
    }
}

// A load in chunks with the lines asked for after each one, as a word-wrapping view asks
// while a file comes in: the index grows at its end between queries.
TEST(TMleEngineModel, LinesMatchAStringModelWhileAChunkedImportGrows) {
    std::mt19937 rng(5);
    TMleEngine e;
    e.Format(MLFIE_NOTRANS);
    std::string model;
    // Never reset: each Import moves it to the new end of the text, which makes every chunk an
    // append, as in the model.
    IPT ipt = 0;
    for (int chunk = 0; chunk < 200; ++chunk) {
        const std::string text = RandomText(rng, rng() % 4 == 0 ? 20000 : 3000);
        e.SetImportExport(text.data(), text.size());
        e.Import(ipt, text.size());
        model += text;
        ExpectSame(e, model, rng);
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
            // A random place may fall on the second byte of ä; the cursor goes before the letter,
            // because the model erases and overwrites whole ones.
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
            if (t[0] == '\xc3') {
                t += '\xa4';
            }
            bool overwrite = rng() % 4 == 0;
            ASSERT_TRUE(e.Type(t, overwrite));
            std::size_t end = cursor;
            // At a '\n' or the end of the text nothing is overwritten, so end stays at cursor and
            // replace only inserts.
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
                // The test for two bytes back keeps the index valid when the cursor is at 1, where
                // only one byte can go.
                std::size_t back =
                    cursor >= 2 && static_cast<unsigned char>(model[cursor - 2]) == 0xc3 ? 2 : 1;
                ASSERT_TRUE(e.KeyBackspace());
                model.erase(cursor - back, back);
            }
            break;
        default:
            // At the end of the text the key is not tried, as there is nothing behind the cursor
            // to erase.
            if (cursor < model.size()) {
                std::size_t n = static_cast<unsigned char>(model[cursor]) == 0xc3 ? 2 : 1;
                ASSERT_TRUE(e.KeyDelete());
                model.erase(cursor, n);
            }
        }
        ASSERT_EQ(e.Text(0, e.QueryTextLength()), model);
    }
    while (e.Undo()) {
    }
    EXPECT_EQ(e.QueryTextLength(), 0);
}

// Random bytes in random chunks import and export as the whole buffer would convert, from a
// buffer of the caller's and from one the engine took as its storage.
TEST(TMleEngineModel, ChunkedImportAndExportMatchAWholeBufferConversion) {
    std::mt19937 rng(3);
    for (int round = 0; round < 600; ++round) {
        std::string input;
        std::size_t n = rng() % 200;
        for (std::size_t i = 0; i < n; ++i) {
            // Half of the draws are '\r' or '\n', so pairs, lone halves and runs such as "\r\r\n"
            // are frequent.
            input += "\r\n\r\nab\0\xc3"[rng() % 8];
        }
        const int format = round % 4 == 3 ? MLFIE_NOTRANS : MLFIE_CFTEXT;
        std::string text;
        for (std::size_t i = 0; i < input.size(); ++i) {
            // Looks at the whole input, so the expected text does not depend on where the chunks
            // are cut.
            if (format == MLFIE_CFTEXT && input[i] == '\r' && i + 1 < input.size() &&
                input[i + 1] == '\n') {
                continue;
            }
            text += input[i];
        }
        std::string exported;
        for (char c : text) {
            // A '\n' that came in alone gains a '\r' too, so the export can be longer than the
            // input.
            exported += c == '\n' && format == MLFIE_CFTEXT ? "\r\n" : std::string(1, c);
        }
        TMleEngine e;
        e.Format(format);
        const bool taken = round % 2 == 1;
        TMleBuffer buffer;
        ASSERT_TRUE(buffer.Allocate(input.size()));
        std::copy(input.begin(), input.end(), buffer.Data());
        // The address must be kept before the engine takes the buffer, as buffer.Data() is null
        // afterwards while the bytes are still to be imported from there.
        const char* source = taken ? buffer.Data() : input.data();
        if (taken) {
            e.TakeImportBuffer(buffer);
            ASSERT_EQ(buffer.Data(), nullptr);
        }
        IPT ipt = 0;
        for (std::size_t at = 0; at < input.size();) {
            // Chunks of one to seven bytes often cut between '\r' and '\n'.
            std::size_t len = std::min<std::size_t>(1 + rng() % 7, input.size() - at);
            e.SetImportExport(source + at, len);
            e.Import(ipt, len);
            at += len;
        }
        ASSERT_EQ(e.Text(0, e.QueryTextLength()), text);
        ASSERT_EQ(ipt, e.QueryTextLength());
        ASSERT_EQ(e.QueryFormatTextLength(0, e.QueryTextLength()),
                  static_cast<IPT>(exported.size()));
        std::string out(exported.size(), '?');
        IPT start = 0;
        std::size_t done = 0;
        while (done < out.size()) {
            // At least two bytes are asked for, enough for a "\r\n". The rest of out can be
            // smaller, but it always fits what is left, because out has the exact final size.
            const std::size_t want = rng() % 3 == 0 ? 17 + rng() % 40 : 2 + rng() % 6;
            std::size_t room = std::min<std::size_t>(want, out.size() - done);
            e.SetImportExport(out.data() + done, room);
            std::size_t written = e.Export(start, room);
            // Stops the loop from running for ever if no byte is written.
            ASSERT_GT(written, 0u);
            done += written;
        }
        ASSERT_EQ(out, exported);
    }
}

// A taken buffer is the text's storage from then on: edits anywhere, beyond its size too,
// and their undo keep the text whole.
TEST(TMleEngine, ATakenBufferCarriesEditsAndUndo) {
    const std::string input = "one\r\ntwo\r\nthree\r\n";
    TMleBuffer buffer;
    ASSERT_TRUE(buffer.Allocate(input.size()));
    std::copy(input.begin(), input.end(), buffer.Data());
    TMleEngine e;
    e.Format(MLFIE_CFTEXT);
    // Read before the hand-over, since the caller's buffer object no longer gives the address
    // after it.
    const char* source = buffer.Data();
    e.TakeImportBuffer(buffer);
    e.SetImportExport(source, input.size());
    IPT ipt = 0;
    e.Import(ipt, input.size());
    e.ResetUndo();
    EXPECT_EQ(All(e), "one\ntwo\nthree\n");
    e.SetSel(0, 0);
    // Far more than the 17 bytes of the taken buffer, and at the front, so the storage has to grow
    // and the old text must survive it.
    e.Insert(std::string(100000, 'x'));
    e.CommandBoundary();
    e.SetSel(e.QueryTextLength(), e.QueryTextLength());
    e.Insert("end");
    EXPECT_EQ(All(e), std::string(100000, 'x') + "one\ntwo\nthree\nend");
    EXPECT_EQ(e.LineCount(), 4);
    EXPECT_TRUE(e.Undo());
    EXPECT_TRUE(e.Undo());
    EXPECT_EQ(All(e), "one\ntwo\nthree\n");
}

TEST(TMleEngine, AnEngineWithTextLeavesTheBufferToItsOwner) {
    TMleEngine e;
    Loaded(e, "kept");
    TMleBuffer buffer;
    ASSERT_TRUE(buffer.Allocate(3));
    std::copy_n("abc", 3, buffer.Data());
    e.TakeImportBuffer(buffer);
    // The buffer is still the caller's, who can import from it as from any other memory.
    ASSERT_NE(buffer.Data(), nullptr);
    // The cursor is at 0 after the load, so the end of the text has to be given to append.
    IPT ipt = e.QueryTextLength();
    e.SetImportExport(buffer.Data(), buffer.Size());
    e.Import(ipt, buffer.Size());
    EXPECT_EQ(All(e), "keptabc");
}

namespace {

// The count by decoding a copy of the range, as the status bar's column was once counted.
IPT DecodedCount(const TMleEngine& e, IPT start, IPT end) {
    const std::string text = e.Text(start, end - start);
    IPT count = 0;
    for (std::size_t p = 0; p < text.size(); ++count) {
        p += DecodeUtf8(reinterpret_cast<const unsigned char*>(text.data()) + p, text.size() - p)
                 .Length;
    }
    return count;
}

struct TCharCountCase {
    const char* Name;
    std::string Text;
};

} // namespace

TEST(TMleEngineCharCount, MatchesDecodingACopyForEveryRangeAndGap) {
    // The literals are split after an escape where a hex digit follows: "\xA9bc" in one piece
    // would be read as a single long escape.
    const std::vector<TCharCountCase> cases = {
        {"ascii", "The quick brown fox jumps over the lazy dog"},
        {"multibyte", "a\xC3\xA9"
                      "bc\xE2\x82\xAC"
                      "defghijk\xF0\x9F\x98\x80"
                      "lmnopqrs\xC3\xA9"},
        {"invalid", "\x80"
                    "abcdefgh\xC0\x80"
                    "\xE0\x80\x80"
                    "\xED\xA0\x80"
                    "\xF5\xFF"
                    "\xF4\x90\x80\x80"
                    "12345678\xE2\x82"},
        {"cut sequences", "\xE2\x82"
                          "ab\xF0\x9F\x98"
                          "cdefghij\xC3"},
        {"ascii words around sequences", "12345678\xE2\x82\xAC"
                                         "12345678\xF0\x9F\x98\x80"
                                         "1234567"},
    };
    for (const TCharCountCase& c : cases) {
        const IPT length = static_cast<IPT>(c.Text.size());
        for (IPT gap = 0; gap <= length; ++gap) {
            TMleEngine e;
            // Inserting a "#" at gap and deleting it again leaves the text as it was but makes gap
            // the place of the latest edit, which must not influence the count.
            Loaded(e, c.Text.substr(0, gap) + "#" + c.Text.substr(gap));
            e.SetSel(gap, gap + 1);
            ASSERT_TRUE(e.DeleteSelection());
            ASSERT_EQ(All(e), c.Text);
            for (IPT start = 0; start <= length; ++start) {
                // Ranges may start or end inside a sequence, whose cut bytes then count one by
                // one.
                for (IPT end = start; end <= length; ++end) {
                    ASSERT_EQ(e.CharCount(start, end), DecodedCount(e, start, end))
                        << c.Name << " gap " << gap << " [" << start << ", " << end << ")";
                }
            }
        }
    }
}

TEST(TMleEngineCharCount, ClampsTheRange) {
    TMleEngine e;
    Loaded(e, "a\xC3\xA9z");
    // The limits are cut to the four bytes of the text, which hold three characters.
    EXPECT_EQ(e.CharCount(-5, 100), 3);
    // A range whose end lies before its start counts as empty.
    EXPECT_EQ(e.CharCount(3, 1), 0);
    EXPECT_EQ(e.CharCount(1, 3), 1);
}
