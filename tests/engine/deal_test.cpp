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
    for (int t = 1; t <= kClassicBoard.tiles(); ++t) {
        EXPECT_EQ(h.board.tile(t).picture(), h.game.back()) << "tile " << t;
        EXPECT_TRUE(h.board.tile(t).inPlay()) << "tile " << t;
        EXPECT_EQ(h.state(t), TileState::FaceDown) << "tile " << t;
    }
    EXPECT_EQ(h.game.matchedTiles(), 0);
    EXPECT_EQ(h.game.firstPick().value_or(0), 0);
    EXPECT_EQ(h.game.secondPick().value_or(0), 0);
}

} // namespace

TEST(Deal, LaysEveryPairValueOnExactlyTwoTilesUnderOneCommonBack)
{
    GameHarness h;
    for (int deal = 0; deal < 200; ++deal) {
        h.game.deal();
        expectFreshDeal(h);
    }
}

TEST(Deal, DrawsSevenDistinctPicturesButNeverPicture0Or10OrTheLastOfTheSet)
{
    GameHarness h;
    std::set<int> seen;
    for (int deal = 0; deal < 2000; ++deal) {
        h.game.deal();
        const std::set<int> drawn(h.game.drawnPictures().begin(), h.game.drawnPictures().end());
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
    h.game.deal();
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
    h.game.deal();
    ASSERT_EQ(h.game.drawnPictures(), (std::vector<int>{21, 22, 23, 24, 25, 26, 27}));

    h.random.script({
        21,         // position 1 is compared with nothing: it may keep its picture
        22, 21, 23, // 2: its own last picture and position 1's are refused; 3's old one is not
        0, 10, 24,  // 3: 0 and 10 are never taken
        24, 30,     // 4: its own last picture, now also position 3's
        25, 31,     // 5
        26, 32,     // 6: the back changes
        27, 33,     // 7
    });
    h.game.deal();
    EXPECT_EQ(h.random.remaining(), 0u);
    EXPECT_EQ(h.game.drawnPictures(), (std::vector<int>{21, 23, 24, 30, 31, 32, 33}));
    EXPECT_EQ(h.board.tile(1).picture(), 32);
}

TEST(Deal, ReenablesMatchedTilesAndClearsTheOldGame)
{
    GameHarness h;
    h.showAndDeal();
    solvePair(h, 1);
    solvePair(h, 2);
    h.click(h.tilesOfPair(3)[0]);
    ASSERT_EQ(h.game.matchedTiles(), 4);

    h.newGame();
    h.clock.advance(100);
    expectFreshDeal(h);
}

TEST(Shuffle, RunsTenDealsAHundredMillisecondsApart)
{
    GameHarness h;
    h.show();
    h.clock.advance(3000);
    EXPECT_EQ(tickTimes(h.clock, "shuffle"),
              (std::vector<std::int64_t>{100, 200, 300, 400, 500, 600, 700, 800, 900, 1000}));
    EXPECT_FALSE(h.shuffleTimer.enabled());
    EXPECT_EQ(h.game.dealsLeft(), 10);
}

TEST(Shuffle, StartedAgainWhileRunningLastsTenMoreDealsInTheSameRhythm)
{
    GameHarness h;
    h.show();
    h.clock.advance(450);
    h.newGame();
    h.clock.advance(3000);
    EXPECT_EQ(tickTimes(h.clock, "shuffle"),
              (std::vector<std::int64_t>{100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100,
                                         1200, 1300, 1400}));
}

TEST(Shuffle, AClickDuringItStartsTheClockAndTheLastDealDoesNotResetIt)
{
    GameHarness h;
    h.show();
    h.clock.advance(250);
    h.click(1);
    EXPECT_TRUE(h.clockTimer.enabled());
    EXPECT_EQ(h.state(1), TileState::FaceUp);

    h.clock.advance(50); // the next deal turns it back
    EXPECT_EQ(h.state(1), TileState::FaceDown);
    EXPECT_EQ(h.board.tile(1).picture(), h.game.back());
    EXPECT_EQ(h.game.firstPick().value_or(0), 0);

    h.clock.advance(950); // shuffle over at 1000, clock tick at 1250
    EXPECT_FALSE(h.shuffleTimer.enabled());
    EXPECT_TRUE(h.clockTimer.enabled());
    EXPECT_EQ(h.board.timeText(), "01 seconds");
}

TEST(NewGame, ShowsZeroSecondsAtOnceAndTheRunningClockCountsOnFromZero)
{
    GameHarness h;
    h.showAndDeal();
    const int a = h.tilesOfPair(1)[0];
    h.click(a); // clock ticks from here, every full second
    const int face = *h.board.tile(a).picture();
    h.clock.advance(7300);
    ASSERT_EQ(h.board.timeText(), "07 seconds");
    const int reseeds = h.random.reseeds();

    h.newGame();
    EXPECT_EQ(h.board.timeText(), "00 seconds");
    EXPECT_EQ(h.board.tile(a).picture(), face) << "the old tiles stay until the first deal";
    EXPECT_EQ(h.random.reseeds(), reseeds + 1);
    EXPECT_TRUE(h.clockTimer.enabled());

    h.clock.advance(700);
    EXPECT_EQ(h.board.timeText(), "01 seconds");
    EXPECT_EQ(h.board.tile(a).picture(), h.game.back());
}

// Sets other than the game's own: a player's set, or another shipped one.
struct OtherSetCase {
    const char *label;
    int pictures;
};

class DealOnOtherSets : public ::testing::TestWithParam<OtherSetCase>
{
};

// Catches a draw that keeps the game's own exclusions (pictures 0, 10 and
// the last) on a set where every picture is the player's, one that reads
// past the end of a small set, and a draw that stalls on the smallest set.
TEST_P(DealOnOtherSets, DrawsEveryPictureOfTheSetSevenDistinctPerDeal)
{
    const int n = GetParam().pictures;
    std::set<int> seen;
    // Many seeds, a short shuffle each: the smallest set leaves a position a
    // single acceptable picture, and that must come up under every seed.
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        GameHarness h(seed);
        h.game.setPictures({n, DrawRule::EveryPicture});
        for (int deal = 0; deal < 10; ++deal) {
            h.random.clearRequests();
            h.game.deal();
            const std::vector<int> &images = h.game.drawnPictures();
            const std::set<int> drawn(images.begin(), images.end());
            ASSERT_EQ(drawn.size(), 7u) << "seed " << seed;
            ASSERT_GE(*drawn.begin(), 0);
            ASSERT_LT(*drawn.rbegin(), n);
            seen.insert(drawn.begin(), drawn.end());
            const std::vector<int> &asked = h.random.requests();
            const auto firstOrderDraw = std::find(asked.begin(), asked.end(), 13);
            ASSERT_TRUE(std::all_of(asked.begin(), firstOrderDraw, [n](int r) { return r == n; }));
        }
    }
    EXPECT_EQ(static_cast<int>(seen.size()), n);
}

