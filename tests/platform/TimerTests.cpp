// A one-tick timer is off once it has ticked, and a tick that it is owed comes:
// also the one its action started again before turning the loop, in which that
// tick fell due while the action still ran. Mode() never reads 1 without a tick
// pending.
#include "support/LoopTurningSinks.h"

#include "platform/Messages.h"
#include "platform/Timer.h"

#include <gtest/gtest.h>

#include <QTest>

#include <memory>
#include <string>

namespace timer_tests {

TEST(TimerTest, AOneTickTimerStartedAgainByItsActionTicksAlsoWhenTheActionTurnsTheLoop)
{
    for (const bool realBox : {false, true}) {
        for (const bool firstByTick : {false, true}) {
            SCOPED_TRACE(std::string(realBox ? "the real box" : "a sink that turns the loop") +
                         (firstByTick ? ", the first tick by Tick()" : ", the first tick by the event loop"));
            std::unique_ptr<ScopedSink<LoopTurningSink>> sink;
            std::unique_ptr<RealMessageBoxes> boxes;
            if (realBox) boxes = std::make_unique<RealMessageBoxes>();
            else sink = std::make_unique<ScopedSink<LoopTurningSink>>();

            Timer timer;
            timer.SetPeriod(1);
            int ticks = 0;
            timer.Action = [&] {
                if (++ticks > 1) return;
                timer.SetMode(1);
                ShowBoxNow("Started again");  // its loop runs past the period
            };
            if (firstByTick) timer.Tick();
            else timer.SetMode(1);

            bool modeOneWithNothingPending = false;
            const bool secondCame = QTest::qWaitFor(
                [&] {
                    if (timer.Mode() == 1 && !timer.Running()) modeOneWithNothingPending = true;
                    return ticks >= 2;
                },
                2000);
            EXPECT_TRUE(secondCame) << "the tick started again never came";
            EXPECT_FALSE(modeOneWithNothingPending);
            EXPECT_EQ(timer.Mode(), 0);
            EXPECT_FALSE(timer.Running());
            QTest::qWait(20);
            EXPECT_EQ(ticks, 2);
        }
    }
}

// Tick() runs the one tick of a one-tick timer that was waiting for it: the
// timer is then off and the event loop brings no second tick.
TEST(TimerTest, TickIsTheOneTickOfAOneTickTimer)
{
    Timer timer;
    int ticks = 0;
    timer.Action = [&ticks] { ++ticks; };
    timer.SetPeriod(5);
    timer.SetMode(1);
    timer.Tick();
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(timer.Mode(), 0);
    EXPECT_FALSE(timer.Running());
    QTest::qWait(30);
    EXPECT_EQ(ticks, 1);
}

}  // namespace timer_tests
