// SPDX-License-Identifier: GPL-3.0-or-later
// The engine tests trust the fake timers to keep the window's timer rules; a
// fake that bursts, restarts or fires after being stopped would hide faults.
#include "fake_timer.h"
#include "scripted_dialogs.h"
#include "virtual_clock.h"

#include <gtest/gtest.h>

using namespace velturine::fakes;

namespace
{

class FakeTimers : public ::testing::Test
{
  protected:
    std::vector<std::int64_t> times(const std::string &name) const
    {
        std::vector<std::int64_t> result;
        for (const TickRecord &tick : clock.tickLog())
            if (tick.timer == name)
                result.push_back(tick.time);
        return result;
    }

    VirtualClock clock;
    ScriptedDialogs dialogs;
    FakeTimer fast{clock, "fast", 100, dialogs};
    FakeTimer slow{clock, "slow", 250, dialogs};
};

} // namespace

TEST_F(FakeTimers, EnablingAgainKeepsThePeriodButEnablingAfterAStopStartsAFreshOne)
{
    clock.advance(30);
    fast.setEnabled(true);
    clock.advance(50);
    fast.setEnabled(true);
    clock.advance(100);
    fast.setEnabled(false);
    clock.advance(20);
    fast.setEnabled(true);
    clock.advance(200);
    EXPECT_EQ(times("fast"), (std::vector<std::int64_t>{130, 300, 400}));
}

TEST_F(FakeTimers, ATimerStoppedByATickAtTheSameInstantDoesNotRun)
{
    slow.setEnabled(true);
    clock.advance(150);
    fast.setEnabled(true); // both due at 250; slow was started first
    slow.setHandler([&] { fast.setEnabled(false); });
    clock.advance(500);
    EXPECT_TRUE(times("fast").empty());
    EXPECT_EQ(times("slow"), (std::vector<std::int64_t>{250, 500}));
}

TEST_F(FakeTimers, TicksMissedWhileBusyComeAsOneLateTickInTheOldRhythm)
{
    fast.setEnabled(true);
    clock.stall(350);
    clock.advance(100);
    ASSERT_EQ(times("fast"), (std::vector<std::int64_t>{350, 400}));
    EXPECT_EQ(clock.tickLog()[0].due, 100);
}

TEST_F(FakeTimers, AHandlerInADialogRunsAgainNestedOnItsOwnTicks)
{
    int depth = 0;
    int deepest = 0;
    dialogs.onNext(DialogKind::information, {[&] { clock.advance(250); }, {}});
    slow.setHandler([&] {
        ++depth;
        deepest = std::max(deepest, depth);
        if (depth == 1)
            dialogs.inform("open");
        --depth;
    });
    slow.setEnabled(true);
    clock.advance(250);
    EXPECT_EQ(times("slow"), (std::vector<std::int64_t>{250, 500}));
    EXPECT_EQ(deepest, 2);
}

TEST_F(FakeTimers, AnErrorInATickGoesToTheErrorBoxAndTheTimerTicksOn)
{
    fast.setHandler([] { throw std::runtime_error("broken"); });
    fast.setEnabled(true);
    clock.advance(200);
    EXPECT_EQ(dialogs.errors(), (std::vector<std::string>{"broken.", "broken."}));
}

// The game clock stands still during a pause and goes on with the part of the
// second it had left; enabling or disabling forgets the pause.
TEST_F(FakeTimers, APausedTimerKeepsTheTimeLeftUntilItsNextTick)
{
    fast.setEnabled(true);
    clock.advance(130);
    fast.pause(); // 70 ms were left
    EXPECT_FALSE(fast.enabled());
    clock.advance(1000);
    fast.resume();
    clock.advance(200);
    EXPECT_EQ(times("fast"), (std::vector<std::int64_t>{100, 1200, 1300}));

    fast.pause();
    fast.setEnabled(false);
    fast.resume(); // no longer paused: stays stopped
    clock.advance(500);
    EXPECT_EQ(times("fast").size(), 3u);
}
