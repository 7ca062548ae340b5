// SPDX-License-Identifier: GPL-3.0-or-later
// Boards other than the classic one play by the same rules, scaled.
#include "game_steps.h"

#include "common/errors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

using namespace velturine;
using namespace velturine::fakes;

namespace
{

struct SizeCase {
    const char *name;
    BoardSize size;
};

std::string caseName(const ::testing::TestParamInfo<SizeCase> &info)
{
    return info.param.name;
}

const auto kSizes = ::testing::Values(SizeCase{"Medium4x4", {4, 4}}, SizeCase{"Large6x4", {6, 4}},
                                      SizeCase{"Huge6x6", {6, 6}}, SizeCase{"Small2x2", {2, 2}});

class OtherBoard : public ::testing::TestWithParam<SizeCase>
{
  protected:
    BoardSize size() const { return GetParam().size; }
};

} // namespace

// Catches a constant of the classic board left in the deal, the judge or the
// win: pairs missing or doubled, a win declared early or never; and a game on
// another board that takes the classic board's record.
TEST_P(OtherBoard, IsPlayedToTheWinWithoutTouchingTheClassicRecord)
{
    GameHarness h(7, size());
    h.showAndDeal();
    for (int t = 1; t <= size().tiles(); ++t) {
        ASSERT_EQ(h.board.tile(t).picture(), h.game.back()) << "tile " << t;
        ASSERT_EQ(h.state(t), TileState::FaceDown) << "tile " << t;
    }
    std::set<int> faces;
    for (int p = 1; p <= size().pairs(); ++p)
        faces.insert(h.game.face(p));
    EXPECT_EQ(static_cast<int>(faces.size()), size().pairs()) << "one picture per pair";
    EXPECT_FALSE(faces.contains(h.game.back()));

    for (int p = 1; p <= size().pairs(); ++p) {
        ASSERT_FALSE(h.game.won());
        const auto [a, b] = h.tilesOfPair(p);
        h.click(a);
        h.click(b);
        h.clock.advance(500);
        ASSERT_EQ(h.state(a), TileState::Matched) << "pair " << p;
        ASSERT_EQ(h.board.tile(b).picture(), h.game.face(p)) << "pair " << p;
        ASSERT_FALSE(h.board.tile(b).inPlay()) << "pair " << p;
    }
    EXPECT_TRUE(h.game.won());
    EXPECT_EQ(h.game.matchedTiles(), size().tiles());
    EXPECT_FALSE(h.clockTimer.enabled());
    EXPECT_LT(h.game.finishTime(), 59);
    EXPECT_TRUE(h.dialogs.calls().empty());
    EXPECT_EQ(h.game.record(), TopRecord{});
    EXPECT_TRUE(h.events.records.empty());
    h.clock.advance(3000);
    EXPECT_EQ(h.board.color(), kBlue);
}

// Catches a tile order drawn from the classic board's range, and a shuffle
// that deals a back twice in a row.
TEST_P(OtherBoard, ShufflesTenDealsEachOrderingEveryTileAndChangingTheBack)
{
    GameHarness h(3, size());
    h.show();
    int lastBack = -1;
    for (int deal = 0; deal < 10; ++deal) {
        h.random.clearRequests();
        h.clock.advance(100);
        const std::vector<int> &asked = h.random.requests();
        const auto firstOrderDraw = std::find(asked.begin(), asked.end(), size().tiles() + 1);
        ASSERT_NE(firstOrderDraw, asked.end()) << "deal " << deal;
        EXPECT_TRUE(std::all_of(firstOrderDraw, asked.end(),
                                [&](int n) { return n == size().tiles() + 1; }));
        for (int p = 1; p <= size().pairs(); ++p)
            ASSERT_NO_THROW(h.tilesOfPair(p)) << "pair " << p << ", deal " << deal;
        EXPECT_NE(h.game.back(), lastBack) << "deal " << deal;
        lastBack = h.game.back();
    }
    EXPECT_EQ(h.shuffleTimer.ticks(), 10);
    EXPECT_FALSE(h.shuffleTimer.enabled());
}

