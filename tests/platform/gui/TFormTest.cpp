// Forms: the order of their events, modal showing with and without the hook, closing from
// the frame, Enter and Esc, dialogs, placement and the exception report.
#include "platform/gui/TForm.h"
#include "TestClasses.h"
#include "platform/gui/ExceptionDialog.h"
#include "platform/gui/IconResources.h"
#include "platform/gui/ModalHook.h"
#include "platform/gui/TApplication.h"
#include "platform/gui/TDialog.h"
#include "tests/Patience.h"

#include <QApplication>
#include <QBuffer>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// Installs a modal hook for one test and removes it after.
class ScopedHook {
public:
    // SetModalHook hands back the hook it replaces, and the destructor reinstates that one. Two of
    // these in one scope unwind in reverse order, so the first hook in place returns at the end.
    explicit ScopedHook(TModalHook Hook) : FOld(SetModalHook(std::move(Hook))) {}
    ~ScopedHook() { SetModalHook(FOld); }

private:
    TModalHook FOld;
};

// Fixture whose dialog writes the names of its events to Log, so that one comparison checks both
// their order and how often each ran. A test that needs other behaviour replaces single handlers,
// and their entries then stay out of Log.
class FormTest : public testing::Test {
protected:
    void SetUp() override {
        App = std::make_unique<TApplication>();
        Form = CreateComponent<TDialog>(App.get());
        Form->SetClientWidth(200);
        Form->SetClientHeight(100);
        Form->OnSetupShow = [this](TObject*) { Log.push_back("SetupShow"); };
        Form->OnShow = [this](TObject*) { Log.push_back("Show"); };
        Form->OnCloseQuery = [this](TObject*, bool& CanClose) {
            Log.push_back("CloseQuery");
            CanClose = AllowClose;
        };
        Form->OnClose = [this](TObject*, TCloseAction&) { Log.push_back("Close"); };
    }

    // The form is both owner and parent of the button. A click passes Result on to the form, which
    // ends a modal showing when the command is one like cmOK or cmYes.
    TTestButton* AddButton(TCommand Result) {
        auto* button = CreateComponent<TTestButton>(Form);
        button->SetParent(Form);
        button->SetBounds(5, 5, 60, 25);
        button->SetModalResult(Result);
        return button;
    }

    std::unique_ptr<TApplication> App;
    TDialog* Form = nullptr;
    std::vector<std::string> Log;
    bool AllowClose = true;
};

using Strings = std::vector<std::string>;

// SetupShow belongs to the first showing of a window and Show to each change from hidden to
// visible. Hide keeps the handle, so the second showing logs only Show, and the repeated Show call
// on a visible form logs nothing.
TEST_F(FormTest, ShowHideShowAndCloseRunTheirEventsInOrder) {
    Form->Show();
    EXPECT_TRUE(Form->Widget()->isVisible());
    Form->Hide();
    EXPECT_TRUE(Form->HandleAllocated());
    Form->Show();
    Form->Show();
    Form->Close();
    EXPECT_EQ(Log, (Strings{"SetupShow", "Show", "Show", "CloseQuery", "Close"}));
    EXPECT_FALSE(Form->Widget()->isVisible());
}

TEST_F(FormTest, RefusedCloseQueryKeepsTheFormOpen) {
    AllowClose = false;
    Form->Show();
    // Closing the Qt widget stands for the user closing the frame. It has to ask CloseQuery just
    // as Close does, and the refusal must stop both the Close event and the hiding.
    Form->Widget()->close();
    EXPECT_EQ(Log, (Strings{"SetupShow", "Show", "CloseQuery"}));
    EXPECT_TRUE(Form->Widget()->isVisible());
}

// A destroyed handle makes the next showing a first one again, so the whole pair of events is
// repeated although the form object is the same.
TEST_F(FormTest, OnSetupShowRunsAgainAfterTheWindowWasDestroyed) {
    Form->Show();
    Form->DestroyHandle();
    EXPECT_FALSE(Form->HandleAllocated());
    Form->Show();
    EXPECT_EQ(Log, (Strings{"SetupShow", "Show", "SetupShow", "Show"}));
}

