// Controls on a shown form: PM geometry, alignment, clicks, messages, freeing in handlers.
#include "platform/gui/TControl.h"
#include "platform/gui/TApplication.h"
#include "platform/gui/TForm.h"
#include "tests/Patience.h"
#include "tests/platform/gui/GuiTestDriver.h"

#include <QImage>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// A form that records its messages in a message table.
class TMessageForm : public TForm {
public:
    explicit TMessageForm(TComponent* AOwner) : TForm(AOwner) {
        // Ties message numbers to methods; a number with no entry, such as WM_USER + 200 in a test
        // below, is dropped without a log line.
        AddMessageMethod(WM_USER + 100, &TMessageForm::WMFirst);
        AddMessageMethod(WM_USER + 101, &TMessageForm::WMSecond);
    }
    void WMFirst(TMessage& Msg) { Log.push_back("100:" + std::to_string(Msg.Param1)); }
    void WMSecond(TMessage& /*Msg*/) { Log.push_back("101"); }
    std::vector<std::string> Log;
};

// Builds the application and a form of 200 by 100 but leaves showing it to the tests, as some
// depend on whether a control is added before or after that. App owns the form and the form owns
// the controls, so a test deletes something only when that is what it checks.
class ControlTest : public testing::Test {
protected:
    void SetUp() override {
        App = std::make_unique<TApplication>();
        Form = CreateComponent<TMessageForm>(App.get());
        Form->SetClientWidth(200);
        Form->SetClientHeight(100);
    }

    // The form owns the new control even when Parent is another control; Parent decides where it
    // is shown and whose lower left corner its bounds count from.
    TControl* AddControl(int Left, int Bottom, int Width, int Height, TControl* Parent = nullptr) {
        auto* control = CreateComponent<TControl>(Form);
        control->SetParent(Parent != nullptr ? Parent : Form);
        control->SetBounds(Left, Bottom, Width, Height);
        return control;
    }

    // Qt measures from the top edge, so tests expect y as parent height - Bottom - Height, for
    // example 100 - 5 - 20 = 75.
    static QRect Geometry(TControl* Control) { return Control->Widget()->geometry(); }

    std::unique_ptr<TApplication> App;
    TMessageForm* Form = nullptr;
};

TEST_F(ControlTest, LowerLeftControlStaysThereWhenTheFormGrows) {
    TControl* control = AddControl(5, 5, 50, 20);
    Form->Show();
    ASSERT_TRUE(control->HandleAllocated());
    EXPECT_EQ(Geometry(control), QRect(5, 100 - 5 - 20, 50, 20));

    Form->SetClientHeight(160);
    EXPECT_EQ(Geometry(control), QRect(5, 160 - 25, 50, 20));

    // Resizes the Qt window itself, as a user would, so the new size has to travel back from the
    // widget into the form and on to its children.
    Form->Widget()->resize(300, 220);
    App->ProcessMessages();
    EXPECT_EQ(Form->ClientHeight(), 220);
    EXPECT_EQ(Form->ClientWidth(), 300);
    EXPECT_EQ(Geometry(control), QRect(5, 220 - 25, 50, 20));
    EXPECT_EQ(control->Left(), 5);
    EXPECT_EQ(control->Bottom(), 5);
}

TEST_F(ControlTest, NestedControlCountsFromItsParentsLowerLeft) {
    TControl* panel = AddControl(10, 10, 100, 60);
    TControl* inner = AddControl(2, 3, 20, 10, panel);
    Form->Show();
    EXPECT_EQ(Geometry(inner), QRect(2, 60 - 3 - 10, 20, 10));
    panel->SetHeight(80);
    EXPECT_EQ(Geometry(inner), QRect(2, 80 - 3 - 10, 20, 10));
}

TEST_F(ControlTest, ControlGivenAParentWithAWindowGetsOneAtOnce) {
    Form->Show();
    TControl* control = AddControl(5, 5, 50, 20);
    ASSERT_TRUE(control->HandleAllocated());
    EXPECT_TRUE(control->Widget()->isVisible());
    EXPECT_EQ(Geometry(control), QRect(5, 75, 50, 20));
}

