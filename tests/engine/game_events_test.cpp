// SPDX-License-Identifier: GPL-3.0-or-later
// Each game is counted once for the best times: started by its first click,
// then finished or given up.
#include "game_steps.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace velturine;
using namespace velturine::fakes;

namespace
{

using Lines = std::vector<std::string>;

struct EndCase {
    const char *name;
    std::function<void(GameHarness &)> end;
};

class AGameLeftUnfinished : public ::testing::TestWithParam<EndCase>
{
};

} // namespace

// Catches a game counted before its first click, counted again by later
// clicks, or not counted at all.
TEST(GameEvents, TheFirstClickStartsAGameAndOnlyThatOne)
{
    GameHarness h;
    h.showAndDeal();
    h.newGame(); // nothing was started: nothing is given up
    h.clock.advance(1000);
    EXPECT_TRUE(h.events.lines.empty());
    h.click(1);
    h.click(1);
    h.click(2);
    EXPECT_EQ(h.events.lines, Lines{"started"});
    EXPECT_TRUE(h.game.inProgress());
}

// Catches a click during the shuffle that the game forgets to count.
TEST(GameEvents, AClickDuringTheShuffleStartsTheGame)
{
    GameHarness h;
    h.show();
    h.clock.advance(150);
    h.click(4);
    h.clock.advance(1000);
    EXPECT_EQ(h.events.lines, Lines{"started"});
}

// Catches moves that count single tiles or miss non-pairs, and a finish told
// twice or with the wrong time.
TEST(GameEvents, AFinishIsToldOnceWithItsTimeAndMoves)
{
    GameHarness h;
    h.showAndDeal();
    h.game.setRecord({"Velturine", "0"});
    const int a = h.tilesOfPair(1)[0];
    const int b = h.tilesOfPair(2)[0];
    h.click(a);
    h.click(a); // turned back: no move
    h.click(a);
    h.click(b);
    h.clock.advance(500); // a non-pair: one move
    winAt(h, 20);         // six pairs: six moves
    h.clock.advance(3000);
    EXPECT_EQ(h.events.lines, (Lines{"started", "finished 20 7"}));
    ASSERT_EQ(h.events.news.size(), 8u);
    EXPECT_EQ(h.events.news[0], "not a pair " + std::to_string(a) + " " + std::to_string(b));
    EXPECT_EQ(h.events.news[1].substr(0, 5), "pair ");
    EXPECT_EQ(h.events.news.back(), "won 20 7") << "a record of 0 is not beaten";
    EXPECT_EQ(h.game.moves(), 7);
    h.newGame();
    EXPECT_EQ(h.events.lines.size(), 2u) << "a won game is not given up afterwards";
    EXPECT_EQ(h.game.moves(), 0);
}

// Catches a finish that reaches the best times before the record's name.
TEST(GameEvents, AClassicFinishIsToldAfterTheRecordDialogs)
{
    GameHarness h;
    h.showAndDeal();
    h.dialogs.onNext(DialogKind::inputText,
                     {[&] { h.events.lines.push_back("name asked"); }, "Ana"});
    winAt(h, 20);
    EXPECT_EQ(h.events.lines, (Lines{"started", "name asked", "finished 20 6"}));
    EXPECT_EQ(h.events.news.back(), "won 20 6 record");
}

// Catches the best times told the clock's time, which starts again from 0
// after an hour, instead of the time played; the record keeps the clock's.
TEST(GameEvents, AGameOfMoreThanAnHourIsToldWithTheTimePlayed)
{
    GameHarness h;
    h.showAndDeal();
    h.game.setRecord({"Ana", "9999"});
    h.dialogs.onNext(DialogKind::inputText, {nullptr, "Bo"});
    winAt(h, 63 * 60 + 22);
    EXPECT_EQ(h.events.lines, (Lines{"started", "finished 3802 6"}));
    EXPECT_EQ(h.game.secondsPlayed(), 3802);
    EXPECT_EQ(h.game.finishTime(), 202);
    EXPECT_EQ(h.game.record().seconds, "202");
    EXPECT_EQ(h.events.news.back(), "won 202 6 record");

    h.newGame();
    h.clock.advance(1000); // the deal lands; the clock waits for the click
    h.click(1);
    h.clock.advance(61 * 60 * 1000);
    h.newGame();
    EXPECT_EQ(h.events.lines.back(), "given up 3660");
}

TEST_P(AGameLeftUnfinished, IsGivenUpOnceWithTheTimeOnTheClock)
{
    GameHarness h;
    h.showAndDeal();
    h.click(1);
    h.clock.advance(3200);
    GetParam().end(h);
    GetParam().end(h);
    EXPECT_EQ(h.events.lines, (Lines{"started", "given up 3"}));
    EXPECT_FALSE(h.game.inProgress());
}

INSTANTIATE_TEST_SUITE_P(
    Ends, AGameLeftUnfinished,
    ::testing::Values(EndCase{"NewGame", [](GameHarness &h) { h.newGame(); }},
                      EndCase{"AnotherBoard",
                              [](GameHarness &h) {
                                  h.board.resize({4, 4});
                                  h.game.setBoardSize({4, 4});
                                  h.game.startAfresh();
                              }},
                      EndCase{"AFreshStart", [](GameHarness &h) { h.game.startAfresh(); }},
                      EndCase{"TheWindowClosing", [](GameHarness &h) { h.close(); }}),
    [](const auto &test) { return std::string(test.param.name); });

// Catches a game on another board or with another set whose clock runs on from
// the game before without a click, and time it counts in the best times.
TEST(GameEvents, AFreshStartsClockWaitsForItsFirstClick)
{
    GameHarness h;
    h.showAndDeal();
    h.click(1);
    h.clock.advance(2500);
    h.board.resize({4, 4});
    h.game.setBoardSize({4, 4});
    h.game.startAfresh();
    h.clock.advance(6000);
    EXPECT_FALSE(h.clockTimer.enabled());
    EXPECT_EQ(h.board.timeText(), "00 seconds");
    h.click(h.tilesOfPair(1)[0]);
    h.clock.advance(1000);
    EXPECT_EQ(h.board.timeText(), "01 seconds");
    EXPECT_EQ(h.events.lines, (Lines{"started", "given up 2", "started"}));
}

// Catches a last pair turned just before the window closes that counts the
// game as given up: it is judged first, and the finish is told.
TEST(GameEvents, ALastPairWaitingForItsJudgeAtTheCloseIsFound)
{
    GameHarness h;
    h.showAndDeal();
    h.game.setRecord({"Velturine", "0"});
    for (int p = 1; p <= 5; ++p)
        solvePair(h, p);
    const auto [a, b] = h.tilesOfPair(6);
    h.clock.advance(1000);
    h.click(a);
    h.click(b);
    h.close();
    EXPECT_TRUE(h.game.won());
    EXPECT_EQ(h.events.lines, (Lines{"started", "finished 3 6"}));
}
