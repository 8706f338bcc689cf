// The edit control on a form: the entry field's calls, events, Lines, wrap lines, drops.
#include "platform/gui/TMemo.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/FormDataReader.h"
#include "platform/gui/DragDrop.h"
#include "platform/gui/FormLoader.h"
#include "platform/gui/TApplication.h"
#include "platform/gui/TFont.h"
#include "platform/gui/TForm.h"
#include "platform/gui/TMemoView.h"
#include "platform/gui/TPopupMenu.h"
#include "platform/gui/TScreen.h"
#include "tests/platform/gui/MemoTestSupport.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// A form holding a stored memo and the pop-up menu it names.
class TMemoForm : public TForm {
public:
    QX_CLASS_INFO
    using TForm::TForm;
    // Found by its name, from the OnChange entry of the stored form data; Changes counts how often
    // the event ran.
    void SampleMemoOnChange(TObject* /*Sender*/) { ++Changes; }

    TMemo* SampleMemo = nullptr;
    TPopupMenu* EditPopupMenu = nullptr;
    int Changes = 0;
};

// Ties the names used in stored form data to the members of the class, so they have to match the
// object and handler names in that data exactly. The static is built on the first call, and later
// calls return the same object.
const TClass& TMemoForm::ClassInfo() {
    static const TClass info = TClassBuilder<TMemoForm>("TMemoForm", &TForm::ClassInfo())
                                   .Field("SampleMemo", &TMemoForm::SampleMemo)
                                   .Field("EditPopupMenu", &TMemoForm::EditPopupMenu)
                                   .Handler("SampleMemoOnChange", &TMemoForm::SampleMemoOnChange)
                                   .Build();
    return info;
}

class MemoTest : public TMemoFormTest<TMemo> {
protected:
    MemoTest() : TMemoFormTest(400, 300) {}
    void SetUp() override {
        TMemoFormTest::SetUp();
        Memo->SetBounds(0, 0, 400, 300);
        // Courier gives all characters one width, which the wrapping test relies on to work out
        // where lines break.
        Memo->SetFont(Screen->GetFontFromPointSize("Courier", 10));
        Memo->SetParent(Form);
    }
    // A Qt key event with the text it types, sent straight to the control.
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier, QString text = {}) {
        QKeyEvent press(QEvent::KeyPress, key, mods, text);
        QApplication::sendEvent(Memo->Widget(), &press);
    }
    QWidget* View() { return Memo->Widget(); }
    QWidget* Viewport() { return static_cast<QAbstractScrollArea*>(View())->viewport(); }
    // Hands over one chunk as the transfer buffer and imports all of it. Import moves the position
    // on past the new text, so consecutive calls with the same variable append.
    void Import(const std::string& chunk, IPT& at) {
        Memo->SetImportExport(chunk.data(), chunk.size());
        Memo->Import(at, chunk.size());
    }
};

TEST_F(MemoTest, DefaultsOfTheClassLibrary) {
    EXPECT_TRUE(Memo->WordWrap());
    EXPECT_EQ(Memo->ScrollBars(), ssNone);
    EXPECT_EQ(Memo->BorderStyle(), bsSingle);
    EXPECT_FALSE(Memo->ReadOnly());
    EXPECT_FALSE(Memo->WantTabs());
    EXPECT_EQ(Memo->Color(), clEntryField);
    EXPECT_EQ(Memo->PenColor(), clWindowText);
}