TEST_F(ControlTest, AlignTopBottomAndClientShareTheClientArea) {
    TControl* top = AddControl(0, 0, 10, 30);
    top->SetAlign(alTop);
    TControl* bottom = AddControl(0, 0, 10, 20);
    bottom->SetAlign(alBottom);
    TControl* client = AddControl(0, 0, 10, 10);
    client->SetAlign(alClient);
    Form->Show();

    EXPECT_EQ(Geometry(top), QRect(0, 0, 200, 30));
    EXPECT_EQ(Geometry(bottom), QRect(0, 80, 200, 20));
    // The client control gets what the others leave: it starts at 30 and is 100 - 30 - 20 = 50
    // high.
    EXPECT_EQ(Geometry(client), QRect(0, 30, 200, 50));
    EXPECT_EQ(bottom->Bottom(), 0);
    EXPECT_EQ(top->Bottom(), 70);

    Form->Widget()->resize(250, 150);
    App->ProcessMessages();
    EXPECT_EQ(Geometry(top), QRect(0, 0, 250, 30));
    EXPECT_EQ(Geometry(bottom), QRect(0, 130, 250, 20));
    EXPECT_EQ(Geometry(client), QRect(0, 30, 250, 100));

    // A hidden control gives up its share, so the client area grows by those 20 rows, from 100 to
    // 120.
    bottom->Hide();
    EXPECT_EQ(Geometry(client), QRect(0, 30, 250, 120));
}

TEST_F(ControlTest, ClickRunsOnClickWithTheControlAsSender) {
    TControl* control = AddControl(5, 5, 50, 20);
    TObject* sender = nullptr;
    control->OnClick = [&](TObject* Sender) { sender = Sender; };
    Form->Show();
    QTest::mouseClick(control->Widget(), Qt::LeftButton);
    EXPECT_EQ(sender, control);
}

TEST_F(ControlTest, MouseEventsArriveInPMCoordinates) {
    TControl* control = AddControl(5, 5, 50, 20);
    int x = -1;
    int y = -1;
    TMouseButton button = mbMiddle;
    control->OnMouseDown = [&](TObject*, TMouseButton Button, TShiftState, int X, int Y) {
        button = Button;
        x = X;
        y = Y;
    };
    Form->Show();
    QTest::mousePress(control->Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(3, 2));
    EXPECT_EQ(button, mbLeft);
    EXPECT_EQ(x, 3);
    // A height of 20 gives rows 0 to 19, so Qt row 2 from the top is PM row 17.
    EXPECT_EQ(y, 20 - 1 - 2);
}

TEST_F(ControlTest, PostedMessagesArriveInOrderAfterTheHandlerReturns) {
    TControl* control = AddControl(5, 5, 50, 20);
    control->OnClick = [&](TObject*) {
        // PostMsg only queues, so the handler's own log line comes first and the messages wait for
        // ProcessMessages.
        PostMsg(Form, WM_USER + 100, 7);
        PostMsg(Form, WM_USER + 101);
        PostMsg(Form, WM_USER + 100, 8);
        Form->Log.push_back("handler");
    };
    Form->Show();
    QTest::mouseClick(control->Widget(), Qt::LeftButton);
    EXPECT_EQ(Form->Log, (std::vector<std::string>{"handler"}));
    App->ProcessMessages();
    EXPECT_EQ(Form->Log, (std::vector<std::string>{"handler", "100:7", "101", "100:8"}));
}

TEST_F(ControlTest, MessageWithoutMethodAndMessageToFreedFormAreDropped) {
    PostMsg(Form, WM_USER + 200);
    // SendMsg runs the method before it returns, with no ProcessMessages needed.
    EXPECT_EQ(SendMsg(Form, WM_USER + 101), 0);
    EXPECT_EQ(Form->Log, (std::vector<std::string>{"101"}));
    // Queued for a form that is deleted before the queue is read. The log goes with the form, so
    // the check is that ProcessMessages drops the message and returns.
    PostMsg(Form, WM_USER + 100);
    delete Form;
    App->ProcessMessages();
}

