// Combo boxes in their three styles: entries, selection, text and their events.
#include "platform/gui/TComboBox.h"

#include "platform/gui/TApplication.h"
#include "platform/gui/TForm.h"
#include "tests/Patience.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// Runs a combo box on a shown form in each of its styles and compares its state with the Qt
// widgets inside it, which findChild looks up. Each test must call Make first, as the application,
// form, combo, entries and handlers do not exist before that. The handlers write to one Log in the
// order they are called, so a test can check both which events ran and when. Changes come from
// code through the combo's own methods and from the user's side through the Qt widgets.
class ComboBoxTest : public testing::Test {
protected:
    void Make(TComboBoxStyle Style) {
        App = std::make_unique<TApplication>();
        Form = CreateComponent<TForm>(App.get());
        Form->SetClientWidth(200);
        Form->SetClientHeight(200);
        Combo = CreateComponent<TComboBox>(Form);
        Combo->SetStyle(Style);
        Combo->SetParent(Form);
        Combo->SetBounds(10, 10, 150, 150);
        Combo->OnItemFocus = [this](TObject*, int Index) {
            Log.push_back("focus " + std::to_string(Index));
        };
        Combo->OnItemSelect = [this](TObject*, int Index) {
            Log.push_back("select " + std::to_string(Index));
        };
        Combo->OnChange = [this](TObject*) { Log.push_back("change " + Combo->Text()); };
        for (const char* Size : {"8", "10", "12"})
            Combo->Items().Add(Size);
        Form->Show();
    }

    // Owns the form, which owns the combo, so the two raw pointers below are good only while this
    // lives.
    std::unique_ptr<TApplication> App;
    TForm* Form = nullptr;
    TComboBox* Combo = nullptr;
    std::vector<std::string> Log;
};

TEST_F(ComboBoxTest, DropDownListOffersOnlyItsEntries) {
    Make(csDropDownList);
    auto* Box = Combo->Widget()->findChild<QComboBox*>();
    ASSERT_NE(Box, nullptr);
    EXPECT_FALSE(Box->isEditable());
    EXPECT_EQ(Box->count(), 3);
    Combo->SetItemIndex(1);
    EXPECT_EQ(Box->currentIndex(), 1);
    EXPECT_EQ(Combo->Text(), "10");
    Box->setCurrentIndex(2);
    // Qt keeps activated for a choice by the user, and setCurrentIndex does not emit it. Changing
    // the index gives change and focus in both cases above; only this signal adds select.
    emit Box->activated(2);
    EXPECT_EQ(Combo->ItemIndex(), 2);
    EXPECT_EQ(Log, (std::vector<std::string>{"change 10", "focus 1", "change 12", "focus 2",
                                             "select 2"}));
}

TEST_F(ComboBoxTest, DropDownTakesTypedText) {
    Make(csDropDown);
    auto* Box = Combo->Widget()->findChild<QComboBox*>();
    ASSERT_NE(Box, nullptr);
    EXPECT_TRUE(Box->isEditable());
    QTest::keyClicks(Box->lineEdit(), "9");
    EXPECT_EQ(Combo->Text(), "9");
    EXPECT_EQ(Combo->ItemIndex(), -1);
}

TEST_F(ComboBoxTest, SimpleStyleShowsItsListBelowTheField) {
    Make(csSimple);
    auto* Edit = Combo->Widget()->findChild<QLineEdit*>();
    auto* List = Combo->Widget()->findChild<QListWidget*>();
    ASSERT_NE(Edit, nullptr);
    ASSERT_NE(List, nullptr);
    EXPECT_TRUE(List->isVisible());
    EXPECT_EQ(List->count(), 3);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form->Widget()->window(), PatienceMs));
    QTest::mouseClick(List->viewport(), Qt::LeftButton, {},
                      List->visualItemRect(List->item(2)).center());
    EXPECT_EQ(Combo->ItemIndex(), 2);
    EXPECT_EQ(Edit->text(), "12");
    Log.clear();
    Edit->setText("11");
    EXPECT_EQ(Combo->Text(), "11");
    // Taking the selection away leaves the typed text in the field and logs no second change.
    Combo->SetItemIndex(-1);
    EXPECT_EQ(Edit->text(), "11");
    EXPECT_EQ(Log, std::vector<std::string>{"change 11"});
}

TEST_F(ComboBoxTest, RefillInAnUpdateBracketKeepsTheText) {
    Make(csSimple);
    Combo->SetText("14");
    // Clearing the entries inside the bracket must not lose the text 14, which was not an entry
    // before and is found at index 1 of the new list.
    Combo->BeginUpdate();
    Combo->Items().Clear();
    for (const char* Size : {"4", "14", "72"})
        Combo->Items().Add(Size);
    Combo->SetItemIndex(Combo->Items().IndexOf("14"));
    Combo->EndUpdate();
    EXPECT_EQ(Combo->ItemIndex(), 1);
    EXPECT_EQ(Combo->Text(), "14");
    auto* List = Combo->Widget()->findChild<QListWidget*>();
    EXPECT_EQ(List->count(), 3);
    EXPECT_EQ(List->currentRow(), 1);
}

TEST_F(ComboBoxTest, StyleChangeKeepsEntriesAndSelection) {
    Make(csDropDownList);
    Combo->SetItemIndex(2);
    // The new style uses a QLineEdit and a QListWidget in place of the QComboBox, so entries and
    // index must be carried over, and the widgets looked up afterwards.
    Combo->SetStyle(csSimple);
    auto* List = Combo->Widget()->findChild<QListWidget*>();
    ASSERT_NE(List, nullptr);
    EXPECT_EQ(List->count(), 3);
    EXPECT_EQ(List->currentRow(), 2);
    EXPECT_EQ(Combo->Widget()->findChild<QLineEdit*>()->text(), "12");
}

} // namespace