TEST_F(MemoTest, ChunkedImportAndExportThroughTheCalls) {
    Memo->Format(MLFIE_CFTEXT);
    IPT at = 0;
    // The first chunk ends between the two halves of a \r\n pair. Import has to remember the \r so
    // that the pair still becomes one line break, giving 3 + 1 + 3 + 1 = 8 bytes of text.
    Import("one\r", at);
    Import("\ntwo\r\n", at);
    EXPECT_EQ(Memo->Text(), "one\ntwo\n");
    EXPECT_EQ(at, 8);
    EXPECT_EQ(Memo->QueryTextLength(), 8);
    // The text stores one byte for each line break, and this format writes two: 8 bytes with two
    // breaks become 10.
    EXPECT_EQ(Memo->QueryFormatTextLength(0, 8), 10);

    char buffer[16] = {};
    IPT from = 0;
    std::size_t count = 8;
    // Four bytes end inside the first \r\n pair of the output. The position and the remaining
    // count carry over to the second call, which writes straight behind what the first one
    // delivered.
    Memo->SetImportExport(buffer, 4);
    std::size_t first = Memo->Export(from, count);
    Memo->SetImportExport(buffer + first, sizeof buffer - first);
    std::size_t second = Memo->Export(from, count);
    EXPECT_EQ(std::string(buffer, first + second), "one\r\ntwo\r\n");

    EXPECT_TRUE(Memo->QueryChanged());
    Memo->SetChanged(false);
    EXPECT_FALSE(Memo->QueryChanged());
    // The imports would otherwise be there to undo; after the reset Undo has nothing to do and
    // says so.
    Memo->ResetUndo();
    EXPECT_FALSE(Memo->Undo());
}

TEST_F(MemoTest, SearchSelectsAndInsertReplacesTheSelection) {
    Memo->SetText("Äpfel und äpfel");
    // The cursor is past the start of the first word, so the search finds the second one.
    Memo->SetSel(1, 1);
    TMleSearch search;
    search.Find = "ÄPFEL";
    ASSERT_TRUE(Memo->Search(MLFSEARCH_SELECTMATCH, search));
    // Positions count bytes, and each umlaut takes two: "Äpfel" is 6, and with "und" and two
    // spaces the match starts at 11 and ends at 17. The match also shows that letter case is
    // ignored outside ASCII.
    EXPECT_EQ(Memo->QuerySel(MLFQS_MINSEL), 11);
    EXPECT_EQ(Memo->QuerySel(MLFQS_MAXSEL), 17);
    EXPECT_TRUE(Memo->Insert("Birnen"));
    EXPECT_EQ(Memo->Text(), "Äpfel und Birnen");
    // The six bytes of "Birnen" replace the selection at 11, and the cursor ends up behind them at
    // 17.
    EXPECT_EQ(Memo->QuerySel(MLFQS_CURSORSEL), 17);
    Memo->SelectAll();
    EXPECT_EQ(Memo->QuerySel(MLFQS_ANCHORSEL), 0);
    EXPECT_EQ(Memo->QuerySel(MLFQS_CURSORSEL), Memo->QueryTextLength());
}

TEST_F(MemoTest, ColumnsCountCharacters) {
    // The literal is split because a "b" right after \xff would be read as another hex digit. The
    // bytes are 1 for a, 2 for ä, 3 for €, 1 invalid and 1 for b, so the line break is at 8 and x
    // at 9.
    Memo->SetText("a\xc3\xa4\xe2\x82\xac\xff"
                  "b\nx");
    EXPECT_EQ(Memo->CharCount(0, 8), 5) << "a, ä, €, an invalid byte, b";
    EXPECT_EQ(Memo->CharCount(0, 3), 2);
    EXPECT_EQ(Memo->CharCount(9, 10), 1);
}

TEST_F(MemoTest, ScanReportsEachKeyOnceBeforeTheControlActs) {
    Form->Show();
    Memo->SetText("ab");
    std::vector<std::pair<TKeyCode, std::string>> seen;
    TObject* sender = nullptr;
    // Saves the text as it was when the event ran, which shows whether the event came before the
    // change.
    Memo->OnScan = [&](TObject* s, TKeyCode& code) {
        sender = s;
        seen.emplace_back(code, Memo->Text());
    };
    Key(Qt::Key_X, Qt::NoModifier, "x");
    Key(Qt::Key_Z, Qt::ControlModifier, "\x1a");
    Key(Qt::Key_Backspace, Qt::AltModifier);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(sender, Memo);
    // The text is still "ab" while x is reported. SetText left the cursor at the start, so the key
    // then makes it "xab".
    EXPECT_EQ(seen[0], std::make_pair(TKeyCode(kbChar | 'x'), std::string("ab")));
    EXPECT_EQ(seen[1].first, 0x127a);
    EXPECT_EQ(seen[2].first, kbVK | kbAlt | VK_BACKSPACE);
    EXPECT_EQ(Memo->Text(), "xab") << "Ctrl+Z and Alt+Backspace change nothing";

    // A handler that sets the code to 0 swallows the key, so y does not reach the text.
    Memo->OnScan = [](TObject*, TKeyCode& code) { code = 0; };
    Key(Qt::Key_Y, Qt::NoModifier, "y");
    EXPECT_EQ(Memo->Text(), "xab");
}

