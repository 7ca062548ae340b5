// SPDX-License-Identifier: GPL-3.0-or-later
// Which event of a real game plays which sound, and when nothing is heard:
// the sound off, the game paused, the window minimised or in the background.
#include "fake_sound_output.h"
#include "game_harness.h"
#include "game_steps.h"
#include "window/sound_player.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace velturine;
using namespace velturine::fakes;

namespace
{

using Calls = std::vector<std::string>;

/// A game whose events reach a sound player that plays into a fake.
struct SoundedGame {
    explicit SoundedGame(BoardSize size = kClassicBoard) : h(1, size)
    {
        h.game.events().subscribe(player);
        player.setOutput(&output);
    }
    ~SoundedGame() { h.game.events().leave(player); }

    /// Shows the window and lets its first shuffle run, which deals once.
    void start()
    {
        h.showAndDeal();
        EXPECT_EQ(take(), Calls{"deal 50"});
    }

    /// What was played since the last call.
    Calls take()
    {
        Calls calls = std::move(output.calls);
        output.calls.clear();
        return calls;
    }

    GameHarness h;
    SoundPlayer player;
    FakeSoundOutput output;
};

struct EventCase {
    const char *name;
    std::function<void(SoundedGame &)> event;
    Calls heard;
};

class AnEvent : public ::testing::TestWithParam<EventCase>
{
};

// Catches an event that plays the wrong sound, none, or one twice.
TEST_P(AnEvent, PlaysItsSound)
{
    SoundedGame g;
    g.start();
    GetParam().event(g);
    EXPECT_EQ(g.take(), GetParam().heard);
}

const EventCase kEventCases[] = {
    {"NewGameDeals", [](SoundedGame &g) { g.h.newGame(); }, {"deal 50"}},
    // Ten more deals of a shuffle that runs deal again.
    {"NewGameDuringTheShuffleDealsAgain",
     [](SoundedGame &g) {
         g.h.newGame();
         g.h.clock.advance(300);
         g.h.newGame();
         g.h.clock.advance(2000);
     },
     {"deal 50", "deal 50"}},
    {"ATileTurnsUp", [](SoundedGame &g) { g.h.click(1); }, {"turn 50"}},
    {"ATileTurnedBackByThePlayer",
     [](SoundedGame &g) {
         g.h.click(1);
         g.h.click(1);
     },
     {"turn 50", "turn 50"}},
    {"ATurnThatIsNotAPair",
     [](SoundedGame &g) {
         const int a = g.h.tilesOfPair(1)[0];
         const int b = g.h.tilesOfPair(2)[0];
         g.h.click(a);
         g.h.click(b);
         g.h.clock.advance(500);
     },
     {"turn 50", "turn 50", "miss 50"}},
    {"APair", [](SoundedGame &g) { solvePair(g.h, 3); }, {"turn 50", "turn 50", "pair 50"}},
    // A click on a matched tile, or on a third tile, turns nothing.
    {"AClickThatTurnsNothing",
     [](SoundedGame &g) {
         solvePair(g.h, 3);
         g.take();
         g.h.click(g.h.tilesOfPair(3)[0]);
         g.h.click(g.h.tilesOfPair(4)[0]);
         g.h.click(g.h.tilesOfPair(5)[0]);
         g.h.click(g.h.tilesOfPair(6)[0]);
     },
     {"turn 50", "turn 50"}},
    // The turn passes to player 1, the computer, and back to player 0.
    {"AComputersTile",
     [](SoundedGame &g) {
         g.player.setComputerPlayer([](int player) { return player == 1; });
         g.player.turnChanged(1);
         g.h.click(1);
         g.player.turnChanged(0);
         g.h.click(2);
     },
     {"computer turn 50", "turn 50"}},
    {"AComputersTurnEndsWithItsGame",
     [](SoundedGame &g) {
         g.player.setComputerPlayer([](int player) { return player == 1; });
         g.player.turnChanged(1);
         g.h.newGame();
         g.h.clock.advance(2000);
         g.take();
         g.h.click(1);
     },
     {"turn 50"}},
};

INSTANTIATE_TEST_SUITE_P(SoundPlayer, AnEvent, ::testing::ValuesIn(kEventCases),
                         [](const auto &test) { return std::string(test.param.name); });

struct WinCase {
    const char *name;
    const char *record; // the standing record's seconds
    bool entersTable;   // what the best times answer
    const char *heard;  // the sound after the last pair's
    bool tableAsked;
};

class AWin : public ::testing::TestWithParam<WinCase>
{
};

// Catches a record or a place in the best times that is not celebrated, a
// plain win that is, and best times asked when the record already answers.
TEST_P(AWin, SoundsAsGoodAsItIs)
{
    const WinCase &c = GetParam();
    SoundedGame g;
    int asked = 0;
    g.player.setBestFinish([&](const GameResult &result) {
        ++asked;
        EXPECT_EQ(result.clockSeconds, 20);
        return c.entersTable;
    });
    g.h.game.setRecord({"Ana", c.record});
    g.start();
    winAt(g.h, 20);
    const Calls calls = g.take();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[calls.size() - 2], "pair 50");
    EXPECT_EQ(calls.back(), c.heard);
    EXPECT_EQ(asked > 0, c.tableAsked);
    // Only the win: the blink after it is silent.
    g.h.clock.advance(5000);
    EXPECT_TRUE(g.take().empty());
}

