// The run state: the host, guarded handlers, modal loops and whether a modal showing is
// under way (hooked and real modal forms, hooked file dialogs).
#include "platform/gui/RunState.h"
#include "platform/gui/FileDialogs.h"
#include "platform/gui/ModalHook.h"
#include "platform/gui/TApplication.h"
#include "platform/gui/TDialog.h"

#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A host that records what it is asked, installed for one test.
class TRecordingHost : public TRunHost {
public:
    // Remembers the host it replaces and puts it back when destroyed, so a test cannot leave the
    // global host pointing at a dead object.
    TRecordingHost() : FPrevious(RunHost()) { SetRunHost(this); }
    ~TRecordingHost() override { SetRunHost(FPrevious); }

    void HandleException(const std::exception& E) override { Reports.emplace_back(E.what()); }
    void SetHint(const std::string& Value) override { Hint = Value; }
    void Help(int Panel) override { HelpPanel = Panel; }
    TForm* MainForm() const override { return nullptr; }
    // Setting the flag alone would leave running modal loops waiting, so they are told to quit as
    // well.
    void Terminate() override {
        FTerminated = true;
        QuitModalLoops();
    }
    bool Terminated() const override { return FTerminated; }

    std::vector<std::string> Reports;
    std::string Hint;
    int HelpPanel = -1;

private:
    TRunHost* FPrevious;
    bool FTerminated = false;
};

// The inner call catches and reports its own exception, so the outer handler carries on to its own
// throw. That gives "inner" before "outer", one report each, and the handler state is cleared
// afterwards.
TEST(RunStateTest, AGuardedHandlersExceptionGoesToTheHostOnce) {
    TRecordingHost host;
    bool inside = false;
    CallGuarded([&]() {
        inside = HandlerRunning();
        CallGuarded([]() { throw std::runtime_error("inner"); });
        throw std::runtime_error("outer");
    });
    EXPECT_TRUE(inside);
    EXPECT_FALSE(HandlerRunning());
    EXPECT_EQ(host.Reports, (std::vector<std::string>{"inner", "outer"}));
}

// With no host there is nobody to report to, yet the exception still must not leave CallGuarded().
// The former host is put back at the end for later tests.
TEST(RunStateTest, WithoutAHostAGuardedExceptionStopsThere) {
    TRunHost* previous = RunHost();
    SetRunHost(nullptr);
    EXPECT_NO_THROW(CallGuarded([]() { throw std::runtime_error("lost"); }));
    EXPECT_FALSE(HandlerRunning());
    SetRunHost(previous);
}

// The application's destructor leaves no host at all instead of the earlier one, so the test
// restores that itself.
TEST(RunStateTest, TheApplicationIsTheHostWhileItLives) {
    TRunHost* previous = RunHost();
    {
        TApplication app;
        EXPECT_EQ(RunHost(), &app);
    }
    EXPECT_EQ(RunHost(), nullptr);
    SetRunHost(previous);
}

class ModalShowingTest : public testing::Test {
protected:
    void SetUp() override {
        App = std::make_unique<TApplication>();
        Dialog = CreateComponent<TDialog>(App.get());
        Dialog->SetClientWidth(100);
        Dialog->SetClientHeight(50);
    }
    // The hook is global and may hold references to a finished test's local variables, so it must
    // not outlive the test.
    void TearDown() override { SetModalHook(nullptr); }

    std::unique_ptr<TApplication> App;
    TDialog* Dialog = nullptr;
};

TEST_F(ModalShowingTest, HookedShowingsCountWhileTheHookAnswers) {
    EXPECT_FALSE(ModalShowing());
    int answered = 0;
    // One hook serves forms and file dialogs alike: its cmOK is the result of ShowModal() and
    // makes Execute() return true, hence two answers.
    SetModalHook([&](TComponent*) {
        EXPECT_TRUE(ModalShowing());
        ++answered;
        return cmOK;
    });
    EXPECT_EQ(Dialog->ShowModal(), cmOK);
    auto* save = CreateComponent<TSystemSaveDialog>(App.get());
    EXPECT_TRUE(save->Execute());
    EXPECT_EQ(answered, 2);
    EXPECT_FALSE(ModalShowing());
}

TEST_F(ModalShowingTest, AHookThatThrowsEndsTheShowing) {
    SetModalHook([](TComponent*) -> TCommand { throw std::runtime_error("hook"); });
    EXPECT_THROW(Dialog->ShowModal(), std::runtime_error);
    EXPECT_FALSE(ModalShowing());
}

TEST_F(ModalShowingTest, ARealModalLoopCountsUntilItEnds) {
    bool during = false;
    // Queued first because ShowModal() blocks; the callback runs inside the loop and ends it
    // through the modal result.
    QTimer::singleShot(0, [&]() {
        during = ModalShowing();
        Dialog->SetModalResult(cmCancel);
    });
    EXPECT_EQ(Dialog->ShowModal(), cmCancel);
    EXPECT_TRUE(during);
    EXPECT_FALSE(ModalShowing());
}

// The first callback runs in the outer loop at depth 1 and opens the inner dialog, whose loop runs
// the second callback at depth 2. Terminate() ends both loops, but the outer one cannot return
// before its callback does, so the depth is 1 once more after inner->ShowModal() and 0 only at the
// end.
TEST_F(ModalShowingTest, NestedModalLoopsCountAndTerminatingEndsThemAll) {
    auto* inner = CreateComponent<TDialog>(App.get());
    inner->SetClientWidth(80);
    inner->SetClientHeight(40);
    std::vector<int> depths;
    QTimer::singleShot(0, [&]() {
        depths.push_back(ModalLoopDepth());
        // Has to be queued before inner->ShowModal() blocks, or nothing would end the inner loop.
        QTimer::singleShot(0, [&]() {
            depths.push_back(ModalLoopDepth());
            App->Terminate();
        });
        inner->ShowModal();
        depths.push_back(ModalLoopDepth());
    });
    Dialog->ShowModal();
    EXPECT_EQ(depths, (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(ModalLoopDepth(), 0);
    EXPECT_FALSE(ModalShowing());
}

} // namespace