TEST_F(MemoTest, ChangeEventFollowsTypingAndImport) {
    Form->Show();
    int changes = 0;
    Memo->OnChange = [&](TObject* sender) {
        EXPECT_EQ(sender, Memo);
        ++changes;
    };
    Key(Qt::Key_A, Qt::NoModifier, "a");
    EXPECT_EQ(changes, 1);
    IPT at = 1;
    // The import inside the update bracket counts as one change, which brings the total from 1 to
    // 2.
    Memo->BeginUpdate();
    Import("bc", at);
    Memo->EndUpdate();
    EXPECT_EQ(changes, 2);
    // Moving the cursor leaves the text alone and so must not run the change event.
    Memo->SetSel(0, 0);
    EXPECT_EQ(changes, 2);
}

TEST_F(MemoTest, ReadOnlyRefusesTypingButTakesImportAndText) {
    Form->Show();
    Memo->SetText("ab");
    // Read-only stops what a user could do, here typing, Insert and Cut, while Import and SetText
    // still let the program fill the control.
    Memo->SetReadOnly(true);
    Key(Qt::Key_X, Qt::NoModifier, "x");
    EXPECT_FALSE(Memo->Insert("y"));
    // Selects the whole text so that Cut would have something to remove if it were not refused.
    Memo->SetSel(0, 2);
    Memo->Cut();
    EXPECT_EQ(Memo->Text(), "ab");
    IPT at = 2;
    Import("c", at);
    EXPECT_EQ(Memo->Text(), "abc");
    Memo->SetText("new");
    EXPECT_EQ(Memo->Text(), "new");
    EXPECT_TRUE(Memo->ReadOnly());
}

TEST_F(MemoTest, WrappedLinesAreDisplayLinesWithOrWithoutAWindow) {
    Memo->SetBorderStyle(bsNone);
    Memo->SetScrollBars(ssNone);
    int charWidth = int(std::lround(QFontMetricsF(Memo->Font()->QtFont()).horizontalAdvance('x')));
    // Room for exactly 12 characters between the margins; with no border or scroll bars nothing
    // else takes up width. "aaaa bbbb " fills 10 and "cccc" no longer fits, so the second line
    // starts at 10. "cccc dddd" fits with 9, and "short" starts the third line at 20, after the
    // line break.
    Memo->SetWidth(2 * TMemoView::TextMargin + 12 * charWidth);
    std::string text = "aaaa bbbb cccc dddd\nshort";
    Memo->SetText(text);
    // Asked before the form is shown, so wrapping has to work from the font and the width alone;
    // the same values are expected once there is a window.
    std::vector<IPT> before = {Memo->LineFromChar(0), Memo->LineFromChar(10),
                               Memo->LineFromChar(20), Memo->CharFromLine(1),
                               Memo->CharFromLine(2)};
    EXPECT_EQ(before, (std::vector<IPT>{0, 1, 2, 10, 20}));
    Form->Show();
    std::vector<IPT> shown = {Memo->LineFromChar(0), Memo->LineFromChar(10), Memo->LineFromChar(20),
                              Memo->CharFromLine(1), Memo->CharFromLine(2)};
    EXPECT_EQ(shown, before);
    Memo->SetWordWrap(false);
    EXPECT_EQ(Memo->LineFromChar(10), 0);
    EXPECT_EQ(Memo->LineFromChar(20), 1);
    EXPECT_EQ(Memo->CharFromLine(1), 20);
}