const WinCase kWinCases[] = {
    {"Plain", "10", false, "win 50", true},
    {"IntoTheBestTimes", "10", true, "best win 50", true},
    {"ANewRecord", "59", false, "best win 50", false},
};

INSTANTIATE_TEST_SUITE_P(SoundPlayer, AWin, ::testing::ValuesIn(kWinCases),
                         [](const auto &test) { return std::string(test.param.name); });

// Catches a win that asks the best times while nobody hears it: the table is
// read from a file.
TEST(SoundPlayer, AWinUnheardAsksNothing)
{
    SoundedGame g;
    bool asked = false;
    g.player.setBestFinish([&](const GameResult &) { return asked = true; });
    g.h.game.setRecord({"Ana", "10"});
    g.start();
    g.player.setOn(false);
    winAt(g.h, 20);
    EXPECT_FALSE(asked);
}

// Catches a switch that does not silence the game, leaves a sound playing, or
// stays off once turned on again.
TEST(SoundPlayer, OffStopsWhatPlaysAndPlaysNothing)
{
    SoundedGame g;
    g.start();
    g.h.click(1);
    g.player.setOn(false);
    g.h.click(2);
    g.h.clock.advance(500);
    g.h.newGame();
    EXPECT_EQ(g.take(), (Calls{"turn 50", "stop"}));
    EXPECT_FALSE(g.player.on());
    g.player.setOn(true);
    g.h.clock.advance(1000);
    g.h.click(1);
    EXPECT_EQ(g.take(), Calls{"turn 50"});
}

// Catches a volume not passed on, and one beyond what the output takes.
TEST(SoundPlayer, PlaysAtTheVolumeChosenWithinItsRange)
{
    SoundedGame g;
    g.start();
    const struct {
        double asked;
        const char *heard;
    } cases[] = {{0.25, "turn 25"},
                 {1.0, "turn 100"},
                 {1.7, "turn 100"},
                 {-0.3, "turn 0"},
                 {std::numeric_limits<double>::quiet_NaN(), "turn 50"}};
    for (const auto &c : cases) {
        g.player.setVolume(c.asked);
        g.player.playSample();
        EXPECT_EQ(g.take(), Calls{c.heard}) << c.asked;
    }
}

struct AwayCase {
    const char *name;
    std::function<void(SoundedGame &)> leave;
    std::function<void(SoundedGame &)> comeBack;
};

class WhileAway : public ::testing::TestWithParam<AwayCase>
{
};

// Catches a sound heard while the game is paused, minimised or in the
// background, one left playing as that begins, and sound that does not come
// back after it.
TEST_P(WhileAway, NothingIsHeard)
{
    const AwayCase &c = GetParam();
    SoundedGame g;
    g.start();
    const auto [a, b] = g.h.tilesOfPair(1);
    g.h.click(a);
    g.h.click(b);
    // The turn waits for its judge as the player goes: it is judged unheard.
    c.leave(g);
    g.h.clock.advance(500);
    EXPECT_EQ(g.take(), (Calls{"turn 50", "turn 50", "stop"}));
    c.comeBack(g);
    g.take();
    solvePair(g.h, 2);
    EXPECT_EQ(g.take(), (Calls{"turn 50", "turn 50", "pair 50"}));
}

const AwayCase kAwayCases[] = {
    {"Paused", [](SoundedGame &g) { g.h.game.pause(); }, [](SoundedGame &g) { g.h.game.resume(); }},
    // The window minimised, or another program's window active.
    {"NotHeard", [](SoundedGame &g) { g.player.setHeard(false); },
     [](SoundedGame &g) { g.player.setHeard(true); }},
};

INSTANTIATE_TEST_SUITE_P(SoundPlayer, WhileAway, ::testing::ValuesIn(kAwayCases),
                         [](const auto &test) { return std::string(test.param.name); });

// Catches a player that plays into nothing: before its output is made, or
// without any, the game goes on silently.
TEST(SoundPlayer, WithoutAnOutputTheGamePlaysOn)
{
    GameHarness h;
    SoundPlayer player;
    h.game.events().subscribe(player);
    h.showAndDeal();
    player.setOn(false);
    player.setHeard(false);
    player.setOn(true);
    player.setHeard(true);
    solvePair(h, 1);
    EXPECT_EQ(h.game.matchedTiles(), 2);
    h.game.events().leave(player);
}

} // namespace
