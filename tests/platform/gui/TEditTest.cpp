// Entry fields: typed characters under NumbersOnly, change reports, clicks, the widget's life.
#include "platform/gui/TEdit.h"

#include "platform/gui/TApplication.h"
#include "platform/gui/TForm.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Sends simulated Qt keys and clicks to an entry field and compares the control's text and events
// with its line edit. SetUp shows the field on a form and hooks OnChange to a counter, so a test
// can tell one report from several. The events go to the Qt widget, so typing takes the route a
// user's input takes, while SetText covers changes made by the program.
class EditTest : public testing::Test {
protected:
    void SetUp() override {
        App = std::make_unique<TApplication>();
        Form = CreateComponent<TForm>(App.get());
        Form->SetClientWidth(200);
        Form->SetClientHeight(100);
        Edit = CreateComponent<TEdit>(Form);
        Edit->SetParent(Form);
        Edit->OnChange = [this](TObject* Sender) {
            EXPECT_EQ(Sender, Edit);
            ++Changes;
        };
        Form->Show();
    }

    // Asks for the widget at each call, so a test also reaches the one made after DestroyHandle
    // and HandleNeeded.
    QLineEdit* Line() const { return qobject_cast<QLineEdit*>(Edit->Widget()); }

    std::unique_ptr<TApplication> App;
    TForm* Form = nullptr;
    TEdit* Edit = nullptr;
    int Changes = 0;
};

TEST_F(EditTest, NumbersOnlyRefusesTypedCharactersButDigitsSignsAndPoint) {
    Edit->SetNumbersOnly(true);
    QTest::keyClicks(Line(), "a1b+2-c.3 x");
    EXPECT_EQ(Edit->Text(), "1+2-.3");
    QTest::keyClick(Line(), Qt::Key_Backspace);
    EXPECT_EQ(Edit->Text(), "1+2-.");
}

TEST_F(EditTest, WithoutNumbersOnlyEveryCharacterIsTaken) {
    QTest::keyClicks(Line(), "a1 b");
    EXPECT_EQ(Edit->Text(), "a1 b");
    EXPECT_EQ(Changes, 4);
}

TEST_F(EditTest, TextSetByTheProgramShowsAndIsReportedOnce) {
    Edit->SetText("600");
    // Setting equal text again must not raise OnChange, so the count stays at 1.
    Edit->SetText("600");
    EXPECT_EQ(Line()->text(), "600");
    EXPECT_EQ(Changes, 1);
}

TEST_F(EditTest, ReadOnlyRefusesTyping) {
    Edit->SetText("fixed");
    Edit->SetReadOnly(true);
    QTest::keyClicks(Line(), "x");
    EXPECT_EQ(Edit->Text(), "fixed");
}

TEST_F(EditTest, ClickRunsOnClick) {
    int Clicks = 0;
    Edit->OnClick = [&](TObject*) { ++Clicks; };
    QTest::mouseClick(Line(), Qt::LeftButton);
    EXPECT_EQ(Clicks, 1);
}

TEST_F(EditTest, TextSurvivesANewWindow) {
    QTest::keyClicks(Line(), "kept");
    Edit->DestroyHandle();
    Edit->HandleNeeded();
    EXPECT_EQ(Line()->text(), "kept");
}

} // namespace
