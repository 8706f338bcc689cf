// The edit control's widget: keys, mouse, scan handler, overwrite, read-only, wrap, undo steps.
#include "platform/gui/TMemoView.h"

#include "platform/gui/TColor.h"
#include "platform/gui/TScreen.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// Sends key, mouse, wheel and input method events to a memo view and reads the outcome from the
// engine of the document behind it. The engine holds text, selection and undo steps, while the
// view turns events into calls on it and keeps the scroll position. Positions are byte offsets
// into UTF-8 text, so a character may count for more than one. Most tests start with SetText,
// which gives a known text and selection with no undo steps. Insert mode belongs to the global
// Screen, so it is set to on before and after each test.
class MemoView : public testing::Test {
protected:
    void SetUp() override {
        if (!Screen) {
            FScreen = std::make_unique<TScreen>();
        }
        Screen->SetInsertMode(true);
        FDoc.SetFont(QFont("DejaVu Sans Mono", 10));
        FView = std::make_unique<TMemoView>(FDoc, nullptr);
        // Ten text lines plus the frame at top and bottom. The page keys and the update bracket
        // test count on exactly ten visible rows.
        FView->resize(400, 10 * FDoc.Metrics().LineHeight() + 2 * FView->frameWidth());
        // The Tab row of KeyTable expects a tab character in the text.
        FView->SetWantTabs(true);
        FView->show();
    }
    void TearDown() override {
        // The view works on FDoc, so it goes first.
        FView.reset();
        if (Screen) {
            // InsertKeyTogglesOverwrite changes this setting, and a Screen that existed before the
            // fixture carries it into later tests.
            Screen->SetInsertMode(true);
        }
    }
    // Replaces the text by inserting over a selection of all of it, directly in the engine and so
    // past the view's key handling. ResetUndo comes last, so that undo reaches back to this text
    // and no further.
    void SetText(const std::string& text, IPT anchor = 0, IPT cursor = 0) {
        TMleEngine& engine = FDoc.Engine();
        engine.SetSel(0, engine.QueryTextLength());
        engine.Insert(text);
        engine.SetSel(anchor, cursor);
        engine.ResetUndo();
    }
    std::string Text() { return FDoc.Engine().Text(0, FDoc.Engine().QueryTextLength()); }
    // Sends just the press, straight to the view, so no active window is needed. sendEvent returns
    // after the event is handled, and callers can check the engine at once.
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier, QString text = {}) {
        QKeyEvent press(QEvent::KeyPress, key, mods, text);
        QApplication::sendEvent(FView.get(), &press);
    }
    // Gives the left edge of a column at half the height of its line. Measure counts in fractions
    // of a pixel, so half a Unit is added before the division to round to the nearest one. It
    // holds only for a fixed-width font and a view that is not scrolled.
    QPoint PointOf(IPT line, int column) {
        auto& m = FDoc.Metrics();
        int x = 2 + (column * m.Measure("M", 0) + TTextMetrics::Unit / 2) / TTextMetrics::Unit;
        return QPoint(x, int(line) * m.LineHeight() + m.LineHeight() / 2);
    }

    std::unique_ptr<TScreen> FScreen;
    TMemoDocument FDoc;
    std::unique_ptr<TMemoView> FView;
};

// One key press: text and selection before it, the key with the UTF-8 text it carries, then text
// and selection expected after it. Anchor is the fixed end of the selection and Cursor the moving
// one; equal values mean no selection.
struct KeyCase {
    const char* Name;
    std::string Before;
    IPT Anchor, Cursor;
    Qt::Key Key;
    Qt::KeyboardModifiers Mods;
    const char* Typed;
    std::string After;
    IPT NewAnchor, NewCursor;
};