TEST_F(FormTest, ModalShowingUnderTheHookReturnsTheHooksResult) {
    TComponent* asked = nullptr;
    bool shownDuringHook = false;
    // With a hook installed, ShowModal shows the form, calls the hook with it and takes the
    // returned command as the result. The form is hidden again by the time ShowModal returns, so
    // its visibility has to be noted inside the hook.
    ScopedHook hook([&](TComponent* Modal) {
        asked = Modal;
        shownDuringHook = Form->Widget()->isVisible();
        return TCommand(0x1234);
    });
    EXPECT_EQ(Form->ShowModal(), 0x1234);
    EXPECT_EQ(asked, Form);
    EXPECT_TRUE(shownDuringHook);
    EXPECT_FALSE(Form->Widget()->isVisible());
    EXPECT_EQ(Form->ModalResult(), 0x1234);
}

TEST_F(FormTest, HookThatPressesAButtonGivesTheButtonsResult) {
    TTestButton* yes = AddButton(cmYes);
    ScopedHook hook([&](TComponent*) {
        QTest::mouseClick(yes->Widget(), Qt::LeftButton);
        // cmNull means the hook has no result of its own, so the one stored by the click stands
        // and ShowModal returns cmYes.
        return cmNull;
    });
    EXPECT_EQ(Form->ShowModal(), cmYes);
}

TEST_F(FormTest, HookThatClosesTheFrameGivesCancel) {
    ScopedHook hook([&](TComponent*) {
        Form->Widget()->close();
        return cmNull;
    });
    EXPECT_EQ(Form->ShowModal(), cmCancel);
    EXPECT_EQ(Log, (Strings{"SetupShow", "Show", "CloseQuery", "Close"}));
}

TEST_F(FormTest, RealModalLoopEndsWithTheButtonsResult) {
    TTestButton* ok = AddButton(cmOK);
    // The timer fires only when events are processed, which here is inside ShowModal. It must be
    // set beforehand, because ShowModal blocks until something ends its loop.
    QTimer::singleShot(0, [&]() { QTest::mouseClick(ok->Widget(), Qt::LeftButton); });
    EXPECT_EQ(Form->ShowModal(), cmOK);
    EXPECT_FALSE(Form->Widget()->isVisible());
}

TEST_F(FormTest, RealModalLoopClosedFromTheFrameGivesCancel) {
    QTimer::singleShot(0, [&]() { Form->Widget()->close(); });
    EXPECT_EQ(Form->ShowModal(), 0x8033);
}

TEST_F(FormTest, RealModalLoopCentresAScreenCentredFormOnItsFirstShowing) {
    Form->SetPosition(poScreenCenter);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    int left = -1;
    int bottom = -1;
    // The place is read while the form is on the screen and before the close that ends the loop,
    // so it is the place of the first showing.
    QTimer::singleShot(0, [&]() {
        left = Form->Left();
        bottom = Form->Bottom();
        Form->Widget()->close();
    });
    Form->ShowModal();
    EXPECT_EQ(left, (screen.width() - Form->Width()) / 2);
    // Bottom counts upwards from the lower screen edge, so centring halves the leftover height
    // just as it does for Left. A form 100 high on a screen 800 high gets (800 - 100) / 2 = 350.
    EXPECT_EQ(bottom, (screen.height() - Form->Height()) / 2);
}

TEST_F(FormTest, HelpCommandShowsTheHelpContextAndKeepsTheFormOpen) {
    Form->SetHelpContext(10);
    int panel = -1;
    App->OnHelp = [&](TObject*, int Panel) { panel = Panel; };
    TTestButton* help = AddButton(cmHelp);
    ScopedHook hook([&](TComponent*) {
        QTest::mouseClick(help->Widget(), Qt::LeftButton);
        return cmNull;
    });
    // The help command reaches OnHelp but is not kept as a modal result. Had it been stored,
    // ShowModal would return it here instead of the hook's cmNull.
    EXPECT_EQ(Form->ShowModal(), cmNull);
    EXPECT_EQ(panel, 10);
}

