// Menu item hints: the highlighted item's hint is the application's hint, however the
// menu was opened.
#include "platform/gui/TMenuItem.h"
#include "platform/gui/TApplication.h"
#include "platform/gui/TForm.h"
#include "platform/gui/TMainMenu.h"
#include "tests/Patience.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// Opens menus by keyboard or by a direct popup and checks which hint the application shows.
// Highlighting an item makes its hint the application's hint, and a pointer leaving a control
// clears it only when no menu is open. AddItem builds two menus with hints on their entries, and
// ShowActive must run before keys are sent.
class MenuItemHintTest : public testing::Test {
protected:
    void SetUp() override {
        App = std::make_unique<TApplication>();
        Form = CreateComponent<TForm>(App.get());
        Form->SetBounds(50, 50, 400, 300);
        auto* menu = CreateComponent<TMainMenu>(Form);
        // The two top entries have empty hints, so a hint that shows up in a test comes from an
        // entry inside a menu.
        FileMenu = AddItem(menu->Items(), "~File", "");
        AddItem(FileMenu, "~New", "Clear the editor ready for a new file");
        EditMenu = AddItem(menu->Items(), "~Edit", "");
        EditCut = AddItem(EditMenu, "Cu~t", "Move the selected text to the clipboard");
        EditCopy = AddItem(EditMenu, "~Copy", "Copy the selected text to the clipboard");
        Form->SetMenu(menu);
    }

    // The item is a component of the form and needs no delete by the caller. It is returned so
    // that further items can be added below it.
    TMenuItem* AddItem(TMenuItem* Parent, const std::string& Caption, const std::string& Hint) {
        auto* item = CreateComponent<TMenuItem>(Form);
        item->SetCaption(Caption);
        item->SetHint(Hint);
        Parent->Add(item);
        return item;
    }

    void ShowActive() {
        Form->Show();
        QWidget* window = Form->Widget()->window();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window, PatienceMs));
    }

    std::unique_ptr<TApplication> App;
    TForm* Form = nullptr;
    TMenuItem* FileMenu = nullptr;
    TMenuItem* EditMenu = nullptr;
    TMenuItem* EditCut = nullptr;
    TMenuItem* EditCopy = nullptr;
};

TEST_F(MenuItemHintTest, MenuOpenedFromTheKeyboardShowsTheHintOfItsFirstItem) {
    ShowActive();
    QTest::keyClick(Form->Widget()->window(), Qt::Key_E, Qt::AltModifier);
    QMenu* edit = EditMenu->SubMenu();
    ASSERT_TRUE(QTest::qWaitFor([&]() { return edit->isVisible(); }, PatienceMs));
    // The keyboard must have highlighted the first entry; without that, the hint check below would
    // test nothing.
    ASSERT_EQ(edit->activeAction(), EditCut->Action());
    // The menu takes the pointer, so the control under it gets a Leave from the window
    // system.
    QEvent leave(QEvent::Leave);
    // Sent by hand, so the result does not depend on where the pointer happens to be. The hint of
    // the open menu has to survive it.
    QApplication::sendEvent(Form->ClientWidget(), &leave);
    QApplication::processEvents();
    EXPECT_EQ(App->Hint(), "Move the selected text to the clipboard");
    QTest::keyClick(edit, Qt::Key_Down);
    EXPECT_EQ(App->Hint(), "Copy the selected text to the clipboard");
    // Closes the popup so that it does not stay open while the form is torn down.
    edit->hide();
}

TEST_F(MenuItemHintTest, MovingToTheNextMenuShowsTheHintOfItsFirstItem) {
    ShowActive();
    QTest::keyClick(Form->Widget()->window(), Qt::Key_F, Qt::AltModifier);
    QMenu* file = FileMenu->SubMenu();
    ASSERT_TRUE(QTest::qWaitFor([&]() { return file->isVisible(); }, PatienceMs));
    // Lets events still queued after the menu became visible run before the hint is read.
    QApplication::processEvents();
    EXPECT_EQ(App->Hint(), "Clear the editor ready for a new file");
    QTest::keyClick(file, Qt::Key_Right);
    QMenu* edit = EditMenu->SubMenu();
    ASSERT_TRUE(QTest::qWaitFor([&]() { return edit->isVisible(); }, PatienceMs));
    QApplication::processEvents();
    EXPECT_EQ(App->Hint(), "Move the selected text to the clipboard");
    edit->hide();
}

TEST_F(MenuItemHintTest, PointerLeavingAControlWithoutAMenuClearsTheHint) {
    ShowActive();
    App->SetHint("Ready");
    QEvent leave(QEvent::Leave);
    // The same event as in the keyboard test, but with no menu open, so here it does clear the
    // hint.
    QApplication::sendEvent(Form->ClientWidget(), &leave);
    EXPECT_EQ(App->Hint(), "");
}

TEST_F(MenuItemHintTest, MenuOpenedWithoutAHighlightLeavesTheHintAsItWas) {
    ShowActive();
    App->SetHint("Ready");
    QMenu* edit = EditMenu->SubMenu();
    // Opened directly, the menu has no active entry, so there is no hint to show and "Ready" must
    // stay.
    edit->popup(QPoint(60, 60));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(edit, PatienceMs));
    QApplication::processEvents();
    EXPECT_EQ(App->Hint(), "Ready");
    edit->hide();
}

} // namespace