TEST_F(MemoView, KeyTable) {
    const Qt::KeyboardModifiers none = Qt::NoModifier, shift = Qt::ShiftModifier,
                                ctrl = Qt::ControlModifier;
    // The first line covers offsets 0 to 7 with its break at 7, the second starts at 8 and the
    // text ends at 15. Column 2 is thus offset 2 above and 10 below.
    const std::string two = "abc def\nghi jkl";
    // 40 lines, so a page (9 of the 10 visible rows) is a real move.
    std::string many;
    for (int i = 0; i < 40; ++i) {
        many += "line" + std::to_string(i % 10) + "\n";
    }
    // Plain moves set both ends of the selection, moves with Shift only the second. Left on a
    // selection from 1 to 3 goes to its lower end, 1, and not one further. A step or a Backspace
    // covers a whole character: over the two bytes of \xc3\xa4 the cursor goes from 0 to 2.
    // Ctrl+Left skips a run of blanks together with the word before it, from 4 to 0 in "ab  cd".
    // The untouched rows carry text such as "\x1a" or "x" on purpose, to show that a key's text
    // alone does not get it inserted.
    const std::vector<KeyCase> cases = {
        {"Left", two, 2, 2, Qt::Key_Left, none, "", two, 1, 1},
        {"Left at start", two, 0, 0, Qt::Key_Left, none, "", two, 0, 0},
        {"Left collapses", two, 1, 3, Qt::Key_Left, none, "", two, 1, 1},
        {"Right", two, 2, 2, Qt::Key_Right, none, "", two, 3, 3},
        {"Right over line end", two, 7, 7, Qt::Key_Right, none, "", two, 8, 8},
        {"Right over multibyte", "\xc3\xa4x", 0, 0, Qt::Key_Right, none, "", "\xc3\xa4x", 2, 2},
        {"Shift+Left", two, 2, 2, Qt::Key_Left, shift, "", two, 2, 1},
        {"Shift+Right", two, 2, 2, Qt::Key_Right, shift, "", two, 2, 3},
        {"Up keeps column", two, 10, 10, Qt::Key_Up, none, "", two, 2, 2},
        {"Down keeps column", two, 2, 2, Qt::Key_Down, none, "", two, 10, 10},
        {"Down on last line", two, 10, 10, Qt::Key_Down, none, "", two, 10, 10},
        {"Shift+Down", two, 1, 1, Qt::Key_Down, shift, "", two, 1, 9},
        {"Shift+Up", two, 9, 9, Qt::Key_Up, shift, "", two, 9, 1},
        {"Home", two, 11, 11, Qt::Key_Home, none, "", two, 8, 8},
        {"End", two, 9, 9, Qt::Key_End, none, "", two, 15, 15},
        {"Shift+Home", two, 11, 11, Qt::Key_Home, shift, "", two, 11, 8},
        {"Shift+End", two, 1, 1, Qt::Key_End, shift, "", two, 1, 7},
        {"Ctrl+Home", two, 11, 11, Qt::Key_Home, ctrl, "", two, 0, 0},
        {"Ctrl+End", two, 1, 1, Qt::Key_End, ctrl, "", two, 15, 15},
        {"Ctrl+Shift+End", two, 1, 1, Qt::Key_End, ctrl | shift, "", two, 1, 15},
        {"Ctrl+Shift+Home", two, 11, 11, Qt::Key_Home, ctrl | shift, "", two, 11, 0},
        {"Page Down", many, 0, 0, Qt::Key_PageDown, none, "", many, 54, 54},
        {"Page Up", many, 60, 60, Qt::Key_PageUp, none, "", many, 6, 6},
        {"Shift+Page Down", many, 1, 1, Qt::Key_PageDown, shift, "", many, 1, 55},
        {"Shift+Page Up", many, 61, 61, Qt::Key_PageUp, shift, "", many, 61, 7},
        {"Ctrl+Right", "ab cd.ef", 0, 0, Qt::Key_Right, ctrl, "", "ab cd.ef", 3, 3},
        {"Ctrl+Right stops at punctuation", "ab cd.ef", 3, 3, Qt::Key_Right, ctrl, "", "ab cd.ef",
         5, 5},
        {"Ctrl+Right over line end", "ab\ncd", 2, 2, Qt::Key_Right, ctrl, "", "ab\ncd", 3, 3},
        {"Ctrl+Left", "ab cd", 5, 5, Qt::Key_Left, ctrl, "", "ab cd", 3, 3},
        {"Ctrl+Left over blanks", "ab  cd", 4, 4, Qt::Key_Left, ctrl, "", "ab  cd", 0, 0},
        {"Ctrl+Shift+Left", "ab cd", 5, 5, Qt::Key_Left, ctrl | shift, "", "ab cd", 5, 3},
        {"Backspace", two, 2, 2, Qt::Key_Backspace, none, "", "ac def\nghi jkl", 1, 1},
        {"Backspace joins lines", two, 8, 8, Qt::Key_Backspace, none, "", "abc defghi jkl", 7, 7},
        {"Backspace multibyte", "a\xc3\xa4", 3, 3, Qt::Key_Backspace, none, "", "a", 1, 1},
        {"Backspace selection", two, 0, 4, Qt::Key_Backspace, none, "", "def\nghi jkl", 0, 0},
        {"Delete", two, 0, 0, Qt::Key_Delete, none, "", "bc def\nghi jkl", 0, 0},
        {"Delete at end", "ab", 2, 2, Qt::Key_Delete, none, "", "ab", 2, 2},
        {"Delete selection", two, 4, 8, Qt::Key_Delete, none, "", "abc ghi jkl", 4, 4},
        {"Enter", "ab", 1, 1, Qt::Key_Return, none, "\r", "a\nb", 2, 2},
        {"Keypad Enter", "ab", 1, 1, Qt::Key_Enter, Qt::KeypadModifier, "\r", "a\nb", 2, 2},
        {"Tab", "ab", 1, 1, Qt::Key_Tab, none, "\t", "a\tb", 2, 2},
        {"Character", "ab", 1, 1, Qt::Key_X, none, "x", "axb", 2, 2},
        {"Capital", "ab", 1, 1, Qt::Key_X, shift, "X", "aXb", 2, 2},
        {"Space", "ab", 1, 1, Qt::Key_Space, none, " ", "a b", 2, 2},
        {"Character over selection", "abcd", 1, 3, Qt::Key_X, none, "x", "axd", 2, 2},
        {"Non-Latin-1 character", "ab", 1, 1, Qt::Key_unknown, none, "\u20ac",
         "a\xe2\x82\xac"
         "b",
         4, 4},
        {"Ctrl+Z untouched", two, 2, 2, Qt::Key_Z, ctrl, "\x1a", two, 2, 2},
        {"Alt+Backspace untouched", two, 2, 2, Qt::Key_Backspace, Qt::AltModifier, "", two, 2, 2},
        {"Ctrl+Backspace untouched", two, 2, 2, Qt::Key_Backspace, ctrl, "", two, 2, 2},
        {"Alt+character types nothing", two, 2, 2, Qt::Key_X, Qt::AltModifier, "x", two, 2, 2},
        {"Escape types nothing", two, 2, 2, Qt::Key_Escape, none, "\x1b", two, 2, 2},
    };
    for (const KeyCase& c : cases) {
        // Sets text and selection anew, so no row depends on the one before it.
        SetText(c.Before, c.Anchor, c.Cursor);
        Key(c.Key, c.Mods, QString::fromUtf8(c.Typed));
        EXPECT_EQ(Text(), c.After) << c.Name;
        EXPECT_EQ(FDoc.Engine().Anchor(), c.NewAnchor) << c.Name;
        EXPECT_EQ(FDoc.Engine().Cursor(), c.NewCursor) << c.Name;
    }
}