TEST_F(FormTest, F1ShowsTheHelpContextOrTheContents) {
    std::vector<int> panels;
    App->OnHelp = [&](TObject*, int Panel) { panels.push_back(Panel); };
    // Each showing sends both key combinations, four presses in all, while the expected vector
    // allows just two help calls: 5 and then 0. An extra call for any press would fail the
    // comparison.
    ScopedHook hook([&](TComponent*) {
        QTest::keyClick(Form->Widget(), Qt::Key_F1);
        QTest::keyClick(Form->Widget(), Qt::Key_F1, Qt::ShiftModifier);
        return cmCancel;
    });
    Form->SetHelpContext(5);
    Form->ShowModal();
    Form->SetHelpContext(0);
    Form->ShowModal();
    EXPECT_EQ(panels, (std::vector<int>{5, 0}));
}

TEST_F(FormTest, EnterPressesTheDefaultButtonAndEscTheCancelButton) {
    TTestButton* ok = AddButton(cmOK);
    TTestButton* cancel = AddButton(cmCancel);
    Form->SetDefaultButton(ok);
    Form->SetCancelButton(cancel);
    ScopedHook enter([&](TComponent*) {
        // The key goes to the form's window and not to a button, so the form itself has to find
        // its default button and press it.
        QTest::keyClick(Form->Widget(), Qt::Key_Return);
        return cmNull;
    });
    EXPECT_EQ(Form->ShowModal(), cmOK);
    // Replaces the hook above while that one is still in scope; the second ShowModal therefore
    // sees only the Esc key.
    ScopedHook esc([&](TComponent*) {
        QTest::keyClick(Form->Widget(), Qt::Key_Escape);
        return cmNull;
    });
    EXPECT_EQ(Form->ShowModal(), cmCancel);
    // Deleting the button must clear the form's reference to it, or a later Esc would reach a
    // destroyed object.
    delete cancel;
    EXPECT_EQ(Form->CancelButton(), nullptr);
}

// Execute destroys the window after each run. The second run therefore builds a new one and logs
// SetupShow again, unlike a form that was merely hidden.
TEST_F(FormTest, ExecuteIsTrueForOKAndDestroysTheWindow) {
    ScopedHook hook([](TComponent*) { return cmOK; });
    EXPECT_TRUE(Form->Execute());
    EXPECT_FALSE(Form->HandleAllocated());
    EXPECT_TRUE(Form->Execute());
    EXPECT_EQ(Log, (Strings{"SetupShow", "Show", "SetupShow", "Show"}));
}

TEST_F(FormTest, DialogIsCentredOnTheScreen) {
    ScopedHook hook([](TComponent*) { return cmCancel; });
    EXPECT_FALSE(Form->Execute());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The tolerance of 1 covers halves lost in integer division. A form 101 wide on a screen 800
    // wide starts at 349, and 349 + 50 is 399, not 400. The position is still readable although
    // Execute has destroyed the window.
    EXPECT_NEAR(Form->Left() + Form->Width() / 2, screen.width() / 2, 1);
    EXPECT_NEAR(Form->Bottom() + Form->Height() / 2, screen.height() / 2, 1);
}

TEST_F(FormTest, DialogShownInItsOwnLoopIsCentredAndModal) {
    bool modal = false;
    QTimer::singleShot(0, [this, &modal]() {
        modal = Form->Widget()->isModal();
        // Setting the modal result is enough to end the loop; no button or close event is needed.
        Form->SetModalResult(cmOK);
    });
    EXPECT_EQ(Form->ShowModal(), cmOK);
    EXPECT_TRUE(modal);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_NEAR(Form->Left() + Form->Width() / 2, screen.width() / 2, 1);
    EXPECT_NEAR(Form->Bottom() + Form->Height() / 2, screen.height() / 2, 1);
}

