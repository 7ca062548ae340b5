// SPDX-License-Identifier: GPL-3.0-or-later
// Perfect memory: the turns an optimal player takes, and the slips of a game
// played against it.
#include "engine/perfect_memory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace velturine;

namespace
{

struct Expected {
    int pairs;
    double mean;
    double deviation; // negative where not pinned
};

class PerfectMemory : public ::testing::TestWithParam<Expected>
{
};

} // namespace

// Catches a wrong recursion or a best play missed: small boards worked by
// hand, and the published figures of the offered boards.
TEST_P(PerfectMemory, TakesTheKnownNumberOfTurns)
{
    const TurnsExpected turns = perfectMemoryTurns(GetParam().pairs);
    EXPECT_NEAR(turns.mean, GetParam().mean, 0.005);
    if (GetParam().deviation >= 0) {
        EXPECT_NEAR(turns.deviation, GetParam().deviation, 0.005);
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, PerfectMemory,
                         ::testing::Values(
                             // One pair: always one turn.
                             Expected{1, 1.0, 0.0},
                             // Two pairs: the second tile pairs the first one time in three (two
                             // turns), else both pairs are known after it (three turns).
                             Expected{2, 8.0 / 3.0, std::sqrt(2.0) / 3.0}, Expected{6, 9.16, 0.67},
                             Expected{8, 12.39, -1}, Expected{12, 18.85, -1},
                             Expected{18, 28.53, -1}),
                         [](const auto &test) {
                             return std::to_string(test.param.pairs) + "Pairs";
                         });

// Catches an expectation that drifts from the closed formula as boards grow.
TEST(PerfectMemoryFormula, HoldsFromSixPairsUp)
{
    for (int n = 6; n <= 40; ++n) {
        const double formula = (3 - 2 * std::log(2.0)) * n + 7.0 / 8.0 - 2 * std::log(2.0);
        EXPECT_NEAR(perfectMemoryTurns(n).mean, formula, 0.01) << n << " pairs";
    }
}

namespace
{

struct Turn {
    int first, firstPair, second, secondPair;
};

struct SlipCase {
    const char *name;
    std::vector<Turn> turns;
    int slips;
};

class Slips : public ::testing::TestWithParam<SlipCase>
{
};

} // namespace

// Catches a slip missed or one counted where the play was perfect.
TEST_P(Slips, AreCountedOncePerTurn)
{
    SlipCount count;
    for (const Turn &t : GetParam().turns)
        count.turn(t.first, t.firstPair, t.second, t.secondPair);
    EXPECT_EQ(count.slips(), GetParam().slips);
    EXPECT_EQ(count.turns(), static_cast<int>(GetParam().turns.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Games, Slips,
    ::testing::Values(
        // Tiles 1..4 hold pairs 1 1 2 2 in every case but where told.
        SlipCase{"TwoNewTilesThenTheKnownPairs", {{1, 1, 3, 2}, {2, 1, 1, 1}, {4, 2, 3, 2}}, 0},
        SlipCase{"ALuckyPairFirst", {{1, 1, 2, 1}, {3, 2, 4, 2}}, 0},
        // Both tiles of pair 2 are seen after turn 2; turn 3 turns two new
        // tiles instead of taking it.
        SlipCase{"ASeenPairLeftForNewTiles", {{1, 1, 3, 2}, {5, 3, 4, 2}, {7, 5, 8, 6}}, 1},
        // The first tile's partner was seen; the second is another tile.
        SlipCase{"AKnownPartnerMissed", {{1, 1, 3, 2}, {2, 1, 5, 3}}, 1},
        // A seen tile turned first while its partner is unseen.
        SlipCase{"AWastedLook", {{1, 1, 3, 2}, {1, 1, 5, 3}}, 1},
        // A seen tile turned second, after a new first tile: no slip.
        SlipCase{"ASeenTileSecondIsNoSlip", {{1, 1, 3, 2}, {5, 3, 1, 1}}, 0},
        // Turn 3 misses tile 3, the known partner of its first tile; turn 4
        // leaves the pair 3 and 4 and misses tile 4 as well: one slip each.
        SlipCase{"TwoRulesInOneTurnAreOneSlip",
                 {{1, 1, 2, 1}, {3, 2, 5, 3}, {4, 2, 6, 4}, {3, 2, 5, 3}},
                 2}),
    [](const auto &test) { return std::string(test.param.name); });