INSTANTIATE_TEST_SUITE_P(Sizes, DealOnOtherSets,
                         ::testing::Values(OtherSetCase{"smallest", 8}, OtherSetCase{"nine", 9},
                                           OtherSetCase{"shipped", 24}, OtherSetCase{"sixty", 60}),
                         [](const auto &testCase) { return std::string(testCase.param.label); });

// Catches a position refused its last acceptable picture on the smallest
// set: position 7 must avoid this deal's six and its own from the last deal,
// which leaves exactly one of the eight.
TEST(Deal, OnTheSmallestSetTheLastPositionTakesTheOnePictureLeft)
{
    GameHarness h;
    h.game.setPictures({8, DrawRule::EveryPicture});
    h.random.script({0, 1, 2, 3, 4, 5, 6});
    h.game.deal();
    h.random.script({
        7,             // position 1 takes the picture no position had
        0,             // 2 gets 0, position 1's old one
        1,             // 3
        2,             // 4
        3,             // 5
        4,             // 6
        0, 1, 2, 3, 4, // 7 refuses this deal's six and, next, its own last picture
        6, 7, 5,       // and takes the one left
    });
    h.game.deal();
    EXPECT_EQ(h.game.drawnPictures(), (std::vector<int>{7, 0, 1, 2, 3, 4, 5}));
}

