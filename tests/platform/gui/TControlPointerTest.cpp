// The pointer over controls: moves without a button, the control under it, hints while
// hovering, the pointer shape, and the order of siblings.
#include "platform/gui/TApplication.h"
#include "platform/gui/TControl.h"
#include "platform/gui/TForm.h"
#include "platform/gui/TScreen.h"

#include <QCursor>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// Moves the pointer over two controls lying side by side on a shown form and checks what the
// controls, the screen and the application make of it. Hover sets the cursor position and also
// sends the widget a move event, so code that asks for the position and code that waits for events
// both see the pointer. Hover takes Qt coordinates, with rows from the top, while bounds and
// handlers count from the bottom.
class ControlPointerTest : public testing::Test {
protected:
    void SetUp() override {
        TheScreen = std::make_unique<TScreen>();
        App = std::make_unique<TApplication>();
        Form = CreateComponent<TForm>(App.get());
        Form->SetClientWidth(200);
        Form->SetClientHeight(100);
        Left = AddControl(0, 0);
        Right = AddControl(100, 0);
        Form->Show();
        App->ProcessMessages();
    }

    TControl* AddControl(int X, int Y) {
        auto* control = CreateComponent<TControl>(Form);
        control->SetParent(Form);
        control->SetBounds(X, Y, 100, 100);
        return control;
    }

    // Moves the pointer to (X, Y) of Control (Qt coordinates), as the window system does.
    static void Hover(TControl* Control, QPoint At) {
        QCursor::setPos(Control->Widget()->mapToGlobal(At));
        QTest::mouseMove(Control->Widget(), At);
    }

    std::unique_ptr<TScreen> TheScreen;
    std::unique_ptr<TApplication> App;
    TForm* Form = nullptr;
    TControl* Left = nullptr;
    TControl* Right = nullptr;
};

TEST_F(ControlPointerTest, MovesWithoutAButtonReachTheControl) {
    std::vector<int> Moves;
    Left->OnMouseMove = [&](TObject*, TShiftState Shift, int X, int Y) {
        EXPECT_FALSE(Shift.Contains(ssLeft));
        Moves.push_back(X);
        Moves.push_back(Y);
    };
    Hover(Left, QPoint(10, 20));
    // Qt row 20 of a control 100 high is PM row 79.
    EXPECT_EQ(Moves, (std::vector<int>{10, 100 - 1 - 20}));
}

TEST_F(ControlPointerTest, TheScreenKnowsTheControlUnderThePointer) {
    Hover(Right, QPoint(50, 50));
    EXPECT_EQ(Screen->GetControlFromPoint(Screen->CursorPos()), Right);
    Hover(Left, QPoint(50, 50));
    EXPECT_EQ(Screen->GetControlFromPoint(Screen->CursorPos()), Left);
}

TEST_F(ControlPointerTest, AHintChangedWhileHoveringShowsAtOnce) {
    App->SetShowHint(true);
    Left->SetShowHint(true);
    Left->SetHint("first");
    Right->SetHint("elsewhere");
    Hover(Left, QPoint(10, 10));
    EXPECT_EQ(App->Hint(), "first");
    Left->SetHint("second");
    EXPECT_EQ(App->Hint(), "second");
    EXPECT_EQ(Left->Widget()->toolTip().toStdString(), "second");
    // The pointer is over Left, so the application's hint stays; Right follows the form, which
    // shows no hints, and so gets no tool tip either.
    Right->SetHint("still elsewhere");
    EXPECT_EQ(App->Hint(), "second");
    EXPECT_TRUE(Right->Widget()->toolTip().isEmpty());
}

TEST_F(ControlPointerTest, ShowHintFollowsTheParentUntilSet) {
    EXPECT_TRUE(Left->ParentShowHint());
    EXPECT_FALSE(Left->ShowHint());
    Form->SetShowHint(true);
    EXPECT_TRUE(Left->ShowHint());
    // Setting a value, even false, cuts the link: the form still says true, but the control now
    // answers for itself.
    Left->SetShowHint(false);
    EXPECT_FALSE(Left->ParentShowHint());
    EXPECT_FALSE(Left->ShowHint());
}

TEST_F(ControlPointerTest, SendToBackPutsTheControlFirstAndBelow) {
    // Right now covers columns 50 to 149 and overlaps Left from 50 to 99. Column 75 lies in both,
    // so finding Left there shows that Right went below it.
    Right->SetBounds(50, 0, 100, 100);
    Right->SendToBack();
    EXPECT_EQ(Form->Controls(0), Right);
    Hover(Left, QPoint(75, 50));
    EXPECT_EQ(Screen->GetControlFromPoint(Screen->CursorPos()), Left);
}

TEST_F(ControlPointerTest, TheCursorShowsOverTheControlAndDefaultLeavesItsOwn) {
    Left->SetCursor(crHSplit);
    EXPECT_EQ(Left->Widget()->cursor().shape(), Qt::SplitHCursor);
    Left->SetCursor(crDefault);
    // The default takes the widget's own cursor away instead of setting an arrow, so Qt shows the
    // one of its parent.
    EXPECT_FALSE(Left->Widget()->testAttribute(Qt::WA_SetCursor));
}

} // namespace