TEST_F(ControlTest, FreeingAControlInsideItsOwnClickIsSafe) {
    TControl* control = AddControl(5, 5, 50, 20);
    bool after = false;
    // Deletes the control during its own click, so the code that called the handler must not touch
    // it afterwards; OnMouseUp is still expected to run for the same release.
    control->OnClick = [&](TObject* Sender) { delete Sender; };
    control->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { after = true; };
    Form->Show();
    QTest::mouseClick(control->Widget(), Qt::LeftButton);
    App->ProcessMessages();
    EXPECT_TRUE(after);
    EXPECT_EQ(Form->ControlCount(), 0u);
    EXPECT_EQ(Form->ComponentCount(), 0u);
}

TEST_F(ControlTest, FreeingAControlInsideItsOwnMouseDownIsSafe) {
    TControl* control = AddControl(5, 5, 50, 20);
    bool clicked = false;
    control->OnMouseDown = [&](TObject* Sender, TMouseButton, TShiftState, int, int) {
        delete Sender;
    };
    control->OnClick = [&](TObject*) { clicked = true; };
    Form->Show();
    QWidget* widget = control->Widget();
    QTest::mousePress(widget, Qt::LeftButton);
    App->ProcessMessages();
    EXPECT_FALSE(clicked);
    EXPECT_EQ(Form->ControlCount(), 0u);
}

TEST_F(ControlTest, FreeingTheFormFromAChildsClickIsSafe) {
    TControl* control = AddControl(5, 5, 50, 20);
    // Takes the clicked control away together with its form, while the control's handler is still
    // running; App must end with no components.
    control->OnClick = [&](TObject*) { delete Form; };
    Form->Show();
    QTest::mouseClick(control->Widget(), Qt::LeftButton);
    App->ProcessMessages();
    EXPECT_EQ(App->ComponentCount(), 0u);
}

TEST_F(ControlTest, FreeingAParentFreesItsChildren) {
    TControl* panel = AddControl(10, 10, 100, 60);
    AddControl(2, 3, 20, 10, panel);
    // Both controls belong to the form, not to the panel, so this count reaches 0 below only if
    // the panel frees its children too.
    EXPECT_EQ(Form->ComponentCount(), 2u);
    delete panel;
    EXPECT_EQ(Form->ComponentCount(), 0u);
    EXPECT_EQ(Form->ControlCount(), 0u);
}

TEST_F(ControlTest, ParentColorFollowsTheParent) {
    TControl* panel = AddControl(10, 10, 100, 60);
    panel->SetParentColor(true);
    Form->SetColor(clRed);
    EXPECT_EQ(panel->Color(), clRed);
    // A colour of its own ends the link to the parent, so the later green does not reach the
    // panel.
    panel->SetColor(clBlue);
    EXPECT_FALSE(panel->ParentColor());
    Form->SetColor(clGreen);
    EXPECT_EQ(panel->Color(), clBlue);
}

// A self-painted control: Redraw paints into the backing image, in PM coordinates.
class TBar : public TControl {
public:
    using TControl::TControl;
    int Redraws = 0;

protected:
    void Redraw(const TRect& Area) override {
        ++Redraws;
        // The base fills in the control's own colour and must come first, or it would cover the
        // red strip in rows 0 to 2.
        TControl::Redraw(Area);
        Canvas().Brush().SetColor(clRed);
        Canvas().FillRect(Rect(0, 0, Width() - 1, 2));
    }
};