TEST_F(FormTest, FocusActivatesAShownFormAndShowsNoHiddenOne) {
    auto* other = CreateComponent<TForm>(App.get());
    other->SetBounds(30, 40, 300, 200);
    Form->SetFocus();
    // Focusing a form that was never shown may create its window but must not make it visible.
    EXPECT_FALSE(Form->HandleAllocated() && Form->Widget()->isVisible());
    Form->Show();
    other->Show();
    QApplication::processEvents();
    // The other form has to be active first, or the next check would pass without SetFocus having
    // done anything. Activation arrives from the window system some time after the call, hence the
    // waiting.
    ASSERT_TRUE(QTest::qWaitForWindowActive(other->Widget(), PatienceMs));
    Form->SetFocus();
    EXPECT_TRUE(QTest::qWaitForWindowActive(Form->Widget(), PatienceMs));
    other->SetFocus();
    EXPECT_TRUE(QTest::qWaitForWindowActive(other->Widget(), PatienceMs));
}

TEST_F(FormTest, PlacementIsInPMScreenCoordinates) {
    auto* form = CreateComponent<TForm>(App.get());
    form->SetBounds(30, 40, 300, 200);
    auto* child = CreateComponent<TTestButton>(form);
    child->SetParent(form);
    child->SetBounds(5, 5, 60, 20);
    form->Show();
    EXPECT_EQ(form->ClientHeight(), form->ClientWidget()->height());
    // Positions count upwards from the parent's lower edge and Qt's count down from the top. A
    // child at 5 with height 20 has its top 25 above the client's lower edge, so in a client area
    // 170 high its Qt y is 145.
    EXPECT_EQ(child->Widget()->geometry(), QRect(5, form->ClientHeight() - 25, 60, 20));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect frame = form->Widget()->frameGeometry();
    EXPECT_EQ(frame.x(), 30);
    // The same conversion on the screen, applied to the window with its frame: the lower edge of
    // the frame lies 40 above the lower screen edge. Width and Height also include the frame.
    EXPECT_EQ(frame.y() + frame.height(), screen.height() - 40);
    EXPECT_EQ(form->Width(), 300);
    EXPECT_EQ(form->Height(), 200);
}

TEST_F(FormTest, RestoreRectangleOfAMaximisedForm) {
    auto* form = CreateComponent<TForm>(App.get());
    form->SetBounds(30, 40, 300, 200);
    form->SetWindowState(wsMaximized);
    form->Show();
    EXPECT_EQ(form->WindowState(), wsMaximized);
    int x = 0, y = 0, w = 0, h = 0;
    // While the form is maximised, the restore rectangle still holds the bounds set before the
    // maximising and not those that fill the screen.
    form->GetRestoreBounds(x, y, w, h);
    EXPECT_EQ((std::vector<int>{x, y, w, h}), (std::vector<int>{30, 40, 300, 200}));

    // Changes just the remembered rectangle, and the form stays maximised. The new numbers become
    // its real bounds only when it goes back to normal below.
    form->SetRestoreBounds(50, 60, 250, 150);
    form->GetRestoreBounds(x, y, w, h);
    EXPECT_EQ((std::vector<int>{x, y, w, h}), (std::vector<int>{50, 60, 250, 150}));
    form->SetWindowState(wsNormal);
    // The window system may change the state after the call has returned. Waiting for the state
    // and then processing messages lets the final geometry arrive before it is compared.
    EXPECT_TRUE(QTest::qWaitFor([&]() { return form->WindowState() == wsNormal; }, PatienceMs));
    App->ProcessMessages();
    EXPECT_EQ((std::vector<int>{form->Left(), form->Bottom(), form->Width(), form->Height()}),
              (std::vector<int>{50, 60, 250, 150}));
}

