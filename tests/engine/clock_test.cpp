// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_steps.h"

#include <gtest/gtest.h>

using namespace velturine;
using namespace velturine::fakes;

namespace
{

// A number of elapsed seconds and the exact text the board must show for it, so 65 goes with
// "01:05".
struct ClockCase {
    int ticks;
    const char *shown;
};

class ClockAfter : public ::testing::TestWithParam<ClockCase>
{
};

} // namespace

TEST_P(ClockAfter, ShowsSecondsAloneUntilTheFirstMinuteThenMinutesAndSeconds)
{
    GameHarness h;
    // Shows made while the harness is set up would spoil the count, so only the difference from
    // here is compared.
    const int shownBefore = h.board.timeShows();
    // The timer is switched on directly, with no deal or click, so only its own ticks change the
    // time.
    h.clockTimer.setEnabled(true);
    h.clock.advance(GetParam().ticks * 1000);
    EXPECT_EQ(h.board.timeText(), GetParam().shown);
    EXPECT_EQ(h.board.timeShows() - shownBefore, GetParam().ticks)
        << "each tick shows its time at once";
}

INSTANTIATE_TEST_SUITE_P(Ticks, ClockAfter,
                         ::testing::Values(ClockCase{1, "01 seconds"}, ClockCase{9, "09 seconds"},
                                           ClockCase{10, "10 seconds"}, ClockCase{59, "59 seconds"},
                                           ClockCase{60, "01:00"}, ClockCase{65, "01:05"},
                                           ClockCase{600, "10:00"}, ClockCase{3599, "59:59"}));

TEST(Clock, AfterFiftyNineFiftyNineSaysTryItAgainAndStartsOverWithoutStopping)
{
    GameHarness h;
    h.clockTimer.setEnabled(true);
    // 3599 is 59 * 60 + 59, the last second before the hour.
    h.clock.advance(3599 * 1000);
    ASSERT_EQ(h.board.timeText(), "59:59");

    // Tick 3600 opens the message and sets the time back to zero, while the timer stays on for the
    // next second.
    h.clock.advance(1000);
    ASSERT_EQ(h.dialogs.calls().size(), 1u);
    EXPECT_EQ(h.dialogs.calls()[0].kind, DialogKind::plainMessage);
    EXPECT_EQ(h.dialogs.calls()[0].caption, "Velturine 1.0");
    EXPECT_EQ(h.dialogs.calls()[0].text, "Try it again !");
    EXPECT_EQ(h.board.timeText(), "00 seconds");
    EXPECT_TRUE(h.clockTimer.enabled());

    h.clock.advance(1000);
    EXPECT_EQ(h.board.timeText(), "01 seconds");
}

TEST(Clock, TicksOnInsideItsOwnTryItAgainMessage)
{
    GameHarness h;
    h.clockTimer.setEnabled(true);
    h.clock.advance(3599 * 1000);
    std::vector<std::string> shownWhileOpen;
    // The callback runs while the message is open, so its three ticks are nested inside the tick
    // that opened it.
    h.dialogs.onNext(DialogKind::plainMessage,
                     {[&] {
                          for (int s = 0; s < 3; ++s) {
                              h.clock.advance(1000);
                              shownWhileOpen.push_back(h.board.timeText());
                          }
                      },
                      {}});
    h.clock.advance(1000);
    EXPECT_EQ(shownWhileOpen, (std::vector<std::string>{"01 seconds", "02 seconds", "03 seconds"}));
    // The count must be zeroed before the message opens: a reset after it would wipe out the three
    // nested seconds and show "00 seconds".
    EXPECT_EQ(h.board.timeText(), "03 seconds");
    EXPECT_EQ(h.game.minutes(), 0);
    EXPECT_EQ(h.game.seconds(), 3);
    EXPECT_EQ(h.dialogs.calls().size(), 1u);
}

TEST(Clock, StopsWhenTheWindowCloses)
{
    GameHarness h;
    h.showAndDeal();
    h.click(1);
    // Ticks fall 1000 and 2000 ms after the click, so the window closes halfway to the third.
    h.clock.advance(2500);
    h.close();
    EXPECT_FALSE(h.clockTimer.enabled());
    h.clock.advance(5000);
    EXPECT_EQ(h.board.timeText(), "02 seconds");
}
