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

class Turning : public ::testing::Test
{
  protected:
    void SetUp() override { h.showAndDeal(); }

    // A tile other than those given whose pair differs from pair p.
    int tileNotOfPair(int p, int other = 0)
    {
        for (int t = 1; t <= kTileCount; ++t)
            if (h.pairOf(t) != p && t != other)
                return t;
        return 0;
    }

    GameHarness h;
};

} // namespace

TEST_F(Turning, AFaceDownTileShowsTheFaceOfItsPairAndBecomesTheFirstPick)
{
    const int t = 7;
    const int p = h.pairOf(t);
    const int clears = h.board.tile(t).clears();
    const int repaints = h.board.tile(t).repaints();
    h.click(t);
    EXPECT_EQ(h.board.tile(t).picture(), h.game.face(p));
    EXPECT_EQ(h.game.state().tilestate[t], TileState::FaceUp);
    EXPECT_EQ(h.game.state().pick1pair, p);
    EXPECT_EQ(h.game.state().pick1tile, t);
    EXPECT_EQ(h.game.state().pick2pair, 0);
    EXPECT_TRUE(h.clocky.enabled());
    EXPECT_FALSE(h.Timer1.enabled());
    EXPECT_EQ(h.board.tile(t).clears(), clears) << "turning draws over the old picture";
    EXPECT_GT(h.board.tile(t).repaints(), repaints);
}

TEST_F(Turning, TheOnlyFaceUpTileClickedAgainShowsTheBackAndIsNoLongerAPick)
{
    h.click(4);
    h.click(4);
    EXPECT_EQ(h.board.tile(4).picture(), h.game.back());
    EXPECT_EQ(h.game.state().tilestate[4], TileState::FaceDown);
    EXPECT_EQ(h.game.state().pick1pair, 0);
    EXPECT_EQ(h.game.state().pick1tile, 0);
    EXPECT_FALSE(h.Timer1.enabled());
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
    const int others[] = {h.tilesOfPair(3)[0], a, b};
    h.click(a);
    h.click(b); // evaluation due in 500 ms
    const auto state = h.game.state().tilestate;
    h.clock.advance(300);

    h.click(others[GetParam()]);
    EXPECT_EQ(h.game.state().tilestate, state);
    EXPECT_EQ(h.game.state().pick1tile, a);
    EXPECT_EQ(h.game.state().pick2tile, b);
    EXPECT_EQ(h.board.tile(a).picture(), h.game.face(1));
    EXPECT_EQ(h.board.tile(b).picture(), h.game.face(2));
    EXPECT_EQ(h.board.tile(others[0]).picture(), h.game.back());

    h.clock.advance(199);
    EXPECT_EQ(h.game.state().tilestate[a], TileState::FaceUp);
    h.clock.advance(1);
    EXPECT_EQ(h.game.state().tilestate[a], TileState::FaceDown);
    EXPECT_EQ(h.game.state().tilestate[b], TileState::FaceDown);
}

INSTANTIATE_TEST_SUITE_P(OnAFaceDownTileOrEitherFaceUpTile, ClickWhileTwoAreUp,
                         ::testing::Values(0, 1, 2));

TEST_F(Turning, AClickWithTwoUpAndNoEvaluationPendingArmsTheEvaluation)
{
    const auto [a, b] = h.tilesOfPair(5);
    h.click(a);
    h.click(b);
    h.Timer1.setEnabled(false); // as if the pending evaluation had been lost
    h.click(tileNotOfPair(5));
    EXPECT_TRUE(h.Timer1.enabled());
    h.clock.advance(500);
    EXPECT_EQ(h.game.state().matched, 2);
}

TEST_F(Turning, ClicksWaitForAnEvaluationThatADealOvertook)
{
    h.click(h.tilesOfPair(1)[0]);
    h.click(h.tilesOfPair(2)[0]);
    h.clock.advance(50);
    h.newGame();
    h.clock.advance(150); // the deal turned both back; Timer1 is still due
    h.click(3);
    EXPECT_EQ(h.game.state().tilestate[3], TileState::FaceDown);

    h.clock.advance(300);
    EXPECT_FALSE(h.Timer1.enabled());
    h.click(3);
    EXPECT_EQ(h.game.state().tilestate[3], TileState::FaceUp);
}

// A up, A down, B up, C up: the turn is B against C, whatever A was.
struct MendedPickCase {
    const char *name;
    bool cPairsWithA; // otherwise C pairs with B
};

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
    EXPECT_EQ(h.game.state().pick1tile, b);
    EXPECT_EQ(h.game.state().pick2tile, c);
    h.clock.advance(500);

    EXPECT_EQ(h.game.state().tilestate[a], TileState::FaceDown);
    if (GetParam().cPairsWithA) {
        EXPECT_EQ(h.game.state().matched, 0);
        for (const int t : {b, c}) {
            EXPECT_EQ(h.game.state().tilestate[t], TileState::FaceDown) << "tile " << t;
            EXPECT_EQ(h.board.tile(t).picture(), h.game.back()) << "tile " << t;
            EXPECT_TRUE(h.board.tile(t).isEnabled()) << "tile " << t;
        }
    } else {
        EXPECT_EQ(h.game.state().matched, 2);
        for (const int t : {b, c}) {
            EXPECT_EQ(h.game.state().tilestate[t], TileState::Matched) << "tile " << t;
            EXPECT_EQ(h.board.tile(t).picture(), h.game.face(2)) << "tile " << t;
            EXPECT_FALSE(h.board.tile(t).isEnabled()) << "tile " << t;
        }
    }
    EXPECT_TRUE(h.board.tile(a).isEnabled());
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
    h.clock.advance(50);
    h.click(3);
    EXPECT_TRUE(h.dialogs.errors().empty());
    EXPECT_TRUE(h.clocky.enabled());
    EXPECT_FALSE(h.board.tile(3).picture().has_value());
    EXPECT_EQ(h.game.state().tilestate[3], TileState::FaceDown);
    EXPECT_EQ(h.game.state().pick1tile, 0);
    EXPECT_EQ(h.game.state().pick1pair, 0);

    h.clock.advance(1000);
    EXPECT_EQ(h.board.caption(Label::tiempo), "01 seconds");
}

TEST_F(Turning, TheTileNumberIsReadFromTheControlName)
{
    h.board.tile(3).setName("bitbtn05");
    h.click(3);
    EXPECT_EQ(h.game.state().tilestate[5], TileState::FaceUp);
    EXPECT_EQ(h.game.state().tilestate[3], TileState::FaceDown);
    EXPECT_EQ(h.game.state().pick1tile, 5);
    EXPECT_EQ(h.board.tile(3).picture(), h.game.face(h.pairOf(3)));
}