// In each case "bc" is selected in "abcd" and the clipboard holds "12". A cut leaves "ad" and a
// copy "abcd", both with "bc" on the clipboard; a paste puts "12" in place of the selection.
TEST_F(MemoView, ClipboardKeys) {
    QClipboard* clipboard = QApplication::clipboard();
    struct Case {
        Qt::Key Key;
        Qt::KeyboardModifiers Mods;
        std::string After;
        QString Clipboard;
    };
    const std::vector<Case> cases = {
        {Qt::Key_Delete, Qt::ShiftModifier, "ad", "bc"},
        {Qt::Key_X, Qt::ControlModifier, "ad", "bc"},
        {Qt::Key_Insert, Qt::ControlModifier, "abcd", "bc"},
        {Qt::Key_C, Qt::ControlModifier, "abcd", "bc"},
        {Qt::Key_Insert, Qt::ShiftModifier, "a12d", "12"},
        {Qt::Key_V, Qt::ControlModifier, "a12d", "12"},
    };
    for (const Case& c : cases) {
        // Cut and copy rows overwrite the clipboard, so it is filled again for each case.
        clipboard->setText("12");
        SetText("abcd", 1, 3);
        Key(c.Key, c.Mods);
        EXPECT_EQ(Text(), c.After) << c.Key;
        EXPECT_EQ(clipboard->text(), c.Clipboard) << c.Key;
    }
    // A carriage return and line feed pair from the clipboard becomes a single line break in the
    // text.
    clipboard->setText("x\r\ny");
    SetText("", 0, 0);
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Text(), "x\ny");
}

