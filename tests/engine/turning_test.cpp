// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_steps.h"

#include <gtest/gtest.h>

#include <ostream>
#include <tuple>
#include <utility>

using namespace velturine;
using namespace velturine::fakes;

namespace
{

// Checks what clicks do to the tiles: the first pick, turning it back, clicks while two tiles are
// up, and which two tiles get judged 500 ms after the second pick. The fixture deals a board
// before each test, and tests find tiles through their pair numbers because the deal decides where
// pairs lie. The parameterised classes extend this fixture with WithParamInterface, which adds no
// second Test base. The last test builds its own harness, as it needs a board that is not dealt
// yet.
class Turning : public ::testing::Test
{
  protected:
    void SetUp() override { h.showAndDeal(); }

    // A tile other than those given whose pair differs from pair p.
    int tileNotOfPair(int p, int other = 0)
    {
        for (int t = 1; t <= kClassicBoard.tiles(); ++t)
            if (h.pairOf(t) != p && t != other)
                return t;
        // Zero means no such tile, and as the default for `other` it excludes nothing, because
        // tiles start at 1.
        return 0;
    }

    GameHarness h;
};

} // namespace

TEST_F(Turning, AFaceDownTileShowsTheFaceOfItsPairAndBecomesTheFirstPick)
{
    const int t = 7;
    const int p = h.pairOf(t);
    // The deal has already touched the tile, so the counts are compared with their values before
    // the click and not with zero.
    const int clears = h.board.tile(t).clears();
    const int repaints = h.board.tile(t).changes();
    h.click(t);
    EXPECT_EQ(h.board.tile(t).picture(), h.game.face(p));
    EXPECT_EQ(h.state(t), TileState::FaceUp);
    // No tile has the number 0, so a missing pick cannot pass for tile 7.
    EXPECT_EQ(h.game.firstPick().value_or(0), t);
    EXPECT_FALSE(h.game.secondPick().has_value());
    EXPECT_TRUE(h.clockTimer.enabled());
    EXPECT_FALSE(h.judgeTimer.enabled());
    EXPECT_EQ(h.board.tile(t).clears(), clears) << "turning draws over the old picture";
    EXPECT_GT(h.board.tile(t).changes(), repaints);
}

TEST_F(Turning, TheOnlyFaceUpTileClickedAgainShowsTheBackAndIsNoLongerAPick)
{
    h.click(4);
    h.click(4);
    EXPECT_EQ(h.board.tile(4).picture(), h.game.back());
    EXPECT_EQ(h.state(4), TileState::FaceDown);
    EXPECT_EQ(h.game.firstPick().value_or(0), 0);
    // Two clicks on one tile must not pass for two picks, which would set the evaluation going.
    EXPECT_FALSE(h.judgeTimer.enabled());
}

// The third click must not turn a tile, undo one, or restart the half second
// the evaluation waits.
class ClickWhileTwoAreUp : public Turning, public ::testing::WithParamInterface<int>
{
};

TEST_P(ClickWhileTwoAreUp, ChangesNothingAndTheEvaluationKeepsItsTime)
{
    const int a = h.tilesOfPair(1)[0];
    const int b = h.tilesOfPair(2)[0];
    // The parameter selects the third click: 0 a face-down tile, 1 the first pick, 2 the second.
    const int others[] = {h.tilesOfPair(3)[0], a, b};
    h.click(a);
    h.click(b); // evaluation due in 500 ms
    const auto state = h.states();
    h.clock.advance(300);

    h.click(others[GetParam()]);
    EXPECT_EQ(h.states(), state);
    EXPECT_EQ(h.game.firstPick().value_or(0), a);
    EXPECT_EQ(h.game.secondPick().value_or(0), b);
    EXPECT_EQ(h.board.tile(a).picture(), h.game.face(1));
    EXPECT_EQ(h.board.tile(b).picture(), h.game.face(2));
    EXPECT_EQ(h.board.tile(others[0]).picture(), h.game.back());

    // 300 + 199 ms is one short of the 500 ms counted from the second pick. If the third click had
    // restarted the wait, the tiles would still be up after the last millisecond.
    h.clock.advance(199);
    EXPECT_EQ(h.state(a), TileState::FaceUp);
    h.clock.advance(1);
    EXPECT_EQ(h.state(a), TileState::FaceDown);
    EXPECT_EQ(h.state(b), TileState::FaceDown);
}

INSTANTIATE_TEST_SUITE_P(OnAFaceDownTileOrEitherFaceUpTile, ClickWhileTwoAreUp,
                         ::testing::Values(0, 1, 2));

