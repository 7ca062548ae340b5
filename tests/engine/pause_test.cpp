// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_steps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace velturine;
using namespace velturine::fakes;

namespace
{

using Lines = std::vector<std::string>;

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
    EXPECT_EQ(h.events.pauses, "10") << "the pause and its end are each told once";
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

// Catches a pause that hides the second tile of a turn before the player has
// seen it, or that loses the turn behind the cover.
TEST_F(Pause, ATurnBeingJudgedIsJudgedAtItsTimeAndTheCoverComesAfterIt)
{
    const auto [a, b] = h.tilesOfPair(1);
    h.clock.advance(300);
    h.click(b);
    ASSERT_TRUE(h.judgeTimer.enabled());
    const std::string time = h.board.timeText();
    h.game.pause();
    EXPECT_TRUE(h.game.paused());
    EXPECT_FALSE(h.board.paused()) << "both tiles stay in sight until the judge";
    EXPECT_EQ(h.state(b), TileState::FaceUp);
    h.clock.advance(499);
    EXPECT_FALSE(h.board.paused());
    h.clock.advance(1);
    EXPECT_EQ(h.state(a), TileState::Matched);
    EXPECT_EQ(h.state(b), TileState::Matched);
    EXPECT_TRUE(h.board.paused());
    h.clock.advance(5000);
    EXPECT_EQ(h.board.timeText(), time) << "the clock stopped when the pause was asked for";

    // Ended before the judge, the pause never covers the board.
    const auto [c, d] = h.tilesOfPair(2);
    h.game.resume();
    h.click(c);
    h.click(d);
    h.game.pause();
    h.game.resume();
    h.clock.advance(500);
    EXPECT_EQ(h.state(d), TileState::Matched);
    EXPECT_FALSE(h.game.paused());
    EXPECT_FALSE(h.board.paused());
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

// Catches a won game left paused by a pause asked for during its last turn.
TEST_F(Pause, AWinningTurnWaitedForLeavesNothingPaused)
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
    h.clock.advance(500);
    EXPECT_TRUE(h.game.won());
    EXPECT_FALSE(h.game.paused());
    EXPECT_FALSE(h.board.paused());
}

namespace
{

struct AwayCase {
    const char *name;
    BoardSize size;
    bool clockRunsWhileAway;
};

class Away : public ::testing::TestWithParam<AwayCase>
{
};

} // namespace

// Catches time away from the board (a dialog open, the window minimised)
// counted as played, a larger board whose clock runs on meanwhile, and a
// classic clock stopped where its timers must run on.
TEST_P(Away, CountsNoTimeAsPlayed)
{
    GameHarness h(1, GetParam().size);
    h.showAndDeal();
    h.click(h.tilesOfPair(1)[0]);
    h.clock.advance(3000);
    h.game.setAway(true);
    EXPECT_EQ(h.game.paused(), !GetParam().clockRunsWhileAway);
    EXPECT_EQ(h.board.paused(), !GetParam().clockRunsWhileAway);
    h.clock.advance(10000);
    EXPECT_EQ(h.board.timeText(), GetParam().clockRunsWhileAway ? "13 seconds" : "03 seconds");
    h.game.setAway(false);
    EXPECT_FALSE(h.game.paused());
    EXPECT_FALSE(h.board.paused());
    h.clock.advance(2000);
    EXPECT_EQ(h.game.secondsPlayed(), 5);
    h.close();
    EXPECT_EQ(h.events.lines, (Lines{"started", "given up 5"}));
}

INSTANTIATE_TEST_SUITE_P(Boards, Away,
                         ::testing::Values(AwayCase{"Classic", kClassicBoard, true},
                                           AwayCase{"Medium", {4, 4}, false},
                                           AwayCase{"Huge", {6, 6}, false}),
                         [](const auto &test) { return std::string(test.param.name); });

// Catches a pause of the player's own that coming back from a dialog ends.
TEST(AwayFromALargerBoard, KeepsThePlayersOwnPause)
{
    GameHarness h(1, {4, 4});
    h.showAndDeal();
    h.click(h.tilesOfPair(1)[0]);
    h.clock.advance(1500);
    h.game.pause();
    h.game.setAway(true);
    h.game.setAway(false);
    EXPECT_TRUE(h.game.paused());
    EXPECT_TRUE(h.board.paused());
}