TEST_F(ControlTest, SelfPaintedControlRedrawsMarkedAreasIntoItsBackingImage) {
    auto* bar = CreateComponent<TBar>(Form);
    bar->SetParent(Form);
    bar->SetBounds(0, 0, 20, 10);
    bar->SetColor(clWhite);
    // Asking for the image carries out the pending redraw, even with no window shown; asking again
    // with nothing marked does not redraw.
    const QImage& image = bar->BackingImage();
    EXPECT_EQ(bar->Redraws, 1);
    EXPECT_EQ(image.pixel(0, 9) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(image.pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu);

    bar->BackingImage();
    EXPECT_EQ(bar->Redraws, 1);
    // Draws straight into the backing image without a Redraw; PM row 6 is image row 3. The blue
    // lasts until the area is invalidated, when Redraw paints white over it.
    bar->Canvas().Brush().SetColor(clBlue);
    bar->Canvas().FillRect(Rect(5, 5, 6, 6));
    EXPECT_EQ(bar->BackingImage().pixel(5, 3) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(bar->Redraws, 1);

    bar->InvalidateRect(Rect(0, 0, 19, 9));
    EXPECT_EQ(bar->BackingImage().pixel(5, 3) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(bar->Redraws, 2);
}

// Captures the mouse on a press, as a slider does, and records every move it is given.
class TCapturer : public TBar {
public:
    using TBar::TBar;
    std::vector<TPoint> Moves;
    bool ReleasedWithCapture = false;

protected:
    void MouseDown(TMouseButton, TShiftState, int, int) override { SetMouseCapture(true); }
    void MouseMove(TShiftState, int X, int Y) override { Moves.push_back(TPoint{X, Y}); }
    void MouseUp(TMouseButton, TShiftState, int, int) override {
        // Read before the capture is let go, as afterwards it would be false in any case.
        ReleasedWithCapture = MouseCapture();
        SetMouseCapture(false);
    }
};

TEST_F(ControlTest, MouseCaptureHoldsFromPressToReleaseAlsoOutsideTheControl) {
    auto* capturer = CreateComponent<TCapturer>(Form);
    capturer->SetParent(Form);
    capturer->SetBounds(50, 30, 40, 20);
    Form->Show();

    PressMouse(capturer, 10, 10);
    EXPECT_TRUE(capturer->MouseCapture());
    // This point and the next lie outside the 40 by 20 control, yet they arrive, still counted
    // from its lower left corner, so values may be negative or beyond its size.
    MoveMouse(capturer, -30, 5);
    MoveMouse(capturer, 100, 70);
    ReleaseMouse(capturer, 120, -10);
    EXPECT_TRUE(capturer->ReleasedWithCapture);
    EXPECT_FALSE(capturer->MouseCapture());
    EXPECT_EQ(capturer->Moves, (std::vector<TPoint>{{-30, 5}, {100, 70}}));
}

TEST_F(ControlTest, CapturedControlGetsMovesWithNoButtonPressedUntilItReleases) {
    auto* capturer = CreateComponent<TCapturer>(Form);
    capturer->SetParent(Form);
    capturer->SetBounds(50, 30, 40, 20);
    capturer->SetMouseCapture(true);
    EXPECT_FALSE(capturer->MouseCapture()) << "no shown window to capture with";

    Form->Show();
    capturer->SetMouseCapture(true);
    ASSERT_TRUE(capturer->MouseCapture());
    App->ProcessMessages();
    // Drops moves that showing the form may have caused, so that only the one sent next is looked
    // at.
    capturer->Moves.clear();
    QTest::mouseMove(Form->Widget(), QPoint(5, 5));
    ASSERT_FALSE(capturer->Moves.empty());
    // In Qt terms the control starts at (50, 50) in the form, so (5, 5) is 45 to the left and 45
    // above it. In PM coordinates that is x = -45 and y = 19 + 45 = 64.
    EXPECT_EQ(capturer->Moves.back(), (TPoint{5 - 50, (20 - 1) - (5 - (100 - 30 - 20))}));

    capturer->SetMouseCapture(false);
    capturer->Moves.clear();
    QTest::mouseMove(Form->Widget(), QPoint(7, 7));
    EXPECT_TRUE(capturer->Moves.empty());

    capturer->SetMouseCapture(true);
    Form->Hide();
    EXPECT_FALSE(capturer->MouseCapture()) << "a hidden window holds no capture";
    Form->Show();
    capturer->SetMouseCapture(true);
    // The capture depends on the widget, so it must end when the widget is destroyed, just as when
    // it is hidden.
    capturer->DestroyHandle();
    EXPECT_FALSE(capturer->MouseCapture());
}

TEST_F(ControlTest, DrawingOutsideAPaintRequestReachesTheScreenWithTheNextEvents) {
    auto* bar = CreateComponent<TBar>(Form);
    bar->SetParent(Form);
    bar->SetBounds(10, 10, 20, 10);
    bar->SetColor(clWhite);
    Form->Show();
    App->ProcessMessages();
    EXPECT_EQ(ScreenImageOf(bar).Pixel(5, 5).Color, clWhite);

    // Inverting turns the white row black whatever the pen's colour. The line is drawn outside
    // Redraw, so the drawing itself must lead to a screen update; row 5 stays white as a check.
    bar->Canvas().Pen().SetMode(pmNot);
    bar->Canvas().MoveTo(0, 4);
    bar->Canvas().LineTo(19, 4);
    App->ProcessMessages();
    const TPixelImage shown = ScreenImageOf(bar);
    EXPECT_EQ(PixelAt(shown, 5, 4), clBlack);
    EXPECT_EQ(PixelAt(shown, 5, 5), clWhite);
}

// Counts the paint requests its widget gets.
class TPaintCounter : public QObject {
public:
    int Paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* Event) override {
        if (Event->type() == QEvent::Paint)
            ++Paints;
        // Lets the event go on to the widget; true would swallow it and the control would not be
        // painted.
        return false;
    }
};

TEST_F(ControlTest, ShownSelfPaintedControlIsNotPaintedAgainWhileNothingChanges) {
    auto* bar = CreateComponent<TBar>(Form);
    bar->SetParent(Form);
    bar->SetBounds(10, 10, 20, 10);
    // Creates the widget before the form is shown, so the filter is in place for the first paint.
    bar->HandleNeeded();
    TPaintCounter counter;
    bar->Widget()->installEventFilter(&counter);
    Form->Show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return counter.Paints > 0; }, PatienceMs));
    App->ProcessMessages();
    counter.Paints = 0;
    bar->Invalidate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return counter.Paints > 0; }, PatienceMs));
    // Keeps events running for about 100 ms; a paint that asked for another one would push the
    // count above 1.
    for (int i = 0; i < 5; ++i) {
        QTest::qWait(20);
        App->ProcessMessages();
    }
    EXPECT_EQ(counter.Paints, 1);
    // One redraw for the first showing and one for Invalidate.
    EXPECT_EQ(bar->Redraws, 2);
}

} // namespace