TEST_F(FormTest, MaximisedByTheDesktopTheFormKeepsTheRectangleItReturnsTo) {
    auto* form = CreateComponent<TForm>(App.get());
    form->SetBounds(30, 40, 300, 200);
    form->Show();
    App->ProcessMessages();
    // Goes through Qt and not through SetWindowState, so the form learns of the change only from
    // window events. It must keep the earlier rectangle even if the new geometry is reported along
    // with the new state.
    form->Widget()->showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&]() { return form->WindowState() == wsMaximized; }, PatienceMs));
    App->ProcessMessages();
    int x = 0, y = 0, w = 0, h = 0;
    form->GetRestoreBounds(x, y, w, h);
    EXPECT_EQ((std::vector<int>{x, y, w, h}), (std::vector<int>{30, 40, 300, 200}));

    form->Widget()->showNormal();
    ASSERT_TRUE(QTest::qWaitFor([&]() { return form->WindowState() == wsNormal; }, PatienceMs));
    App->ProcessMessages();
    EXPECT_EQ((std::vector<int>{form->Left(), form->Bottom(), form->Width(), form->Height()}),
              (std::vector<int>{30, 40, 300, 200}));
}

TEST_F(FormTest, FormsSetUpAfterTheIconResourceIsChosenTakeItsIconInEverySize) {
    for (const int size : {16, 32}) {
        QImage image(size, size, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        // Both images are registered under number 7 and add up: the second size must not replace
        // the first.
        RegisterIconResource(7, std::string_view(png.constData(), png.size()));
    }
    EXPECT_TRUE(IconResourceExists(7));
    EXPECT_FALSE(IconResourceExists(8));
    Form->Show();
    EXPECT_TRUE(Form->Widget()->windowIcon().isNull()) << "no icon resource chosen yet";
    Form->Hide();
    // The choice is read when a window is set up. Form had its window before this line and so had
    // no icon, while the form made next takes number 7.
    SetFormIconResource(7);
    auto* other = CreateComponent<TForm>(App.get());
    other->Show();
    // Takes back the setting, which is global and would otherwise reach later tests. The checks
    // after it also show that a window keeps the icon it was given.
    SetFormIconResource(0);
    const QList<QSize> sizes = other->Widget()->windowIcon().availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
    EXPECT_TRUE(sizes.contains(QSize(32, 32)));
}

TEST_F(FormTest, ModelessFormStaysAboveItsOwnerFrame) {
    auto* owner = CreateComponent<TForm>(App.get());
    // The owner is shown first so that it has a native window, which the form's window can then
    // name as its transient parent.
    owner->Show();
    Form->SetOwnerFrame(owner);
    Form->Show();
    ASSERT_NE(Form->Widget()->windowHandle(), nullptr);
    EXPECT_EQ(Form->Widget()->windowHandle()->transientParent(), owner->Widget()->windowHandle());
    // X11 window managers keep only dialogs above the window they are transient for.
    EXPECT_EQ(Form->Widget()->windowHandle()->type(), Qt::Dialog);
}

TEST_F(FormTest, ButtonResultOnAModelessFormKeepsItOpen) {
    TTestButton* ok = AddButton(cmOK);
    Form->Show();
    QTest::mouseClick(ok->Widget(), Qt::LeftButton);
    // Without a modal showing, the button's result has nothing to end, so the form stays up.
    EXPECT_TRUE(Form->Widget()->isVisible());
}

TEST_F(FormTest, CloseWithCaFreeFreesTheFormLater) {
    Form->OnClose = [](TObject*, TCloseAction& Action) { Action = caFree; };
    Form->Show();
    Form->Widget()->close();
    // The form is still among the application's components right after closing. It is freed when
    // messages are processed, so its close handling can finish on a live object; after that, Form
    // must not be used.
    EXPECT_EQ(App->ComponentCount(), 1u);
    App->ProcessMessages();
    EXPECT_EQ(App->ComponentCount(), 0u);
}

TEST_F(FormTest, ExceptionInAHandlerIsReportedInAModalBoxAndTheLoopGoesOn) {
    TTestButton* button = AddButton(cmNull);
    button->OnClick = [](TObject*) { throw Exception("Something failed"); };
    std::string reported;
    // The report is itself shown modally and so arrives at the hook, which picks it out by type
    // and returns a command in place of a user's answer.
    ScopedHook hook([&](TComponent* Modal) {
        if (auto* box = dynamic_cast<TExceptionDialog*>(Modal))
            reported = box->Message();
        return cmOK;
    });
    Form->Show();
    QTest::mouseClick(button->Widget(), Qt::LeftButton);
    EXPECT_EQ(reported, "Something failed");
    // Emptied so that the second click has to produce a report of its own; the old text would
    // otherwise satisfy the check.
    reported.clear();
    QTest::mouseClick(button->Widget(), Qt::LeftButton);
    EXPECT_EQ(reported, "Something failed");
}

TEST_F(FormTest, ExceptionBoxClosesWithEnterOrEscape) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        SCOPED_TRACE(key);
        // Made without an owning component, so the unique_ptr is the sole owner and frees the box
        // after each key.
        auto box = std::unique_ptr<TExceptionDialog>(CreateComponent<TExceptionDialog>(nullptr));
        box->SetMessage("Something failed");
        QTimer::singleShot(0, [&]() {
            // Keys are sent to the widget that has the focus, as a real keyboard would do, and to
            // the box itself when none has it.
            QWidget* focus = box->Widget()->focusWidget();
            QTest::keyClick(focus != nullptr ? focus : box->Widget(), key);
        });
        // Closes a box that the key left open, so a failing run ends.
        QTimer::singleShot(2000, [&]() { box->SetModalResult(cmCancel); });
        // Escape also gives cmOK, since the box merely informs. The cmCancel of the timer above
        // thus marks a key that failed.
        EXPECT_EQ(box->ShowModal(), cmOK);
    }
}

