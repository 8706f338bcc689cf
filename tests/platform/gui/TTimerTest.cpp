// Timers: ticks while running, none after Stop, freeing a timer from its own tick.
#include "platform/gui/TTimer.h"
#include "platform/gui/TApplication.h"
#include "tests/Patience.h"

#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Runs timers in a live event loop, where ticks arrive only while a wait lets Qt process events.
// Both tests count ticks, then wait for several more intervals to see that no further tick comes.
TEST(TimerTest, TicksWhileRunningAndNotAfterStop) {
    TApplication app;
    auto* timer = CreateComponent<TTimer>(&app);
    int ticks = 0;
    timer->OnTimer = [&](TObject* Sender) {
        EXPECT_EQ(Sender, timer);
        ++ticks;
    };
    timer->SetInterval(5);
    EXPECT_FALSE(timer->Running());
    timer->Start();
    EXPECT_TRUE(timer->Running());
    EXPECT_TRUE(QTest::qWaitFor([&]() { return ticks >= 2; }, PatienceMs));
    timer->Stop();
    EXPECT_FALSE(timer->Running());
    const int stopped = ticks;
    // 30 ms is six intervals of 5 ms, time enough for an unwanted tick to show.
    QTest::qWait(30);
    EXPECT_EQ(ticks, stopped);
}

TEST(TimerTest, FreeingATimerInItsOwnTickIsSafe) {
    TApplication app;
    auto* timer = CreateComponent<TTimer>(&app);
    int ticks = 0;
    timer->OnTimer = [&](TObject* Sender) {
        ++ticks;
        // Sender is the timer, which is thus destroyed while its own tick is still being
        // delivered.
        delete Sender;
    };
    timer->SetInterval(1);
    timer->Start();
    EXPECT_TRUE(QTest::qWaitFor([&]() { return ticks == 1; }, PatienceMs));
    QTest::qWait(20);
    app.ProcessMessages();
    EXPECT_EQ(ticks, 1);
    // The deleted timer has also left its owner's list, so the application will not free it again.
    EXPECT_EQ(app.ComponentCount(), 0u);
}

} // namespace