TEST_F(MemoTest, WrappedLinesOfAWindowNotYetShown) {
    Memo->SetScrollBars(ssVertical);
    Form->Show();
    auto* second = CreateComponent<TMemo>(Form);
    second->SetFont(Memo->Font());
    second->SetScrollBars(ssVertical);
    second->SetBounds(0, 0, 300, 100);
    // The form is hidden before the second memo gets its parent, so that memo has a handle but has
    // not been on screen yet. Its vertical scroll bar takes up width, which must be allowed for
    // already.
    Form->Hide();
    second->SetParent(Form);
    ASSERT_TRUE(second->HandleAllocated());
    std::string words;
    // A thousand characters without a line break, so any line above 0 comes from wrapping at a
    // width of 300. The check for more than 5 keeps the comparison from passing on unwrapped text.
    for (int i = 0; i < 200; ++i) {
        words += "word ";
    }
    second->SetText(words);
    IPT hidden = second->LineFromChar(second->QueryTextLength());
    Form->Show();
    EXPECT_EQ(second->LineFromChar(second->QueryTextLength()), hidden)
        << "the width before showing is the width shown";
    EXPECT_GT(hidden, 5);
}

TEST_F(MemoTest, LinesAreCopiedWhenTheWindowGoes) {
    Form->Show();
    Memo->SetText("one\ntwo\n");
    // The line break at the end closes the second line and does not open an empty third one.
    ASSERT_EQ(Memo->Lines()->Count(), 2);
    EXPECT_EQ(Memo->Lines()->Strings(0), "one");
    // While there is a window, Lines shows the control's text; when the window goes, Lines keeps a
    // copy. That is why clearing the text afterwards leaves "one" and "two" in it.
    Memo->DestroyHandle();
    Memo->SetText("");
    EXPECT_EQ(Memo->Lines()->Count(), 2);
    EXPECT_EQ(Memo->Lines()->Strings(1), "two");
}

TEST_F(MemoTest, SetTextInTheCrLfFormatTakesEachPairAsOneLineBreak) {
    Memo->SetText("one\r\ntwo\rthree\n\r\n");
    // Each \r\n pair becomes \n, while the lone \r stays as an ordinary character. The lines are
    // therefore "one", "two\rthree" and an empty one, three in all.
    EXPECT_EQ(Memo->Text(), "one\ntwo\rthree\n\n");
    EXPECT_EQ(Memo->LineTexts().size(), 3u);
    // With this format nothing is converted, so the \r of the pair stays in the text.
    Memo->Format(MLFIE_NOTRANS);
    Memo->SetText("a\r\nb");
    EXPECT_EQ(Memo->Text(), "a\r\nb");
}

TEST_F(MemoTest, LoadsFromStoredFormData) {
    // The stored data names its classes as text, so they have to be registered before the form is
    // loaded.
    RegisterClasses({&TMemoForm::ClassInfo(), &TMemo::ClassInfo(), &TPopupMenu::ClassInfo()});
    // ReadOnly stands before Lines in the data, and the text still has to arrive. PopupMenu and
    // OnChange are given by name and must end up as the form's own menu and method.
    const char* text = "SCU01\n"
                       "object MemoForm: TMemoForm\n"
                       "  object EditPopupMenu: TPopupMenu\n"
                       "  end\n"
                       "  object SampleMemo: TMemo\n"
                       "    Left = 255\n"
                       "    Bottom = 45\n"
                       "    Width = 126\n"
                       "    Height = 141\n"
                       "    WordWrap = False\n"
                       "    ScrollBars = ssBoth\n"
                       "    BorderStyle = bsNone\n"
                       "    ReadOnly = True\n"
                       "    WantTabs = True\n"
                       "    Lines = ('This is an example')\n"
                       "    PopupMenu = EditPopupMenu\n"
                       "    OnChange = SampleMemoOnChange\n"
                       "  end\n"
                       "end\n";
    auto* form = CreateComponent<TMemoForm>(App.get());
    LoadFormObject(*form, ReadFormData(text, "memo.form").Forms.at(0));
    TMemo* memo = form->SampleMemo;
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->Text(), "This is an example");
    EXPECT_FALSE(memo->WordWrap());
    EXPECT_EQ(memo->ScrollBars(), ssBoth);
    EXPECT_EQ(memo->BorderStyle(), bsNone);
    EXPECT_TRUE(memo->ReadOnly());
    EXPECT_TRUE(memo->WantTabs());
    EXPECT_EQ(memo->PopupMenu(), form->EditPopupMenu);
    EXPECT_EQ(memo->Width(), 126);
    IPT at = 0;
    // The loaded memo is read-only, so the change is made with Import, which is still allowed. A
    // count of exactly 1 also shows that loading the text was not counted.
    memo->SetImportExport("y", 1);
    memo->Import(at, 1);
    EXPECT_EQ(form->Changes, 1);
}

