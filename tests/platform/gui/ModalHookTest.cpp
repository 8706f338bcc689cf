// Whether a modal showing is under way: hooked and real modal forms, hooked file dialogs.
#include "platform/gui/ModalHook.h"
#include "platform/gui/FileDialogs.h"
#include "platform/gui/TApplication.h"
#include "platform/gui/TDialog.h"

#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace {

// Asks ModalShowing() before, during and after a showing, so that each test sees the answer change
// and change back. A hook set with SetModalHook answers in place of the user, while the real loop
// is observed from a timer callback that also ends it. The hook is global to the program, so
// TearDown clears it; otherwise a later test would get this one's answers.
class ModalShowingTest : public testing::Test {
protected:
    void SetUp() override {
        App = std::make_unique<TApplication>();
        Dialog = CreateComponent<TDialog>(App.get());
        Dialog->SetClientWidth(100);
        Dialog->SetClientHeight(50);
    }
    void TearDown() override { SetModalHook(nullptr); }

    std::unique_ptr<TApplication> App;
    TDialog* Dialog = nullptr;
};

TEST_F(ModalShowingTest, HookedShowingsCountWhileTheHookAnswers) {
    EXPECT_FALSE(ModalShowing());
    int answered = 0;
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

// The timer has to be set before ShowModal(), which does not return until the loop ends. Its
// callback runs inside that loop, and without the SetModalResult() call the test would hang.
TEST_F(ModalShowingTest, ARealModalLoopCountsUntilItEnds) {
    bool during = false;
    QTimer::singleShot(0, [&]() {
        during = ModalShowing();
        Dialog->SetModalResult(cmCancel);
    });
    EXPECT_EQ(Dialog->ShowModal(), cmCancel);
    EXPECT_TRUE(during);
    EXPECT_FALSE(ModalShowing());
}

} // namespace
