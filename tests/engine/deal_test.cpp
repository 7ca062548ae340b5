// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace velturine;
using namespace velturine::fakes;

namespace
{

std::vector<std::int64_t> tickTimes(const VirtualClock &clock, const std::string &timer)
{
    std::vector<std::int64_t> times;
    for (const TickRecord &tick : clock.tickLog())
        if (tick.timer == timer)
            times.push_back(tick.time);
    return times;
}

// A deal that left a pair value on one or three tiles, a tile on another back,
// or anything of the old game behind, would make the game unwinnable or unfair.
void expectFreshDeal(GameHarness &h)
{
    for (int p = 1; p <= 6; ++p)
        EXPECT_NO_THROW(h.tilesOfPair(p)) << "pair " << p;
    for (int t = 1; t <= kTileCount; ++t) {
        EXPECT_EQ(h.board.tile(t).picture(), h.game.back()) << "tile " << t;
        EXPECT_TRUE(h.board.tile(t).isEnabled()) << "tile " << t;
        EXPECT_EQ(h.game.state().tilestate[t], TileState::FaceDown) << "tile " << t;
    }
    EXPECT_EQ(h.game.state().matched, 0);
    EXPECT_EQ(h.game.state().pick1pair, 0);
    EXPECT_EQ(h.game.state().pick2pair, 0);
    EXPECT_EQ(h.game.state().pick1tile, 0);
    EXPECT_EQ(h.game.state().pick2tile, 0);
}

} // namespace

TEST(Deal, LaysEveryPairValueOnExactlyTwoTilesUnderOneCommonBack)
{
    GameHarness h;
    for (int deal = 0; deal < 200; ++deal) {
        h.game.newgame();
        expectFreshDeal(h);
    }
}

TEST(Deal, DrawsSevenDistinctPicturesButNeverPicture0Or10OrTheLastOfTheSet)
{
    GameHarness h;
    std::set<int> seen;
    for (int deal = 0; deal < 2000; ++deal) {
        h.game.newgame();
        const std::set<int> drawn(h.game.state().images.begin() + 1, h.game.state().images.end());
        ASSERT_EQ(drawn.size(), 7u);
        seen.insert(drawn.begin(), drawn.end());
    }
    std::set<int> allowed;
    for (int c = 1; c <= 58; ++c)
        if (c != 10)
            allowed.insert(c);
    EXPECT_EQ(seen, allowed);
}

TEST(Deal, AsksForPicturesWithRandom59AndForTheOrderWithRandom13)
{
    GameHarness h;
    h.game.newgame();
    const std::vector<int> &asked = h.random.requests();
    const auto firstOrderDraw = std::find(asked.begin(), asked.end(), 13);
    ASSERT_GE(firstOrderDraw - asked.begin(), 7);
    EXPECT_TRUE(std::all_of(asked.begin(), firstOrderDraw, [](int n) { return n == 59; }));
    EXPECT_TRUE(std::all_of(firstOrderDraw, asked.end(), [](int n) { return n == 13; }));
}

TEST(Deal, NeverGivesAPositionFromTheSecondOnTheSamePictureTwiceInARow)
{
    GameHarness h;
    h.random.script({21, 22, 23, 24, 25, 26, 27});
    h.game.newgame();
    ASSERT_EQ(h.game.state().images, (std::array<int, 8>{0, 21, 22, 23, 24, 25, 26, 27}));

    h.random.script({
        21,         // position 1 is compared with nothing: it may keep its picture
        22, 21, 23, // 2: its own last picture and position 1's are refused; 3's old one is not
        0, 10, 24,  // 3: 0 and 10 are never taken
        24, 30,     // 4: its own last picture, now also position 3's
        25, 31,     // 5
        26, 32,     // 6: the back changes
        27, 33,     // 7
    });
    h.game.newgame();
    EXPECT_EQ(h.random.remaining(), 0u);
    EXPECT_EQ(h.game.state().images, (std::array<int, 8>{0, 21, 23, 24, 30, 31, 32, 33}));
    EXPECT_EQ(h.board.tile(1).picture(), 32);
}

TEST(Deal, ReenablesMatchedTilesAndClearsTheOldGame)
{
    GameHarness h;
    h.showAndDeal();
    solvePair(h, 1);
    solvePair(h, 2);
    h.click(h.tilesOfPair(3)[0]);
    ASSERT_EQ(h.game.state().matched, 4);

    h.newGame();
    h.clock.advance(100);
    expectFreshDeal(h);
}

TEST(Shuffle, RunsTenDealsAHundredMillisecondsApart)
{
    GameHarness h;
    h.show();
    h.clock.advance(3000);
    EXPECT_EQ(tickTimes(h.clock, "newgametim"),
              (std::vector<std::int64_t>{100, 200, 300, 400, 500, 600, 700, 800, 900, 1000}));
    EXPECT_FALSE(h.newgametim.enabled());
    EXPECT_EQ(h.game.state().shuffles, 10);
}

TEST(Shuffle, StartedAgainWhileRunningLastsTenMoreDealsInTheSameRhythm)
{
    GameHarness h;
    h.show();
    h.clock.advance(450);
    h.newGame();
    h.clock.advance(3000);
    EXPECT_EQ(tickTimes(h.clock, "newgametim"),
              (std::vector<std::int64_t>{100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100,
                                         1200, 1300, 1400}));
}

TEST(Shuffle, AClickDuringItStartsTheClockAndTheLastDealDoesNotResetIt)
{
    GameHarness h;
    h.show();
    h.clock.advance(250);
    h.click(1);
    EXPECT_TRUE(h.clocky.enabled());
    EXPECT_EQ(h.game.state().tilestate[1], TileState::FaceUp);

    h.clock.advance(50); // the next deal turns it back
    EXPECT_EQ(h.game.state().tilestate[1], TileState::FaceDown);
    EXPECT_EQ(h.board.tile(1).picture(), h.game.back());
    EXPECT_EQ(h.game.state().pick1tile, 0);

    h.clock.advance(950); // shuffle over at 1000, clock tick at 1250
    EXPECT_FALSE(h.newgametim.enabled());
    EXPECT_TRUE(h.clocky.enabled());
    EXPECT_EQ(h.board.caption(Label::tiempo), "01 seconds");
}

TEST(NewGame, ShowsZeroSecondsAtOnceAndTheRunningClockCountsOnFromZero)
{
    GameHarness h;
    h.showAndDeal();
    const int a = h.tilesOfPair(1)[0];
    h.click(a); // clock ticks from here, every full second
    const int face = *h.board.tile(a).picture();
    h.clock.advance(7300);
    ASSERT_EQ(h.board.caption(Label::tiempo), "07 seconds");
    const int reseeds = h.random.reseeds();

    h.newGame();
    EXPECT_EQ(h.board.caption(Label::tiempo), "00 seconds");
    EXPECT_EQ(h.board.tile(a).picture(), face) << "the old tiles stay until the first deal";
    EXPECT_EQ(h.random.reseeds(), reseeds + 1);
    EXPECT_TRUE(h.clocky.enabled());

    h.clock.advance(700);
    EXPECT_EQ(h.board.caption(Label::tiempo), "01 seconds");
    EXPECT_EQ(h.board.tile(a).picture(), h.game.back());
}