TEST_F(MemoTest, StoredLinesPropertyBecomesTheText) {
    const TPropertyInfo* lines = TMemo::ClassInfo().FindProperty("Lines");
    ASSERT_NE(lines, nullptr);
    // Sets the property through the class information, as an alternative to a whole stored form.
    // The strings are joined by line breaks with none after the last, and reading the property
    // gives the same two strings.
    lines->Set(*Memo, TFormValue::StringList({"This is an example", "second"}));
    EXPECT_EQ(Memo->Text(), "This is an example\nsecond");
    EXPECT_EQ(lines->Get(*Memo).AsStringList(),
              (std::vector<std::string>{"This is an example", "second"}));
}

TEST_F(MemoTest, FontChangeEventAndMouseUp) {
    Form->Show();
    int fontChanges = 0;
    Memo->OnFontChange = [&](TObject*) { ++fontChanges; };
    TFont* font = Screen->GetFontFromPointSize("Courier", 14);
    Memo->SetFont(font);
    EXPECT_EQ(fontChanges, 1);
    EXPECT_EQ(Memo->Font(), font);

    Memo->SetText("abc");
    std::vector<TMouseButton> ups;
    Memo->OnMouseUp = [&](TObject*, TMouseButton button, TShiftState, int, int) {
        ups.push_back(button);
    };
    // The point is on the first line, far to the right of "abc", so the cursor goes to the end of
    // the text, position 3.
    QTest::mouseClick(Viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 5));
    EXPECT_EQ(ups, std::vector<TMouseButton>{mbLeft});
    EXPECT_EQ(Memo->QuerySel(MLFQS_CURSORSEL), 3);
}

TEST_F(MemoTest, DroppedFileArrivesAsExternalObject) {
    Form->Show();
    std::string dropped;
    Memo->OnDragOver = [](TObject*, TObject* source, int, int, TDragState, bool& accept) {
        // The source comes as a plain TObject, so the cast is what tells a file dropped from
        // outside from a control dragged within the program.
        accept = dynamic_cast<TExternalDragDropObject*>(source) != nullptr;
    };
    Memo->OnDragDrop = [&](TObject*, TObject* source, int, int) {
        if (auto* file = dynamic_cast<TExternalDragDropObject*>(source)) {
            // Joined with a bar so that one comparison checks where the path is split: the folder
            // without a closing slash, then the file name.
            dropped = file->ContainerName() + "|" + file->SourceFileName();
        }
    };
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile("/tmp/some dir/file.txt")});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Drag events go to the viewport, the widget under the mouse in a scroll area. The entering
    // drag has to be accepted, as Qt does not deliver a drop otherwise.
    QApplication::sendEvent(Viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Viewport(), &drop);
    EXPECT_EQ(dropped, "/tmp/some dir|file.txt");
    EXPECT_EQ(Memo->Text(), "") << "a dropped file is not pasted";
}

TEST_F(MemoTest, RightClickOpensThePopupMenu) {
    Form->Show();
    auto* menu = CreateComponent<TPopupMenu>(Form);
    Memo->SetPopupMenu(menu);
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(20, 20),
                            Viewport()->mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(Viewport(), &click);
    // Stops the test before the widget is used if the click opened no menu.
    ASSERT_NE(menu->PopupWidget(), nullptr);
    EXPECT_TRUE(menu->PopupWidget()->isVisible());
    menu->PopupWidget()->hide();
    // The menu is freed while the memo still refers to it, so the memo has to drop its reference
    // and report no menu.
    delete menu;
    EXPECT_EQ(Memo->PopupMenu(), nullptr);
}

} // namespace