TEST_F(FormTest, RunCreatesAutoFormsInOrderAndEndsWhenTheMainFormCloses) {
    TTestForm* main = nullptr;
    TDialog* first = nullptr;
    TDialog* second = nullptr;
    RegisterTestClasses();
    App->CreateForm(main);
    RegisterAutoForm(first);
    // This form exists already when Run handles the list, so no second one is made. That is why
    // the count below is 4 and not 5.
    RegisterAutoForm(main);
    RegisterAutoForm(second);
    bool shownInLoop = false;
    main->OnShow = [&](TObject*) {
        // Puts the closing off until the loop is running. Closing directly in OnShow would not
        // show that Run had entered its loop.
        QTimer::singleShot(0, [&]() {
            shownInLoop = true;
            main->Close();
        });
    };
    App->Run();
    EXPECT_TRUE(shownInLoop);
    EXPECT_TRUE(App->Terminated());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(App->MainForm(), main);
    // Form (made in SetUp), the main form, then the automatic forms in order.
    ASSERT_EQ(App->ComponentCount(), 4u);
    EXPECT_EQ(App->Components(2), first);
    EXPECT_EQ(App->Components(3), second);
}

} // namespace

namespace {

TEST_F(FormTest, ShowingActivatesTheForm) {
    int activations = 0;
    Form->OnActivate = [&](TObject*) { ++activations; };
    Form->Show();
    // Activation comes from the window system after Show, so the test waits for it. It asks for at
    // least one and not for an exact number.
    EXPECT_TRUE(QTest::qWaitFor([&]() { return activations > 0; }, PatienceMs));
}

TEST_F(FormTest, PointerOverAControlPutsItsHintInTheApplication) {
    TTestButton* button = AddButton(cmNull);
    button->SetHint("Press me");
    std::vector<std::string> hints;
    App->OnHint = [&](TObject*) { hints.push_back(App->Hint()); };
    Form->Show();
    // The events are sent straight to the widget, so the result does not depend on where the real
    // pointer is. Leaving the control must empty the hint again.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(button->Widget(), &enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(button->Widget(), &leave);
    EXPECT_EQ(hints, (Strings{"Press me", ""}));
}

} // namespace