TEST_F(Turning, AClickWithTwoUpAndNoEvaluationPendingArmsTheEvaluation)
{
    const auto [a, b] = h.tilesOfPair(5);
    h.click(a);
    h.click(b);
    h.judgeTimer.setEnabled(false); // as if the pending evaluation had been lost
    h.click(tileNotOfPair(5));
    EXPECT_TRUE(h.judgeTimer.enabled());
    h.clock.advance(500);
    // The extra click only restarts the wait; the two tiles judged are still those of pair 5, so
    // exactly 2 are matched.
    EXPECT_EQ(h.game.matchedTiles(), 2);
}

TEST_F(Turning, ClicksWaitForAnEvaluationThatADealOvertook)
{
    h.click(h.tilesOfPair(1)[0]);
    h.click(h.tilesOfPair(2)[0]);
    h.clock.advance(50);
    h.newGame();
    h.clock.advance(150); // the deal turned both back; Timer1 is still due
    // This is 200 ms after the second pick. The old evaluation still has 300 ms to go, and until
    // it has run a click turns nothing, even though no tile is face up.
    h.click(3);
    EXPECT_EQ(h.state(3), TileState::FaceDown);

    h.clock.advance(300);
    EXPECT_FALSE(h.judgeTimer.enabled());
    h.click(3);
    EXPECT_EQ(h.state(3), TileState::FaceUp);
}

// A up, A down, B up, C up: the turn is B against C, whatever A was.
struct MendedPickCase {
    const char *name;
    bool cPairsWithA; // otherwise C pairs with B
};

// GoogleTest uses this operator to print the parameter; without it the report would show the raw
// bytes of the struct.
std::ostream &operator<<(std::ostream &out, const MendedPickCase &c)
{
    return out << c.name;
}

class TurnedBackTile : public Turning, public ::testing::WithParamInterface<MendedPickCase>
{
};

TEST_P(TurnedBackTile, LeavesExactlyTheTwoFaceUpTilesToBeJudged)
{
    int a = 0, b = 0, c = 0;
    // Each case would expose a stale first pick. If A were still held, A against C would wrongly
    // match in the first case, and in the second the real pair B and C would be missed.
    if (GetParam().cPairsWithA) {
        std::tie(a, c) = std::pair(h.tilesOfPair(1)[0], h.tilesOfPair(1)[1]);
        b = h.tilesOfPair(2)[0];
    } else {
        a = h.tilesOfPair(1)[0];
        std::tie(b, c) = std::pair(h.tilesOfPair(2)[0], h.tilesOfPair(2)[1]);
    }
    h.click(a);
    h.click(a);
    h.click(b);
    h.click(c);
    // B has moved up into the first pick, so C fills the second and starts the evaluation.
    EXPECT_EQ(h.game.firstPick().value_or(0), b);
    EXPECT_EQ(h.game.secondPick().value_or(0), c);
    h.clock.advance(500);

    EXPECT_EQ(h.state(a), TileState::FaceDown);
    if (GetParam().cPairsWithA) {
        EXPECT_EQ(h.game.matchedTiles(), 0);
        for (const int t : {b, c}) {
            EXPECT_EQ(h.state(t), TileState::FaceDown) << "tile " << t;
            EXPECT_EQ(h.board.tile(t).picture(), h.game.back()) << "tile " << t;
            EXPECT_TRUE(h.board.tile(t).inPlay()) << "tile " << t;
        }
    } else {
        EXPECT_EQ(h.game.matchedTiles(), 2);
        for (const int t : {b, c}) {
            EXPECT_EQ(h.state(t), TileState::Matched) << "tile " << t;
            EXPECT_EQ(h.board.tile(t).picture(), h.game.face(2)) << "tile " << t;
            EXPECT_FALSE(h.board.tile(t).inPlay()) << "tile " << t;
        }
    }
    EXPECT_TRUE(h.board.tile(a).inPlay());
    EXPECT_TRUE(h.dialogs.errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, TurnedBackTile,
                         ::testing::Values(MendedPickCase{"CPairsWithTheTileTurnedBack", true},
                                           MendedPickCase{"CPairsWithB", false}),
                         [](const auto &test) { return std::string(test.param.name); });

TEST(TurningBeforeTheFirstDeal, StartsTheClockTurnsNothingAndShowsNoError)
{
    GameHarness h;
    h.show();
    // After only 50 ms the first deal has not come, so the tile has neither a pair nor a picture
    // to show.
    h.clock.advance(50);
    h.click(3);
    EXPECT_TRUE(h.dialogs.errors().empty());
    EXPECT_TRUE(h.clockTimer.enabled());
    EXPECT_FALSE(h.board.tile(3).picture().has_value());
    EXPECT_EQ(h.state(3), TileState::FaceDown);
    EXPECT_EQ(h.game.firstPick().value_or(0), 0);

    // The clock counts from the click even though that click turned no tile, so one second later
    // it reads 1.
    h.clock.advance(1000);
    EXPECT_EQ(h.board.timeText(), "01 seconds");
}
