// SPDX-License-Identifier: GPL-3.0-or-later
#include "match_harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace velturine
{
namespace
{

using fakes::MatchHarness;
using fakes::MatchLog;

constexpr PlayerChoice kAgainstHard{1, OpponentLevel::Hard};

// A board of six pairs whose hidden layout a test can change.
const std::vector<int> kLayout{1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6};

// The person misses, so that the computer's turn begins; returns when it did.
std::int64_t handTheTurnOver(MatchHarness &h)
{
    EXPECT_TRUE(h.miss());
    EXPECT_EQ(h.turns.current(), 1);
    return h.clock.now();
}

TEST(ComputerPlayer, turnsItsTilesPacedThenTheJudgeJudges)
{
    MatchHarness h;
    h.turns.setPlayers(kAgainstHard);
    h.showAndDeal();
    const std::int64_t begun = handTheTurnOver(h);
    h.log.ups.clear();
    h.clock.advance(599);
    EXPECT_TRUE(h.log.ups.empty());
    h.clock.advance(1);
    ASSERT_EQ(h.log.ups.size(), 1u);
    EXPECT_EQ(h.log.ups[0].time, begun + 600);
    h.clock.advance(600);
    ASSERT_EQ(h.log.ups.size(), 2u);
    EXPECT_EQ(h.log.ups[1].time, begun + 1200);
    // Then the judge, 500 ms on, as for everyone.
    h.clock.advance(499);
    EXPECT_EQ(h.state(h.log.ups[1].tile), TileState::FaceUp);
    h.clock.advance(1);
    EXPECT_NE(h.state(h.log.ups[1].tile), TileState::FaceUp);
}

TEST(ComputerPlayer, thePeoplesClicksAreIgnoredWhileItPlays)
{
    MatchHarness h;
    h.turns.setPlayers(kAgainstHard);
    h.showAndDeal();
    handTheTurnOver(h);
    const std::vector<TileState> before = h.states();
    for (const int t : h.faceDown())
        h.click(t);
    EXPECT_EQ(h.states(), before);
    // Its own turn is over when the person's comes again.
    while (h.turns.current() == 1 && !h.game.won())
        h.clock.advance(100);
    EXPECT_TRUE(h.game.clicksTaken());
}

TEST(ComputerPlayer, aPauseHoldsItWhereItIsAndItGoesOnAfter)
{
    MatchHarness h;
    h.turns.setPlayers(kAgainstHard);
    h.showAndDeal();
    const std::int64_t begun = handTheTurnOver(h);
    h.log.ups.clear();
    h.clock.advance(800); // its first tile is up, the second due in 400 ms
    ASSERT_EQ(h.log.ups.size(), 1u);
    h.game.pause();
    h.clock.advance(10000);
    EXPECT_EQ(h.log.ups.size(), 1u);
    // A click on the cover only ends the pause, also on the computer's turn.
    h.click(h.faceDown().front());
    EXPECT_FALSE(h.game.paused());
    EXPECT_EQ(h.log.ups.size(), 1u);
    h.clock.advance(399);
    EXPECT_EQ(h.log.ups.size(), 1u);
    h.clock.advance(1);
    ASSERT_EQ(h.log.ups.size(), 2u);
    EXPECT_EQ(h.log.ups[1].time, begun + 800 + 10000 + 400);
}

// What stops it at once: it turns nothing more in the shuffle or after.
struct StopCase {
    const char *name;
    void (*stop)(MatchHarness &);
    friend void PrintTo(const StopCase &c, std::ostream *out) { *out << c.name; }
};

class ComputerStops : public testing::TestWithParam<StopCase>
{
};

TEST_P(ComputerStops, atOnce)
{
    MatchHarness h;
    h.turns.setPlayers(kAgainstHard);
    h.showAndDeal();
    handTheTurnOver(h);
    h.clock.advance(600);
    ASSERT_TRUE(h.computer.playing());
    h.log.ups.clear();
    GetParam().stop(h);
    EXPECT_FALSE(h.computer.playing());
    EXPECT_FALSE(h.paceTimer.enabled());
    h.clock.advance(900); // within the shuffle
    EXPECT_TRUE(h.log.ups.empty());
}

INSTANTIATE_TEST_SUITE_P(Commands, ComputerStops,
                         testing::Values(StopCase{"newGame", [](MatchHarness &h) { h.newGame(); }},
                                         StopCase{"anotherBoard",
                                                  [](MatchHarness &h) {
                                                      h.game.setBoardSize({4, 4});
                                                      h.game.startAfresh();
                                                  }},
                                         StopCase{"close", [](MatchHarness &h) { h.close(); }}),
                         [](const testing::TestParamInfo<StopCase> &param) {
                             return std::string(param.param.name);
                         });

TEST(ComputerPlayer, beginsTheNextGameAndWaitsForTheDealFirst)
{
    MatchHarness h;
    h.turns.setPlayers(kAgainstHard);
    h.showAndDeal();
    h.log.ups.clear();
    h.newGame();
    h.clock.advance(1000); // the last deal lands
    EXPECT_EQ(h.turns.current(), 1);
    EXPECT_TRUE(h.log.ups.empty());
    EXPECT_FALSE(h.game.clicksTaken());
    h.clock.advance(600);
    EXPECT_EQ(h.log.ups.size(), 1u);
    // Its first tile starts the game and its clock.
    EXPECT_TRUE(h.game.inProgress());
}

TEST(ComputerPlayer, waitsWhileThePlayerIsAway)
{
    MatchHarness h;
    h.turns.setPlayers(kAgainstHard);
    h.showAndDeal();
    handTheTurnOver(h);
    h.log.ups.clear();
    h.game.setAway(true); // the classic board's clock runs on meanwhile
    h.clock.advance(3000);
    EXPECT_TRUE(h.log.ups.empty());
    h.game.setAway(false);
    h.clock.advance(600);
    EXPECT_EQ(h.log.ups.size(), 1u);
}

// Catches a computer that hears a game it does not play: tiles turned on a
// larger board, also during its shuffle, before it ever knew the board.
TEST(ComputerPlayer, aGameItDoesNotPlayOnAnyBoardLeavesItOut)
{
    MatchHarness h(1, {6, 6});
    h.show();
    h.clock.advance(350);
    h.click(30);
    h.clock.advance(1000);
    h.click(36);
    h.click(35);
    h.clock.advance(500);
    h.close();
    EXPECT_EQ(h.dialogs.errors(), std::vector<std::string>{});
    EXPECT_FALSE(h.computer.playing());
}

// Plays a whole game against the computer on the virtual clock: the person
// misses whenever two tiles of different pairs are left.
void playToTheEnd(MatchHarness &h)
{
    for (int step = 0; step < 2000 && !h.game.won(); ++step) {
        if (h.turns.current() == 0 && h.game.clicksTaken() && !h.game.firstPick()) {
            if (!h.miss())
                h.pair();
        } else {
            h.clock.advance(100);
        }
    }
}

TEST(ComputerPlayer, playsWholeGamesToAResultAtEveryLevel)
{
    for (const OpponentLevel level :
         {OpponentLevel::Easy, OpponentLevel::Medium, OpponentLevel::Hard}) {
        for (std::uint32_t seed = 1; seed <= 5; ++seed) {
            MatchHarness h(seed);
            h.turns.setPlayers({1, level});
            h.showAndDeal();
            playToTheEnd(h);
            ASSERT_TRUE(h.game.won()) << "seed " << seed;
            const MatchResult &result = h.turns.result();
            EXPECT_EQ(result.pairs[0] + result.pairs[1], 6);
            EXPECT_GE(result.pairs[1], 1) << "the computer finds its pairs";
            EXPECT_FALSE(h.computer.playing());
            EXPECT_TRUE(h.game.clicksTaken());
            EXPECT_TRUE(h.dialogs.errors().empty());
        }
    }
}

// The computer never reads a tile it has not seen: with the hidden layout of
// two tiles swapped, every tile turned (by it or by the person, who always
// turns the lowest tiles face down) is the same until one of the two is
// first turned up.
TEST(ComputerPlayer, neverReadsATileThatHasNotBeenFaceUp)
{
    int compared = 0;
    for (const OpponentLevel level : {OpponentLevel::Easy, OpponentLevel::Hard}) {
        for (std::uint32_t seed = 1; seed <= 6; ++seed) {
            for (const auto &[x, y] : {std::pair{11, 12}, std::pair{9, 10}, std::pair{5, 12}}) {
                std::vector<int> swapped = kLayout;
                std::swap(swapped[static_cast<std::size_t>(x - 1)],
                          swapped[static_cast<std::size_t>(y - 1)]);
                std::vector<std::vector<MatchLog::Up>> runs;
                for (const std::vector<int> &layout : {kLayout, swapped}) {
                    MatchHarness h(seed);
                    h.turns.setPlayers({1, level});
                    fakes::scriptLayout(h.random, layout);
                    h.showAndDeal();
                    ASSERT_EQ(h.pairOf(x), layout[static_cast<std::size_t>(x - 1)]);
                    for (int step = 0; step < 400 && !h.game.won(); ++step) {
                        const std::vector<int> down = h.faceDown();
                        if (h.turns.current() == 0 && h.game.clicksTaken() && !h.game.firstPick() &&
                            down.size() >= 2) {
                            h.click(down[0]);
                            h.click(down[1]);
                            h.clock.advance(500);
                        } else {
                            h.clock.advance(100);
                        }
                    }
                    runs.push_back(h.log.ups);
                }
                const auto seenFirst = [&](const std::vector<MatchLog::Up> &ups) {
                    return std::ranges::find_if(ups,
                                                [&](const MatchLog::Up &up) {
                                                    return up.tile == x || up.tile == y;
                                                }) -
                           ups.begin();
                };
                const auto until = seenFirst(runs[0]);
                ASSERT_EQ(seenFirst(runs[1]), until);
                ASSERT_GE(runs[0].size(), static_cast<std::size_t>(until));
                EXPECT_TRUE(
                    std::equal(runs[0].begin(), runs[0].begin() + until + 1, runs[1].begin()))
                    << "seed " << seed << " tiles " << x << " " << y;
                compared += static_cast<int>(until);
            }
        }
    }
    // Enough was compared to see a peek: many tiles were turned before.
    EXPECT_GT(compared, 200);
}

} // namespace
} // namespace velturine