namespace {

TEST_F(FormTest, SizeLimitsFollowMinTrackSizeAndBorderStyle) {
    auto* sizeable = CreateComponent<TForm>(App.get());
    sizeable->SetBounds(0, 0, 300, 200);
    sizeable->SetMinTrackWidth(200);
    sizeable->SetMinTrackHeight(150);
    sizeable->Show();
    // The smallest track size counts the frame, while Qt's minimum size does not, so the
    // difference is measured and taken off. With a frame adding 8 and 30, limits of 200 and 150
    // become 192 and 120.
    const int extraWidth = sizeable->Width() - sizeable->Widget()->width();
    const int extraHeight = sizeable->Height() - sizeable->Widget()->height();
    EXPECT_EQ(sizeable->Widget()->minimumSize(), QSize(200 - extraWidth, 150 - extraHeight));
    EXPECT_EQ(sizeable->Widget()->maximumWidth(), QWIDGETSIZE_MAX);

    Form->Show();
    // The dialog cannot be resized: both its limits equal its client size of 200 by 100.
    EXPECT_EQ(Form->Widget()->minimumSize(), Form->Widget()->maximumSize());
    EXPECT_EQ(Form->Widget()->size(), QSize(200, 100));
}

} // namespace

namespace {

// Notes the native window's frame position and size each time the window is shown.
class ShowWatcher : public QObject {
public:
    using QObject::QObject;
    std::vector<QRect> Shown;

protected:
    // Returns false on each path so that the window still receives the event. The cast requires
    // that the filter is installed on widgets only.
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() != QEvent::Show)
            return false;
        const QWindow* window = static_cast<QWidget*>(Watched)->windowHandle();
        Shown.push_back(window != nullptr ? QRect(window->framePosition(), window->size())
                                          : QRect());
        return false;
    }
};

TEST_F(FormTest, OnShowRunsBeforeTheWindowAppearsSoItsPlacementIsTheFirstShown) {
    auto* form = CreateComponent<TForm>(App.get());
    form->SetBounds(0, 0, 200, 100);
    form->SetPosition(poScreenCenter);
    form->OnSetupShow = [&](TObject*) { Log.push_back("SetupShow"); };
    form->OnActivate = [&](TObject*) { Log.push_back("Activate"); };
    // Starts as true so that the check also fails if OnShow never runs.
    bool visibleInOnShow = true;
    form->OnShow = [&](TObject*) {
        Log.push_back("Show");
        visibleInOnShow = form->Widget()->isVisible();
        form->SetBounds(30, 40, 300, 200);
    };
    ShowWatcher watcher;
    // Creates the window ahead of Show, because the filter needs a widget and has to be in place
    // before the first show event.
    form->HandleNeeded();
    form->Widget()->installEventFilter(&watcher);
    form->Show();
    EXPECT_FALSE(visibleInOnShow);
    EXPECT_TRUE(form->Widget()->isVisible());
    const int screenHeight = QGuiApplication::primaryScreen()->geometry().height();
    ASSERT_FALSE(watcher.Shown.empty());
    // Only the first showing counts, so a form that appeared in the centre and then jumped would
    // fail. On a screen 800 high the top is 800 - 40 - 200 = 560.
    EXPECT_EQ(watcher.Shown.front(), QRect(30, screenHeight - 40 - 200, 300, 200));
    EXPECT_TRUE(QTest::qWaitFor([&]() { return Log.size() >= 3; }, PatienceMs));
    EXPECT_EQ(Log, (Strings{"SetupShow", "Show", "Activate"}));
}

TEST_F(FormTest, HidingTheFormInOnShowKeepsItsWindowHidden) {
    // Show has to look at the visibility again after the handler, or it would put up a window that
    // the handler has just hidden.
    Form->OnShow = [this](TObject*) { Form->Hide(); };
    Form->Show();
    EXPECT_FALSE(Form->Visible());
    EXPECT_FALSE(Form->Widget()->isVisible());
}

TEST_F(FormTest, FreeingTheMainFormEndsTheApplication) {
    TForm* main = nullptr;
    App->CreateForm(main);
    EXPECT_EQ(App->MainForm(), main);
    // Deleted directly and not through Close, so the application must notice the loss itself: it
    // drops its pointer and ends.
    delete main;
    EXPECT_EQ(App->MainForm(), nullptr);
    EXPECT_TRUE(App->Terminated());
}

} // namespace
