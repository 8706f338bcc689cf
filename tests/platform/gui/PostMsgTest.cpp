// Posted messages: one queue in posting order across targets, also for forms never shown and
// for messages posted from a message method.
#include "platform/gui/Messages.h"

#include "platform/gui/TApplication.h"
#include "platform/gui/TForm.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// A form whose message methods write to a log shared with other forms.
class TLoggingForm : public TForm {
public:
    // ALog is kept as a reference, so two forms given the same vector record their messages in one
    // common order.
    TLoggingForm(TComponent* AOwner, std::string AName, std::vector<std::string>& ALog)
        : TForm(AOwner), FName(std::move(AName)), FLog(ALog) {
        AddMessageMethod(WM_USER + 100, &TLoggingForm::WMNote);
        AddMessageMethod(WM_USER + 101, &TLoggingForm::WMPostAgain);
    }
    void WMNote(TMessage& Msg) { FLog.push_back(FName + std::to_string(Msg.Param1)); }
    // Posts a note to itself while handling a message.
    void WMPostAgain(TMessage& Msg) {
        // Logged before posting, so the "+" entry marks when the message was handled, not when the
        // note arrives.
        FLog.push_back(FName + "+");
        PostMsg(this, WM_USER + 100, Msg.Param1);
    }

private:
    std::string FName;
    std::vector<std::string>& FLog;
};

class PostMsgTest : public testing::Test {
protected:
    // The forms belong to App. Log is declared ahead of App and so is destroyed after it, which
    // keeps the forms' references valid to the end.
    void SetUp() override {
        App = std::make_unique<TApplication>();
        A = new TLoggingForm(App.get(), "A", Log);
        B = new TLoggingForm(App.get(), "B", Log);
    }

    std::vector<std::string> Log;
    std::unique_ptr<TApplication> App;
    TLoggingForm* A = nullptr;
    TLoggingForm* B = nullptr;
};

TEST_F(PostMsgTest, MessagesToSeveralFormsArriveInPostingOrder) {
    PostMsg(A, WM_USER + 100, 1);
    PostMsg(B, WM_USER + 100, 2);
    PostMsg(A, WM_USER + 100, 3);
    PostMsg(B, WM_USER + 100, 4);
    EXPECT_TRUE(Log.empty()) << "nothing arrives before the queue is worked";
    App->ProcessMessages();
    EXPECT_EQ(Log, (std::vector<std::string>{"A1", "B2", "A3", "B4"}));
}

// A's first message logs "A+" and queues note 1 behind B's two waiting messages. B then logs "B2"
// and "B+" and queues note 3, so "A1" and "B3" come last. One ProcessMessages() call also delivers
// what was posted while it ran.
TEST_F(PostMsgTest, AMessagePostedByAMessageMethodComesAfterTheQueuedOnes) {
    PostMsg(A, WM_USER + 101, 1);
    PostMsg(B, WM_USER + 100, 2);
    PostMsg(B, WM_USER + 101, 3);
    App->ProcessMessages();
    EXPECT_EQ(Log, (std::vector<std::string>{"A+", "B2", "B+", "A1", "B3"}));
}

TEST_F(PostMsgTest, AFormWithoutAWindowGetsItsMessages) {
    ASSERT_FALSE(A->HandleAllocated());
    PostMsg(A, WM_USER + 100, 5);
    App->ProcessMessages();
    EXPECT_EQ(Log, (std::vector<std::string>{"A5"}));
}

// Deleting A drops its messages 1 and 3, which stand on both sides of B's in the queue. Neither
// "A1" nor "A+" may appear, and "B2" must still arrive.
TEST_F(PostMsgTest, AFormFreedWithMessagesQueuedLosesOnlyItsOwn) {
    PostMsg(A, WM_USER + 100, 1);
    PostMsg(B, WM_USER + 100, 2);
    PostMsg(A, WM_USER + 101, 3);
    delete A;
    App->ProcessMessages();
    EXPECT_EQ(Log, (std::vector<std::string>{"B2"}));
}

} // namespace