TEST_F(MemoView, ScanHandlerSeesEveryKeyFirstAndMayChangeIt) {
    SetText("ab", 1, 1);
    // Each code is stored with the text as it was at the call. "ab" next to the x proves that the
    // handler runs before the insertion.
    std::vector<std::pair<TKeyCode, std::string>> seen;
    // 0xFFFF stands for no replacement here. Zero cannot do so, because it is itself a
    // replacement: the one that drops the key.
    TKeyCode replacement = 0xFFFF;
    FView->OnKey = [&](TKeyCode code, const QString& text) {
        seen.emplace_back(code, Text());
        // The handler has to pass the key on: HandleScanned gets the original code, the code to
        // act on and the typed text.
        return FView->HandleScanned(code, replacement != 0xFFFF ? replacement : code, text);
    };
    Key(Qt::Key_X, Qt::NoModifier, "x");
    Key(Qt::Key_Z, Qt::ControlModifier, "\x1a");
    Key(Qt::Key_Backspace, Qt::AltModifier);
    Key(Qt::Key_F3);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0], std::make_pair(TKeyCode(kbChar | 'x'), std::string("ab")));
    // The low byte 0x7a is the letter z, not the control character 0x1a that the event carried as
    // text.
    EXPECT_EQ(seen[1].first, 0x127a);
    EXPECT_EQ(seen[2].first, kbVK | kbAlt | VK_BACKSPACE);
    EXPECT_EQ(seen[3].first, kbF3);
    EXPECT_EQ(Text(), "axb");

    replacement = 0;
    Key(Qt::Key_Y, Qt::NoModifier, "y");
    EXPECT_EQ(Text(), "axb");
    // The event still carries "y", yet q is inserted, so a changed code takes precedence over the
    // key's own text.
    replacement = kbChar | 'q';
    Key(Qt::Key_Y, Qt::NoModifier, "y");
    EXPECT_EQ(Text(), "axqb");
    // A replacement may also be a command: Ctrl+Page Up acts as Ctrl+Home and takes the cursor
    // from 3 to 0.
    replacement = kbVK | kbCtrl | VK_HOME;
    Key(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(FDoc.Engine().Cursor(), 0);
}

TEST_F(MemoView, InsertKeyTogglesOverwrite) {
    SetText("abc\nd", 1, 1);
    Key(Qt::Key_Insert);
    EXPECT_FALSE(Screen->InsertMode());
    // From offset 1, x replaces b and y replaces c. The cursor is then at the line break, so z is
    // inserted before it.
    Key(Qt::Key_X, Qt::NoModifier, "x");
    Key(Qt::Key_Y, Qt::NoModifier, "y");
    Key(Qt::Key_Z, Qt::NoModifier, "z");
    EXPECT_EQ(Text(), "axyz\nd") << "the line break is not overwritten";
    FDoc.Engine().SetSel(0, 0);
    // Still in overwrite mode, Enter at 0 must leave the a in place. The cursor ends at 1, which
    // is where q goes in below.
    Key(Qt::Key_Return, Qt::NoModifier, "\r");
    EXPECT_EQ(Text(), "\naxyz\nd") << "Enter inserts";
    Key(Qt::Key_Insert);
    EXPECT_TRUE(Screen->InsertMode());
    Key(Qt::Key_Q, Qt::NoModifier, "q");
    EXPECT_EQ(Text(), "\nqaxyz\nd");
}

TEST_F(MemoView, ReadOnlyRefusesEveryChangeButImport) {
    SetText("abcd", 1, 3);
    FDoc.Engine().SetReadOnly(true);
    // Differs from the selected "bc", so a cut that still copied would show on the clipboard.
    QApplication::clipboard()->setText("zz");
    Key(Qt::Key_X, Qt::NoModifier, "x");
    Key(Qt::Key_Backspace);
    Key(Qt::Key_Delete);
    Key(Qt::Key_Return, Qt::NoModifier, "\r");
    Key(Qt::Key_V, Qt::ControlModifier);
    Key(Qt::Key_Insert, Qt::ShiftModifier);
    Key(Qt::Key_X, Qt::ControlModifier);
    Key(Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(Text(), "abcd");
    EXPECT_EQ(QApplication::clipboard()->text(), "zz") << "a refused cut copies nothing";
    // Copying stays allowed, and "bc" also shows that the refused keys left the selection as it
    // was.
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "bc");

    const char chunk[] = "12";
    IPT at = 4;
    // Import takes its bytes from the buffer named here, so this call comes first. The two bytes
    // go in at offset 4, the end of "abcd", although the engine is still read-only.
    FDoc.Engine().SetImportExport(chunk, 2);
    FDoc.Engine().Import(at, 2);
    EXPECT_EQ(Text(), "abcd12");
}