// Catches a draw that loops for ever, or leaves pictures out, on the
// smallest set the board allows; and a set too small that is taken anyway.
TEST_P(OtherBoard, DrawsFromTheSmallestSetItAllowsAndRefusesASmallerOne)
{
    for (const DrawRule rule : {DrawRule::EveryPicture, DrawRule::OwnSet}) {
        const int smallest = Game::smallestSet(size(), rule);
        std::set<int> seen;
        for (std::uint32_t seed = 1; seed <= 100; ++seed) {
            GameHarness h(seed, size());
            EXPECT_THROW(h.game.setPictures({smallest - 1, rule}), Error);
            h.game.setPictures({smallest, rule});
            for (int deal = 0; deal < 5; ++deal) {
                h.game.deal();
                const std::vector<int> &drawn = h.game.drawnPictures();
                const std::set<int> distinct(drawn.begin(), drawn.end());
                ASSERT_EQ(static_cast<int>(distinct.size()), size().pairs() + 1);
                seen.insert(drawn.begin(), drawn.end());
            }
        }
        if (rule == DrawRule::EveryPicture) {
            EXPECT_EQ(static_cast<int>(seen.size()), smallest) << "every picture comes up";
        } else {
            EXPECT_FALSE(seen.contains(0));
            EXPECT_FALSE(seen.contains(10));
            EXPECT_FALSE(seen.contains(smallest - 1)) << "the own set's last picture";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, OtherBoard, kSizes, caseName);

// Catches a board changed under a running game that keeps tiles, picks or
// pictures of the old one, and a size the pictures cannot fill taken anyway.
TEST(BoardSizes, AChangedBoardIsDealtAfreshAtItsNewSize)
{
    GameHarness h;
    h.showAndDeal();
    solvePair(h, 1);
    h.click(h.tilesOfPair(2)[0]);
    h.game.setPictures({12, DrawRule::EveryPicture});
    EXPECT_THROW(h.game.setBoardSize({6, 4}), Error) << "12 pictures cannot fill 12 pairs";
    EXPECT_EQ(h.game.size(), kClassicBoard);

    h.board.resize({4, 4});
    h.game.setBoardSize({4, 4});
    EXPECT_FALSE(h.game.dealt());
    EXPECT_EQ(h.game.matchedTiles(), 0);
    EXPECT_FALSE(h.game.firstPick().has_value());
    h.newGame();
    h.clock.advance(1000);
    ASSERT_EQ(h.game.drawnPictures().size(), 9u);
    for (int p = 1; p <= 8; ++p)
        EXPECT_NO_THROW(h.tilesOfPair(p)) << "pair " << p;
    for (int t = 1; t <= 16; ++t)
        EXPECT_EQ(h.state(t), TileState::FaceDown) << "tile " << t;
}

TEST(BoardSizes, TheClassicBoardNeedsEightPicturesOfAnySetAndElevenOfItsOwn)
{
    EXPECT_EQ(Game::smallestSet(kClassicBoard, DrawRule::EveryPicture), 8);
    EXPECT_EQ(Game::smallestSet(kClassicBoard, DrawRule::OwnSet), 11);
}

TEST(BoardSizes, ABoardWithAnOddNumberOfTilesOrFewerThanTwoPairsIsRefused)
{
    for (const BoardSize size : {BoardSize{3, 3}, BoardSize{0, 4}, BoardSize{2, 1}}) {
        ScriptedDialogs dialogs;
        FakeBoard board(kClassicBoard);
        ScriptedRandom random;
        VirtualClock clock;
        FakeTimer a{clock, "a", 1, dialogs}, b{clock, "b", 1, dialogs}, c{clock, "c", 1, dialogs},
            d{clock, "d", 1, dialogs};
        EXPECT_THROW(Game(board, Timers{a, b, c, d}, dialogs, random, size), Error)
            << size.columns << " x " << size.rows;
    }
}
