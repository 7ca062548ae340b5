// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_steps.h"

#include <gtest/gtest.h>

using namespace velturine;
using namespace velturine::fakes;

namespace
{

class Pause : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        h.showAndDeal();
        h.click(h.tilesOfPair(1)[0]); // the clock runs from here
    }
    GameHarness h;
};

} // namespace

TEST(PauseBeforeTheClock, CannotStart)
{
    GameHarness h;
    h.showAndDeal();
    EXPECT_FALSE(h.game.canPause());
    h.game.pause();
    EXPECT_FALSE(h.game.paused());
    EXPECT_FALSE(h.board.paused());
}

// Catches a clock that runs on, or loses or gains the part of a second it had
// left, across a pause.
TEST_F(Pause, StopsTheClockWhereItIsAndResumingGoesOnFromThere)
{
    h.clock.advance(2700); // "02 seconds", 300 ms before the third
    ASSERT_TRUE(h.game.canPause());
    h.game.pause();
    EXPECT_TRUE(h.game.paused());
    EXPECT_TRUE(h.board.paused());
    EXPECT_FALSE(h.game.canPause());
    h.clock.advance(60 * 60 * 1000);
    EXPECT_EQ(h.board.timeText(), "02 seconds");
    EXPECT_TRUE(h.dialogs.calls().empty()) << "an hour of pause is not an hour of play";

    h.game.resume();
    EXPECT_FALSE(h.board.paused());
    h.clock.advance(299);
    EXPECT_EQ(h.board.timeText(), "02 seconds");
    h.clock.advance(1);
    EXPECT_EQ(h.board.timeText(), "03 seconds");
}

// Catches a click that turns a tile behind the cover, or that starts a clock.
TEST_F(Pause, AClickOnTheBoardOnlyEndsThePause)
{
    const auto states = h.states();
    h.game.pause();
    h.click(h.tilesOfPair(2)[0]);
    EXPECT_FALSE(h.game.paused());
    EXPECT_FALSE(h.board.paused());
    EXPECT_EQ(h.states(), states);
    EXPECT_TRUE(h.clockTimer.enabled());
}

// Catches a pair left waiting behind the cover, to be judged only later.
TEST_F(Pause, ATurnBeingJudgedIsJudgedFirst)
{
    const auto [a, b] = h.tilesOfPair(1);
    h.click(b);
    ASSERT_TRUE(h.judgeTimer.enabled());
    h.game.pause();
    EXPECT_EQ(h.state(a), TileState::Matched);
    EXPECT_EQ(h.state(b), TileState::Matched);
    EXPECT_FALSE(h.judgeTimer.enabled());
    EXPECT_TRUE(h.game.paused());
}

// Catches a pause that outlives the game it paused.
TEST_F(Pause, EndsWithANewGameOrAnotherBoard)
{
    h.game.pause();
    h.newGame();
    EXPECT_FALSE(h.game.paused());
    EXPECT_FALSE(h.board.paused());
    EXPECT_TRUE(h.clockTimer.enabled()) << "New game lets a running clock count on from 0";

    h.game.pause();
    h.board.resize({4, 4});
    h.game.setBoardSize({4, 4});
    EXPECT_FALSE(h.game.paused());
    EXPECT_FALSE(h.board.paused());
}

// Catches a last pair judged by the pause that then pauses a won game.
TEST_F(Pause, AWinningTurnJudgedByThePauseLeavesNothingToPause)
{
    h.game.setRecord({"Velturine", "0"}); // no record dialogs
    h.click(h.tilesOfPair(1)[1]);
    h.clock.advance(500);
    for (int p = 2; p <= 5; ++p)
        solvePair(h, p);
    const auto [a, b] = h.tilesOfPair(6);
    h.click(a);
    h.click(b);
    h.game.pause();
    EXPECT_TRUE(h.game.won());
    EXPECT_FALSE(h.game.paused());
    EXPECT_FALSE(h.board.paused());
}