TEST_F(MemoView, MouseSelects) {
    SetText("abc def\nghi jkl", 0, 0);
    QTest::mouseClick(FView->viewport(), Qt::LeftButton, Qt::NoModifier, PointOf(1, 2));
    EXPECT_EQ(FDoc.Engine().Cursor(), 10);
    EXPECT_EQ(FDoc.Engine().Anchor(), 10);
    QTest::mouseClick(FView->viewport(), Qt::LeftButton, Qt::ShiftModifier, PointOf(0, 1));
    EXPECT_EQ(FDoc.Engine().Anchor(), 10);
    EXPECT_EQ(FDoc.Engine().Cursor(), 1);

    QTest::mousePress(FView->viewport(), Qt::LeftButton, Qt::NoModifier, PointOf(0, 1));
    // Built by hand so that it reports the left button as held down, with no button changing,
    // which is what a drag looks like. The selection runs from the press at 1 to 8 + 3 = 11.
    QMouseEvent move(QEvent::MouseMove, PointOf(1, 3),
                     FView->viewport()->mapToGlobal(PointOf(1, 3)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(FView->viewport(), &move);
    QTest::mouseRelease(FView->viewport(), Qt::LeftButton, Qt::NoModifier, PointOf(1, 3));
    EXPECT_EQ(FDoc.Engine().Anchor(), 1);
    EXPECT_EQ(FDoc.Engine().Cursor(), 11);

    QTest::mouseDClick(FView->viewport(), Qt::LeftButton, Qt::NoModifier, PointOf(0, 5));
    // Column 5 is inside "def", which covers 4 to 7. Lower and upper end are compared, so it does
    // not matter which of them is the cursor.
    EXPECT_EQ(FDoc.Engine().SelMin(), 4);
    EXPECT_EQ(FDoc.Engine().SelMax(), 7);
}

TEST_F(MemoView, WheelScrolls) {
    std::string many;
    for (int i = 0; i < 100; ++i) {
        many += "x\n";
    }
    SetText(many);
    // An angle of -120 is one wheel notch towards the user, and it is expected to scroll three
    // lines. The hundred lines leave ample room below the ten visible ones.
    QWheelEvent wheel(QPointF(10, 10), FView->mapToGlobal(QPoint(10, 10)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(FView->viewport(), &wheel);
    EXPECT_EQ(FView->TopLine(), 3);
}

TEST_F(MemoView, UpdateBracketHoldsTheViewUntilItsEnd) {
    std::string many;
    for (int i = 0; i < 100; ++i) {
        many += "x\n";
    }
    SetText(many);
    // Finishes what SetText left pending, so that nothing from before the bracket can move the
    // view inside it.
    QApplication::processEvents();
    FView->BeginUpdate();
    // Brackets nest: after two BeginUpdate calls the first EndUpdate must not release the view
    // yet.
    FView->BeginUpdate();
    FDoc.Engine().SetSel(150, 150);
    FView->viewport()->repaint();
    QApplication::processEvents();
    EXPECT_EQ(FView->TopLine(), 0);
    FView->EndUpdate();
    QApplication::processEvents();
    EXPECT_EQ(FView->TopLine(), 0);
    FView->EndUpdate();
    QApplication::processEvents();
    EXPECT_EQ(FView->TopLine(), 75 - 9) << "the cursor's line is the last one shown";
}

TEST_F(MemoView, InputMethodCommitsText) {
    SetText("ab", 1, 1);
    // Text still being composed is not part of the document; only the commit string is inserted.
    QInputMethodEvent preedit("`", {});
    QApplication::sendEvent(FView.get(), &preedit);
    EXPECT_EQ(Text(), "ab");
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8("\xc3\xa0"));
    QApplication::sendEvent(FView.get(), &commit);
    EXPECT_EQ(Text(), "a\xc3\xa0"
                      "b");
}

TEST_F(MemoView, UserInputStartsUndoStep) {
    SetText("one two one", 0, 0);
    TMleEngine& engine = FDoc.Engine();
    Key(Qt::Key_X, Qt::NoModifier, "x");
    // A change-all from another window: many program changes between two inputs.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    // Goes to the application object and not to the view: input anywhere in the program has to end
    // the current undo step, so the two replacements do not join the typed x.
    QApplication::sendEvent(qApp, &press);
    engine.SetSel(1, 4);
    engine.Insert("1");
    // The first replacement shortened the text to "x1 two one", which puts the second "one" at 7
    // to 10.
    engine.SetSel(7, 10);
    engine.Insert("1");
    EXPECT_EQ(Text(), "x1 two 1");
    // The first Undo takes back both replacements, as no input came between them. The second one
    // removes the x.
    engine.Undo();
    EXPECT_EQ(Text(), "xone two one");
    engine.Undo();
    EXPECT_EQ(Text(), "one two one");
}

TEST_F(MemoView, WordWrapCountsDisplayLines) {
    FDoc.SetWordWrap(true);
    int word = FDoc.Metrics().Measure("aaaa ", 0) / TTextMetrics::Unit;
    // One pixel more than two words, so "aaaa bbbb " fits and a third word does not. Display lines
    // then start at 0, 10 and 20, the last one after the real line break.
    FDoc.SetWrapWidth(2 * word + 1);
    SetText("aaaa bbbb cccc dddd\neeee");
    EXPECT_EQ(FDoc.LineFromChar(0), 0);
    EXPECT_EQ(FDoc.LineFromChar(9), 0);
    EXPECT_EQ(FDoc.LineFromChar(10), 1);
    EXPECT_EQ(FDoc.LineFromChar(20), 2);
    EXPECT_EQ(FDoc.CharFromLine(1), 10);
    EXPECT_EQ(FDoc.CharFromLine(2), 20);
    FDoc.SetWordWrap(false);
    EXPECT_EQ(FDoc.LineFromChar(10), 0);
    EXPECT_EQ(FDoc.LineFromChar(20), 1);
    EXPECT_EQ(FDoc.CharFromLine(1), 20);
}

TEST_F(MemoView, LineLongerThanIntUnitsScrollsAndHitsRight) {
    // The width in units is this length times the width of M times Unit, so a calculation in units
    // meets far larger numbers than one in pixels.
    const IPT length = 6 * 1000 * 1000;
    SetText(std::string(std::size_t(length), 'M'), 0, 0);
    Key(Qt::Key_End);
    FView->viewport()->repaint();
    EXPECT_EQ(FDoc.Engine().Cursor(), length);
    int charWidth = int(FDoc.Metrics().Measure("M", 0) / TTextMetrics::Unit);
    // Half a character inside the left edge, so the click hits the first visible columns and the
    // cursor tells how far the view has scrolled.
    QPoint leftEdge(2 + charWidth / 2, FDoc.Metrics().LineHeight() / 2);
    QTest::mouseClick(FView->viewport(), Qt::LeftButton, Qt::NoModifier, leftEdge);
    IPT hit = FDoc.Engine().Cursor();
    EXPECT_GT(hit, length - FView->viewport()->width() / charWidth) << "the end is in view";
    // At least ten characters before the end must be visible as well, so a view scrolled almost
    // past the text fails.
    EXPECT_LT(hit, length - 10);
}

TEST_F(MemoView, TabStopsEveryEightAverageCharacters) {
    TTextMetrics& m = FDoc.Metrics();
    QFontMetricsF font(m.Font());
    // Eight average character widths in units, rounded to a whole number.
    int tab = int(std::lround(8 * font.averageCharWidth() * TTextMetrics::Unit));
    EXPECT_NEAR(m.TabWidth(), tab, 8);
    EXPECT_EQ(m.Measure("\t", 0), tab);
    // A tab runs to the next stop and does not add a fixed width, so two narrow letters before it
    // change nothing.
    EXPECT_EQ(m.Measure("ab\t", 0), tab);
    EXPECT_EQ(m.Measure("\t\t", 0), 2 * tab);
    // The second argument is the starting position and the result is the end position, not the
    // distance: from one unit past the first stop the tab ends at the second.
    EXPECT_EQ(m.Measure("\t", tab + 1), 2 * tab);
}

TEST_F(MemoView, PaintsTextAndSelection) {
    FView->SetColors(Qt::black, Qt::white);
    // The second line starts at offset 5, so 5 to 7 selects its first two letters. PointOf(1, 1)
    // lies between those two, PointOf(1, 3) between the two that are not selected.
    SetText("MMMM\nMMMM", 5, 7);
    QImage image = FView->viewport()->grab().toImage();
    const QColor highlight = QColor::fromRgb(QRgb(0xFF000000u | SysColorToRGB(clHighLight)));
    QPoint selected = PointOf(1, 1);
    QPoint unselected = PointOf(1, 3);
    // Looks at seven neighbouring pixels below the middle of the line, because a glyph may cover
    // some of them.
    auto hasColor = [&](QPoint centre, QColor colour) {
        for (int dx = -3; dx <= 3; ++dx) {
            if (image.pixelColor(centre + QPoint(dx, 4)) == colour) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(hasColor(selected, highlight));
    EXPECT_FALSE(hasColor(unselected, highlight));
    int ink = 0;
    QPoint cell = PointOf(0, 1);
    int half = FDoc.Metrics().LineHeight() / 2;
    for (int dx = -3; dx <= 3; ++dx) {
        for (int dy = -half; dy < half; ++dy) {
            // With black text on white, a value below 128 is a pixel mostly covered by a glyph.
            // The scan spans the full height of the line.
            ink += image.pixelColor(cell + QPoint(dx, dy)).value() < 128;
        }
    }
    EXPECT_GT(ink, 0) << "glyph ink of the first line";
}

} // namespace

namespace {

// Checks on a very long line that the cursor is drawn where a fresh measurement puts it. Each edit
// is followed by ExpectCursorX, so a position that is not brought up to date after the edit shows
// at that step.
class MemoViewLongLine : public MemoView {
protected:
    // The cursor's x in the viewport against the x measured over the whole line.
    void ExpectCursorX(const char* step) {
        FView->viewport()->repaint();
        const TMleEngine& engine = FDoc.Engine();
        const IPT start = engine.CharFromLine(engine.LineFromChar(engine.Cursor()));
        // Measures from the start of the line to the cursor in one go, independent of anything the
        // view worked out earlier.
        const TUnits x = FDoc.Metrics().Measure(engine.Text(start, engine.Cursor() - start), 0);
        const QRect rect =
            static_cast<QWidget*>(FView.get())->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        // The rectangle is relative to the view, so the viewport's offset is taken off. The
        // expected value is the margin plus whole pixels, less the horizontal scroll.
        EXPECT_EQ(rect.x() - FView->viewport()->pos().x(),
                  TMemoView::TextMargin + int(x / TTextMetrics::Unit) -
                      FView->horizontalScrollBar()->value())
            << step;
    }
    // Changes the text through the engine, not by typing, then moves to the end of the text. The
    // End key sends that last move through the view as well.
    void InsertAt(IPT at, const std::string& text) {
        TMleEngine& engine = FDoc.Engine();
        engine.SetSel(at, at);
        engine.Insert(text);
        engine.SetSel(engine.QueryTextLength(), engine.QueryTextLength());
        Key(Qt::Key_End);
    }
};

} // namespace

TEST_F(MemoViewLongLine, CursorStaysWhereTheWholeLineMeasuresItAcrossEdits) {
    FView->setFocus();
    // The tab between the two runs ends at a stop, so how wide it is depends on the width of the
    // text before it.
    SetText(std::string(3000, 'i') + "\t" + std::string(3000, 'i'), 0, 0);
    Key(Qt::Key_End);
    ExpectCursorX("at the end");
    Key(Qt::Key_X, Qt::NoModifier, "x");
    ExpectCursorX("typed at the end");
    InsertAt(0, "MM\t\xC3\xA9");
    ExpectCursorX("wider text before the cursor");
    // The first two of the three bytes of the euro sign. The next insertion adds the third, which
    // changes how bytes already in the line are read and measured.
    InsertAt(FDoc.Engine().QueryTextLength(), "\xE2\x82");
    ExpectCursorX("cut sequence at the end");
    InsertAt(FDoc.Engine().QueryTextLength(), "\xAC");
    ExpectCursorX("sequence completed at the end");
    // The text is 6010 bytes long by now, so this inserts at 2010. That is before the tab at 3005,
    // whose width may change with it.
    InsertAt(FDoc.Engine().QueryTextLength() - 4000, "WWWW");
    ExpectCursorX("wider text left of the view");
}