// Catches a picture that could not be shown staying on the board (as a blank
// tile) or coming back in a later deal, a replacement that repeats a picture
// of the deal, and a set that goes on below what the board needs.
TEST(Deal, ADroppedPictureIsReplacedWhereItShowsAndNeverDrawnAgain)
{
    GameHarness h;
    h.game.setPictures({10, DrawRule::EveryPicture});
    h.showAndDeal();
    // One pair open, so that both a face and the back are on the board.
    const auto [first, second] = h.tilesOfPair(2);
    h.click(first);
    h.click(second);
    h.clock.advance(600);
    ASSERT_EQ(h.state(first), TileState::Matched);

    std::set<int> dropped;
    for (const int picture : {h.game.face(2), h.game.back()}) {
        ASSERT_TRUE(h.game.dropPicture(picture));
        dropped.insert(picture);
        const std::vector<int> &drawn = h.game.drawnPictures();
        EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), drawn.size());
        EXPECT_FALSE(std::ranges::any_of(drawn, [&](int p) { return dropped.contains(p); }));
        for (int t = 1; t <= kClassicBoard.tiles(); ++t) {
            const int shown =
                h.state(t) == TileState::FaceDown ? h.game.back() : h.game.face(h.pairOf(t));
            EXPECT_EQ(h.board.tile(t).picture(), shown) << "tile " << t;
        }
    }
    EXPECT_EQ(h.game.usablePictures().count, 8);
    for (int deal = 0; deal < 200; ++deal) {
        h.game.deal();
        for (const int p : h.game.drawnPictures())
            ASSERT_FALSE(dropped.contains(p));
    }
    // Eight left is the least the classic board takes: one more cannot go.
    const int back = h.game.back();
    EXPECT_FALSE(h.game.dropPicture(back));
    EXPECT_EQ(h.game.back(), back);
    EXPECT_EQ(h.game.usablePictures().count, 8);
    // A new set starts whole.
    h.game.setPictures({10, DrawRule::EveryPicture});
    EXPECT_EQ(h.game.usablePictures().count, 10);
}

// Catches a board that keeps still being told to show a shuffle's passing
// deals, or not shown the one that is played.
TEST(Shuffle, OnlyItsLastDealIsOneToSee)
{
    GameHarness h;
    h.showAndDeal();
    std::string expected;
    for (int deal = 1; deal < 10; ++deal)
        expected += "01";
    expected += "1";
    EXPECT_EQ(h.board.dealsShown(), expected);
}

// Catches a shuffle over a set made ready one picture at a time that deals a
// back not ready yet (its tiles stay dark while it decodes) or a dropped one,
// one that stalls while no picture is ready, and a deal outside a shuffle
// held to the ready pictures.
TEST(Deal, AShufflesBacksAreDrawnAmongThePicturesReady)
{
    GameHarness h;
    h.game.setPictures({30, DrawRule::EveryPicture});
    std::set<int> ready;
    h.game.setReadyPictures([&ready](int picture) { return ready.contains(picture); });
    const auto shuffleBacks = [&h] {
        std::set<int> backs;
        while (h.shuffleTimer.enabled()) {
            h.clock.advance(100);
            backs.insert(h.game.back());
        }
        return backs;
    };
    // None ready: every picture may be the back, as in any deal.
    h.show();
    EXPECT_GT(shuffleBacks().size(), 1u);

    ready = {4, 9, 17};
    ASSERT_TRUE(h.game.dropPicture(9));
    h.newGame();
    const std::set<int> backs = shuffleBacks();
    EXPECT_FALSE(backs.empty());
    EXPECT_TRUE(std::ranges::includes(std::set<int>{4, 17}, backs))
        << ::testing::PrintToString(backs);
    expectFreshDeal(h);

    std::set<int> dealt;
    for (int deal = 0; deal < 50; ++deal) {
        h.game.deal();
        dealt.insert(h.game.back());
    }
    EXPECT_FALSE(std::ranges::includes(std::set<int>{4, 17}, dealt));
}
