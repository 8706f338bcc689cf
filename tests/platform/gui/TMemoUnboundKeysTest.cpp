// Keys the edit control leaves to the program: Ctrl+Z and Alt+Backspace reach the menu and the
// scan handler with the text and its undo steps untouched; a dead key types nothing itself.
#include "platform/gui/TMemo.h"

#include "platform/gui/TApplication.h"
#include "platform/gui/TForm.h"
#include "platform/gui/TMainMenu.h"
#include "platform/gui/TMenuItem.h"
#include "platform/gui/TScreen.h"
#include "tests/Patience.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// Presses keys on a real memo in a shown, active form and checks what reaches the program. A key
// can end in three places: a menu item, whose name lands in Clicked, the memo's scan handler, or
// the text itself. SetUp leaves "ab" with the caret between the letters and no undo steps, and the
// tests compare text, selection and undo against that state.
class MemoUnboundKeysTest : public testing::Test {
protected:
    void SetUp() override {
        if (!Screen) {
            OwnScreen = std::make_unique<TScreen>();
        }
        App = std::make_unique<TApplication>();
        Form = CreateComponent<TForm>(App.get());
        Form->SetClientWidth(300);
        Form->SetClientHeight(200);
        auto* menu = CreateComponent<TMainMenu>(Form);
        auto* edit = CreateComponent<TMenuItem>(Form);
        edit->SetCaption("~Edit");
        menu->Items()->Add(edit);
        // This is the only shortcut in the menu, so of the keys tested here just Alt+Backspace has
        // an item to run.
        AddItem(edit, "~Undo\\tAlt+BkSp", kbVK | kbAlt | VK_BACKSPACE, "Undo");
        Form->SetMenu(menu);
        Memo = CreateComponent<TMemo>(Form);
        Memo->SetBounds(0, 0, 300, 200);
        Memo->SetParent(Form);
        Form->Show();
        QWidget* window = Form->Widget()->window();
        window->activateWindow();
        // A failed assertion here ends SetUp, and gtest then skips the test body, so no keys are
        // sent to a window that is not active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window, PatienceMs));
        Memo->Widget()->setFocus();
        Memo->SetText("ab");
        Memo->ResetUndo();
        Memo->SetSel(1, 1);
    }
    void TearDown() override {
        // The application goes before the screen, the reverse of SetUp. Form and Memo are plain
        // pointers to components and are not deleted here.
        App.reset();
        OwnScreen.reset();
    }
    void AddItem(TMenuItem* Parent, const std::string& Caption, TKeyCode ShortCut,
                 const std::string& Name) {
        auto* item = CreateComponent<TMenuItem>(Form);
        item->SetCaption(Caption);
        item->SetShortCut(ShortCut);
        // Name is captured by copy because the parameter is a reference that may end with the
        // call, while the click comes later.
        item->OnClick = [this, Name](TObject*) { Clicked.push_back(Name); };
        Parent->Add(item);
    }
    // A typed character, so that there is a step to undo.
    void TypeX() {
        // Needs "ab" with the caret at 1, and leaves it at 2. A failed assertion returns from this
        // helper only, so the calling test goes on.
        QTest::keyClick(Memo->Widget(), Qt::Key_X, Qt::NoModifier);
        ASSERT_EQ(Memo->Text(), "axb");
    }

    std::unique_ptr<TScreen> OwnScreen;
    std::unique_ptr<TApplication> App;
    TForm* Form = nullptr;
    TMemo* Memo = nullptr;
    std::vector<std::string> Clicked;
};

TEST_F(MemoUnboundKeysTest, UndoKeysLeaveTheTextAndItsUndoStepToTheProgram) {
    struct Case {
        const char* Name;
        Qt::Key Key;
        Qt::KeyboardModifiers Mods;
        TKeyCode Code;
        // A menu shortcut runs its item before the control sees the key.
        std::vector<std::string> Clicked;
    };
    const std::vector<Case> cases = {
        {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier, kbChar | kbCtrl | 'z', {}},
        {"Alt+Backspace",
         Qt::Key_Backspace,
         Qt::AltModifier,
         kbVK | kbAlt | VK_BACKSPACE,
         {"Undo"}},
        {"Ctrl+Backspace",
         Qt::Key_Backspace,
         Qt::ControlModifier,
         kbVK | kbCtrl | VK_BACKSPACE,
         {}},
    };
    for (const Case& c : cases) {
        Memo->SetText("ab");
        // Dropping the undo steps here makes the typed x the only one, so the Undo below can take
        // back nothing else.
        Memo->ResetUndo();
        Memo->SetSel(1, 1);
        TypeX();
        Clicked.clear();
        std::vector<TKeyCode> scanned;
        // Set after TypeX, so the typed x is not recorded. The handler refers to a vector local to
        // this pass and is therefore removed at the end of it.
        Memo->OnScan = [&](TObject*, TKeyCode& Code) { scanned.push_back(Code); };
        QTest::keyClick(Memo->Widget(), c.Key, c.Mods);
        const auto seen = std::count(scanned.begin(), scanned.end(), c.Code);
        // Ctrl+Z expects no click and so one scan; Alt+Backspace expects "Undo" clicked and so no
        // scan.
        EXPECT_EQ(seen, c.Clicked.empty() ? 1 : 0) << c.Name;
        EXPECT_EQ(Clicked, c.Clicked) << c.Name;
        EXPECT_EQ(Memo->Text(), "axb") << c.Name;
        EXPECT_EQ(Memo->QuerySel(MLFQS_ANCHORSEL), 2) << c.Name;
        EXPECT_EQ(Memo->QuerySel(MLFQS_CURSORSEL), 2) << c.Name;
        EXPECT_TRUE(Memo->Undo()) << c.Name << ": the typed step is still there";
        EXPECT_EQ(Memo->Text(), "ab") << c.Name;
        Memo->OnScan = nullptr;
    }
}

TEST_F(MemoUnboundKeysTest, ADeadKeyTypesNothingAndItsComposedCharacterArrives) {
    // The dead key carries no text, so nothing may be inserted.
    QKeyEvent dead(QEvent::KeyPress, Qt::Key_Dead_Circumflex, Qt::NoModifier, QString());
    QApplication::sendEvent(Memo->Widget(), &dead);
    EXPECT_EQ(Memo->Text(), "ab");
    QKeyEvent composed(QEvent::KeyPress, Qt::Key_Ecircumflex, Qt::NoModifier,
                       QString::fromUtf8("\xc3\xaa"));
    QApplication::sendEvent(Memo->Widget(), &composed);
    EXPECT_EQ(Memo->Text(), "a\xc3\xaa"
                            "b");
    // The composed character takes two bytes in UTF-8, so the caret goes from 1 to 3.
    EXPECT_EQ(Memo->QuerySel(MLFQS_CURSORSEL), 3);
}

} // namespace