namespace {

TEST_F(ControlTest, MovingAControlKeepsItsWidgetOnlyUnderAParentWithAWindow) {
    TControl* control = AddControl(5, 5, 50, 20);
    Form->Show();
    ASSERT_TRUE(control->HandleAllocated());
    auto* other = CreateComponent<TForm>(App.get());
    // The new parent has no window yet, so the control gives up its widget and gets one again when
    // that form is shown.
    control->SetParent(other);
    EXPECT_FALSE(control->HandleAllocated());
    other->Show();
    ASSERT_TRUE(control->HandleAllocated());
    EXPECT_EQ(control->Widget()->window(), other->Widget());
    QWidget* widget = control->Widget();
    // Both parents have windows now, so the same QWidget moves across and pointers to it stay
    // good; its place is worked out again from the bounds, 100 - 5 - 20 = 75.
    control->SetParent(Form);
    EXPECT_EQ(control->Widget(), widget);
    EXPECT_EQ(widget->window(), Form->Widget());
    EXPECT_EQ(widget->geometry(), QRect(5, 75, 50, 20));
    control->SetParent(nullptr);
    EXPECT_FALSE(control->HandleAllocated());
    EXPECT_EQ(Form->ControlCount(), 0u);
}

} // namespace

namespace {

TEST_F(ControlTest, HandlerThatFreesItsControlAndProcessesMessagesIsSafe) {
    TControl* control = AddControl(5, 5, 50, 20);
    control->OnClick = [&](TObject* Sender) {
        delete Sender;
        // Runs the event loop while the click on the deleted control is still being handled, so a
        // deletion put off until events are processed must not remove what that click still uses.
        App->ProcessMessages();
    };
    Form->Show();
    QTest::mouseClick(control->Widget(), Qt::LeftButton);
    App->ProcessMessages();
    EXPECT_EQ(Form->ControlCount(), 0u);
}

} // namespace
