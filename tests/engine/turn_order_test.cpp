// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_steps.h"
#include "match_harness.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace velturine
{
namespace
{

using fakes::DialogKind;
using fakes::MatchHarness;

// One game of several people, move by move: 'p' a pair, 'm' a miss. After
// each move the player whose turn it is; at the end every player's pairs and
// the winners.
struct TurnCase {
    const char *name;
    int people;
    // Each case holds six 'p', because the test requires the game to be won once the string is
    // used up.
    std::string moves;
    // Read at the same index as moves, so it needs one entry per letter; players count from 0.
    std::vector<int> turnAfter;
    std::vector<int> pairs;
    std::vector<int> winners;
    friend void PrintTo(const TurnCase &c, std::ostream *out) { *out << c.name; }
};

class TurnRules : public testing::TestWithParam<TurnCase>
{
};

TEST_P(TurnRules, aPairKeepsTheTurnAMissPassesItAndTheMostPairsWin)
{
    const TurnCase &c = GetParam();
    MatchHarness h;
    h.turns.setPlayers({c.people, std::nullopt}, {"Ada", "Bob"});
    h.showAndDeal();
    ASSERT_EQ(h.turns.current(), 0);
    ASSERT_TRUE(h.turns.playing());
    for (std::size_t i = 0; i < c.moves.size(); ++i) {
        // Any letter other than 'p' is played as a miss. A miss that reports failure ends the
        // test, since the turns expected after it would no longer line up.
        if (c.moves[i] == 'p')
            h.pair();
        else
            ASSERT_TRUE(h.miss());
        EXPECT_EQ(h.turns.current(), c.turnAfter[i]) << "after move " << i + 1;
    }
    ASSERT_TRUE(h.game.won());
    for (int p = 0; p < c.people; ++p)
        EXPECT_EQ(h.turns.pairs(p), c.pairs[static_cast<std::size_t>(p)]) << "player " << p;
    EXPECT_EQ(h.turns.result().winners, c.winners);
    EXPECT_EQ(h.turns.result().pairs, c.pairs);
    EXPECT_FALSE(h.turns.playing());
    EXPECT_EQ(h.turns.name(0), "Ada");
    // With two people 2 % 2 is 0, which gives Ada again; with three or four the index is 2, a
    // player for whom no name was passed in.
    EXPECT_EQ(h.turns.name(2 % c.people), c.people > 2 ? "Player 3" : "Ada");
}

// In the first case player 0 finds two pairs and misses, then player 1 finds the other four, so
// player 1 wins 4 to 2. In the four-player case four misses bring the turn back to player 0 before
// the first pair is found. Players who tie for the most pairs are all listed as winners.
INSTANTIATE_TEST_SUITE_P(
    Players, TurnRules,
    testing::Values(TurnCase{"two", 2, "ppmpppp", {0, 0, 1, 1, 1, 1, 1}, {2, 4}, {1}},
                    TurnCase{
                        "threeDraw", 3, "ppmppmpp", {0, 0, 1, 1, 1, 2, 2, 2}, {2, 2, 2}, {0, 1, 2}},
                    TurnCase{"fourWithMissesRoundTheTable",
                             4,
                             "mmmmpmppmppp",
                             {1, 2, 3, 0, 0, 1, 1, 1, 2, 2, 2, 2},
                             {1, 2, 3, 0},
                             {2}},
                    TurnCase{"twoDraw", 2, "pppmppp", {0, 0, 0, 1, 1, 1, 1}, {3, 3}, {0, 1}}),
    [](const testing::TestParamInfo<TurnCase> &param) { return std::string(param.param.name); });

TEST(TurnOrder, tellsEachChangeOfTurnAndEachPairWithWhoFoundIt)
{
    MatchHarness h;
    h.turns.setPlayers({2, std::nullopt});
    h.showAndDeal();
    const auto [a, b] = h.tilesOfPair(1);
    h.miss();
    h.click(a);
    h.click(b);
    h.clock.advance(500);
    // The pair adds no turn line, because player 1 keeps the turn after finding it.
    EXPECT_EQ(h.log.lines,
              (std::vector<std::string>{"turn 0", "turn 1",
                                        "pair 1 " + std::to_string(a) + " " + std::to_string(b)}));
}

TEST(TurnOrder, eachNewGameBeginsWithThePlayerAfterTheOneWhoBeganTheLast)
{
    MatchHarness h;
    h.turns.setPlayers({3, std::nullopt});
    h.showAndDeal();
    std::vector<int> beginners{h.turns.current()};
    for (int game = 0; game < 3; ++game) {
        h.pair(); // a game in progress is left too
        h.newGame();
        h.clock.advance(1000);
        beginners.push_back(h.turns.current());
        EXPECT_EQ(h.turns.pairs(0) + h.turns.pairs(1) + h.turns.pairs(2), 0);
    }
    EXPECT_EQ(beginners, (std::vector<int>{0, 1, 2, 0}));
    // Choosing the players again starts over with the first.
    h.turns.setPlayers({3, std::nullopt});
    // Player 0 began the last game, so plain rotation would give player 1 here; getting 0 shows
    // that the order was reset.
    h.game.startAfresh();
    h.clock.advance(1000);
    EXPECT_EQ(h.turns.current(), 0);
}

TEST(TurnOrder, aGameOfSeveralPlayersLeavesTheTopRecordAlone)
{
    MatchHarness h;
    h.turns.setPlayers({2, std::nullopt});
    h.showAndDeal();
    // Player 0 never misses and so finds all six pairs. The solves take 6 × 500 ms, about 3
    // seconds, well under the record of 59, so a game of one player would have set a new one.
    for (int p = 1; p <= 6; ++p)
        fakes::solvePair(h, p);
    ASSERT_TRUE(h.game.won());
    EXPECT_TRUE(h.dialogs.callsOf(DialogKind::information).empty());
    EXPECT_TRUE(h.dialogs.callsOf(DialogKind::inputText).empty());
    EXPECT_TRUE(h.events.records.empty());
    EXPECT_EQ(h.game.record().seconds, "59");
    EXPECT_EQ(h.turns.result().winners, std::vector<int>{0});

    // Back to one player, the record is set as ever.
    h.turns.setPlayers({});
    h.newGame();
    h.clock.advance(1000);
    for (int p = 1; p <= 6; ++p)
        fakes::solvePair(h, p);
    // The count covers both games, so one call means that only the single-player game opened this
    // box.
    EXPECT_EQ(h.dialogs.callsOf(DialogKind::information).size(), 1u);
    EXPECT_EQ(h.events.records.size(), 1u);
}

TEST(TurnOrder, withOnePlayerTellsNothing)
{
    MatchHarness h;
    h.showAndDeal();
    h.miss();
    h.pair();
    EXPECT_TRUE(h.log.lines.empty());
    EXPECT_FALSE(h.turns.playing());
}

} // namespace
} // namespace velturine
