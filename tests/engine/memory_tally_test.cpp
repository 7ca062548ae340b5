// SPDX-License-Identifier: GPL-3.0-or-later
// The slips of a game as the game tells its turns.
#include "engine/memory_tally.h"
#include "game_steps.h"

#include <gtest/gtest.h>

using namespace velturine;
using namespace velturine::fakes;

namespace
{

// A tile of pair p other than `skip`, the lower first.
int tileOf(const GameHarness &h, int p, int skip = 0)
{
    const auto tiles = h.tilesOfPair(p);
    return tiles[0] == skip ? tiles[1] : tiles[0];
}

} // namespace

// Catches a tally that reads the wrong pair values, misses the last turn
// before the win, or carries slips over into the next game.
TEST(MemoryTally, CountsTheTurnsOfTheGameInPlay)
{
    GameHarness h;
    MemoryTally tally(h.game);
    h.game.events().subscribe(tally);
    h.showAndDeal();
    h.game.setRecord({"Velturine", "0"});
    // A look at two new tiles of pairs 1 and 2; then pair 2's other tile,
    // whose partner is known, and a new tile of pair 3 after it: a slip.
    const int one = tileOf(h, 1);
    const int two = tileOf(h, 2);
    h.click(one);
    h.click(two);
    h.clock.advance(500);
    h.click(tileOf(h, 2, two));
    h.click(tileOf(h, 3));
    h.clock.advance(500);
    EXPECT_EQ(tally.turns(), 2);
    EXPECT_EQ(tally.slips(), 1);
    // Then as well as can be: the pair known, each seen tile's partner after it.
    solvePair(h, 2);
    for (const int p : {1, 3}) {
        const int seen = p == 1 ? one : tileOf(h, 3);
        h.click(tileOf(h, p, seen));
        h.click(seen);
        h.clock.advance(500);
    }
    for (int p = 4; p <= 6; ++p)
        solvePair(h, p);
    ASSERT_TRUE(h.game.won());
    EXPECT_EQ(tally.turns(), h.game.moves());
    EXPECT_EQ(tally.slips(), 1);

    h.newGame();
    h.clock.advance(1100);
    for (int p = 1; p <= 6; ++p)
        solvePair(h, p);
    EXPECT_EQ(tally.turns(), 6);
    EXPECT_EQ(tally.slips(), 0);
    h.game.events().leave(tally);
}
