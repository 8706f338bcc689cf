// The edit control freed from inside its own key and change events, as the editor does.
#include "platform/gui/TMemo.h"

#include "platform/gui/TApplication.h"
#include "platform/gui/TForm.h"
#include "platform/gui/TScreen.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

class MemoFreeingTest : public testing::Test {
protected:
    void SetUp() override {
        // Screen is shared by the whole program. The fixture makes one only if there is none, and
        // so frees only one it made itself.
        if (!Screen) {
            OwnScreen = std::make_unique<TScreen>();
        }
        App = std::make_unique<TApplication>();
        NewForm();
    }
    void TearDown() override {
        // The application goes first, taking its forms and controls with it while the screen still
        // exists.
        App.reset();
        OwnScreen.reset();
    }
    void NewForm() {
        Form = CreateComponent<TForm>(App.get());
        Form->SetClientWidth(300);
        Form->SetClientHeight(200);
        Form->Show();
        NewMemo();
    }
    // A shown control with a text and the cursor inside it, as the editor makes them.
    void NewMemo() {
        Memo = CreateComponent<TMemo>(Form);
        Memo->SetBounds(0, 0, 300, 200);
        // With WantTabs the Tab key types a tab into the text, so it can stand among the keys that
        // change it.
        Memo->SetWantTabs(true);
        Memo->SetParent(Form);
        Memo->SetText("abc def\nghi");
        // Position 4 is just before the "d" of "def". Backspace finds the space in front of it and
        // Delete the "d" behind it, so both keys change the text.
        Memo->SetSel(4, 4);
    }
    // Takes the widget and not the control, because a handler may free the control during
    // sendEvent. The view is not touched after that call; processing the messages then runs
    // whatever the control left for later.
    void Key(QWidget* view, Qt::Key key, Qt::KeyboardModifiers mods, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, key, mods, text);
        QApplication::sendEvent(view, &press);
        App->ProcessMessages();
    }

    std::unique_ptr<TScreen> OwnScreen;
    std::unique_ptr<TApplication> App;
    TForm* Form = nullptr;
    TMemo* Memo = nullptr;
};

// One key press of a table-driven test; Name appears in the failure message to tell which key went
// wrong.
struct KeyCase {
    const char* Name;
    Qt::Key Key;
    Qt::KeyboardModifiers Mods;
    const char* Text;
};

// Keys that change the text, so that the change event fires inside the control's handling.
const std::vector<KeyCase> ChangingKeys = {
    {"character", Qt::Key_X, Qt::NoModifier, "x"},
    {"Backspace", Qt::Key_Backspace, Qt::NoModifier, ""},
    {"Delete", Qt::Key_Delete, Qt::NoModifier, ""},
    {"Enter", Qt::Key_Return, Qt::NoModifier, "\r"},
    {"Tab", Qt::Key_Tab, Qt::NoModifier, "\t"},
    {"Ctrl+V", Qt::Key_V, Qt::ControlModifier, ""},
    {"Shift+Ins", Qt::Key_Insert, Qt::ShiftModifier, ""},
};

TEST_F(MemoFreeingTest, FreeingTheControlFromItsChangeEventIsSafe) {
    for (const KeyCase& c : ChangingKeys) {
        // Set anew in each round so that Ctrl+V and Shift+Ins have something to paste and really
        // change the text.
        QApplication::clipboard()->setText("pasted");
        int changes = 0;
        Memo->OnChange = [&](TObject* Sender) {
            ++changes;
            // Sender is the control whose key handling is still on the call stack, so the code
            // that runs after the event must not use its members. Memo is cleared with it to leave
            // no dangling pointer in the fixture.
            delete Sender;
            Memo = nullptr;
        };
        Key(Memo->Widget(), c.Key, c.Mods, QString::fromUtf8(c.Text));
        EXPECT_EQ(changes, 1) << c.Name;
        EXPECT_EQ(Memo, nullptr) << c.Name;
        // The deleted control must also have left its owner's list, or the form would free it a
        // second time.
        EXPECT_EQ(Form->ComponentCount(), 0u) << c.Name;
        NewMemo();
    }
}

TEST_F(MemoFreeingTest, ReplacingTheControlFromItsChangeEventIsSafe) {
    for (const KeyCase& c : ChangingKeys) {
        // NewMemo overwrites Memo inside the handler, so the control that gets the key is held
        // separately. Its pointer is used only to fetch the widget before the key is sent.
        TMemo* old = Memo;
        Memo->OnChange = [&](TObject* Sender) {
            delete Sender;
            NewMemo();
        };
        Key(old->Widget(), c.Key, c.Mods, QString::fromUtf8(c.Text));
        ASSERT_NE(Memo, nullptr) << c.Name;
        EXPECT_EQ(Form->ComponentCount(), 1u) << c.Name;
        // The replacement still has its starting text, so the rest of the key's handling did not
        // spill over into the new control.
        EXPECT_EQ(Memo->Text(), "abc def\nghi") << c.Name;
    }
}

TEST_F(MemoFreeingTest, FreeingTheControlFromAnInputMethodChangeIsSafe) {
    Memo->OnChange = [&](TObject* Sender) {
        delete Sender;
        Memo = nullptr;
    };
    QInputMethodEvent commit;
    // Text committed by an input method comes without a key press and reaches the change event by
    // another path than the keys above.
    commit.setCommitString(QStringLiteral("\u00e0"));
    QApplication::sendEvent(Memo->Widget(), &commit);
    App->ProcessMessages();
    EXPECT_EQ(Memo, nullptr);
}

TEST_F(MemoFreeingTest, FreeingTheControlOrItsFormFromTheScanEventIsSafe) {
    // OnScan runs before the control acts on a key, so F3, which types nothing, belongs here as
    // well.
    const std::vector<KeyCase> keys = {
        {"F3", Qt::Key_F3, Qt::NoModifier, ""},
        {"character", Qt::Key_X, Qt::NoModifier, "x"},
        {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier, "\x1a"},
        {"Backspace", Qt::Key_Backspace, Qt::NoModifier, ""},
    };
    for (const KeyCase& c : keys) {
        Memo->OnScan = [&](TObject* Sender, TKeyCode&) {
            delete Sender;
            Memo = nullptr;
        };
        Key(Memo->Widget(), c.Key, c.Mods, QString::fromUtf8(c.Text));
        EXPECT_EQ(Memo, nullptr) << c.Name;
        NewMemo();
    }
    for (const KeyCase& c : keys) {
        Memo->OnScan = [&](TObject*, TKeyCode&) {
            // The form owns the memo and frees it too, so both pointers are cleared here and
            // NewForm sets up both again for the next key.
            delete Form;
            Form = nullptr;
            Memo = nullptr;
        };
        Key(Memo->Widget(), c.Key, c.Mods, QString::fromUtf8(c.Text));
        EXPECT_EQ(App->ComponentCount(), 0u) << c.Name;
        NewForm();
    }
}

} // namespace
