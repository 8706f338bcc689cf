// Radio buttons: one ticked among the buttons of a parent, by the user or the program.
#include "platform/gui/TRadioButton.h"

#include "platform/gui/TApplication.h"
#include "platform/gui/TForm.h"
#include "platform/gui/TGroupBox.h"

#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Checks that ticking a radio button, through SetChecked or a mouse click, unticks the other
// button on the same parent and leaves one on another parent alone. SetUp builds a new
// application, a form and three buttons for each test: two on the form and one inside a group box.
// The buttons share one click counter, which tells how often OnClick ran but not for which button.
class RadioButtonTest : public testing::Test {
protected:
    void SetUp() override {
        App = std::make_unique<TApplication>();
        Form = CreateComponent<TForm>(App.get());
        Form->SetClientWidth(300);
        Form->SetClientHeight(200);
        All = Make(Form, 10);
        Selection = Make(Form, 40);
        Group = CreateComponent<TGroupBox>(Form);
        Group->SetParent(Form);
        Group->SetBounds(150, 10, 140, 100);
        Inner = Make(Group, 10);
        Form->Show();
    }

    TRadioButton* Make(TControl* Parent, int Bottom) {
        auto* Button = CreateComponent<TRadioButton>(Form);
        Button->SetParent(Parent);
        Button->SetBounds(10, Bottom, 100, 20);
        Button->OnClick = [this](TObject*) { ++Clicks; };
        return Button;
    }

    std::unique_ptr<TApplication> App;
    TForm* Form = nullptr;
    TRadioButton* All = nullptr;
    TRadioButton* Selection = nullptr;
    TGroupBox* Group = nullptr;
    TRadioButton* Inner = nullptr;
    int Clicks = 0;
};

TEST_F(RadioButtonTest, TickingOneByTheProgramUnticksItsSiblingsOnly) {
    // Inner is ticked first, so that both later ticks on the form get the chance to untick it.
    Inner->SetChecked(true);
    All->SetChecked(true);
    Selection->SetChecked(true);
    EXPECT_FALSE(All->Checked());
    EXPECT_TRUE(Selection->Checked());
    EXPECT_TRUE(Inner->Checked());
    EXPECT_FALSE(qobject_cast<QRadioButton*>(All->Widget())->isChecked());
    // Three SetChecked calls leave the counter at 0: a change by the program does not run OnClick.
    EXPECT_EQ(Clicks, 0);
}

TEST_F(RadioButtonTest, AClickTicksTheButtonRunsOnClickAndKeepsItTicked) {
    All->SetChecked(true);
    QTest::mouseClick(Selection->Widget(), Qt::LeftButton, {}, QPoint(8, 10));
    // The second click lands on a button that is already ticked. It stays ticked, yet OnClick runs
    // again, hence the count of 2.
    QTest::mouseClick(Selection->Widget(), Qt::LeftButton, {}, QPoint(8, 10));
    EXPECT_TRUE(Selection->Checked());
    EXPECT_FALSE(All->Checked());
    EXPECT_EQ(Clicks, 2);
}

TEST_F(RadioButtonTest, AllMayBeUntickedByTheProgram) {
    All->SetChecked(true);
    // Qt refuses to untick the ticked button of an exclusive set through setChecked(false), so the
    // widget is checked below as well as the component.
    All->SetChecked(false);
    EXPECT_FALSE(All->Checked());
    EXPECT_FALSE(Selection->Checked());
    EXPECT_FALSE(qobject_cast<QRadioButton*>(All->Widget())->isChecked());
}

} // namespace
