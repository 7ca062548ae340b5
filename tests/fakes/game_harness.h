// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/game.h"
#include "fake_board.h"
#include "fake_timer.h"
#include "scripted_dialogs.h"
#include "scripted_random.h"
#include "virtual_clock.h"

#include <array>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace velturine::fakes
{

/// Writes down what happens in the games. How each game went, one line per
/// event, in `lines`: "started", "finished <seconds played> <moves>" (a finish
/// that counts), "given up <seconds played>". What a screen reader is told, in
/// `news`: "pair 3 7", "not a pair 1 2", "won <clock seconds> <moves>[ record]".
/// Every record reported, in `records`; pauses in `pauses` ("1" paused, "0" not).
class EventLog : public GameEvents
{
  public:
    void gameStarted() override { lines.push_back("started"); }
    void gameWon(const GameResult &result) override
    {
        news.push_back("won " + std::to_string(result.clockSeconds) + " " +
                       std::to_string(result.moves) + (result.newRecord ? " record" : ""));
        if (result.counted)
            lines.push_back("finished " + std::to_string(result.secondsPlayed) + " " +
                            std::to_string(result.moves));
    }
    void gameGivenUp(int seconds) override
    {
        lines.push_back("given up " + std::to_string(seconds));
    }
    void turnJudged(int first, int second, bool pair) override
    {
        news.push_back((pair ? "pair " : "not a pair ") + std::to_string(first) + " " +
                       std::to_string(second));
    }
    void pauseChanged(bool paused) override { pauses += paused ? '1' : '0'; }
    void recordChanged(const TopRecord &record) override { records.push_back(record); }
    std::vector<std::string> lines;
    std::vector<std::string> news;
    std::vector<TopRecord> records;
    std::string pauses;
};

/// A Game wired to fakes the way the window wires it to widgets: each timer's
/// tick runs its handler, clicks reach only tiles in play, and every handler
/// runs through dispatch.
class GameHarness
{
  public:
    /// Builds the window on a board of `size` and runs its creation handler.
    explicit GameHarness(std::uint32_t seed = 1, BoardSize size = kClassicBoard);
    GameHarness(const GameHarness &) = delete;
    GameHarness &operator=(const GameHarness &) = delete;

    VirtualClock clock;
    ScriptedDialogs dialogs;
    FakeBoard board;
    ScriptedRandom random;
    FakeTimer judgeTimer{clock, "judge", 500, dialogs};
    FakeTimer clockTimer{clock, "clock", 1000, dialogs};
    FakeTimer blinkTimer{clock, "blink", 250, dialogs};
    FakeTimer shuffleTimer{clock, "shuffle", 100, dialogs};
    Game game;
    EventLog events;

    /// Shows the window: the first shuffle starts.
    void show();
    /// Shows the window and lets the whole first shuffle run.
    void showAndDeal();
    /// Clicks tile t with the mouse. A tile out of play takes no click, nor
    /// does any tile while a modal dialog is open; returns whether the click
    /// reached the game.
    bool click(int t);
    /// The "New game" button or menu item.
    void newGame();
    /// The "&Top record" menu item.
    void topRecord();
    /// Closing the window.
    void close();

    /// What tile t is doing.
    TileState state(int t) const { return game.tile(t).state; }
    /// Tile t's pair value (0 before the first deal).
    int pairOf(int t) const { return game.tile(t).pair; }
    /// The two tiles holding pair value p, lower number first.
    std::array<int, 2> tilesOfPair(int p) const;
    /// Every tile's state, tile 1 first.
    std::vector<TileState> states() const;

    /// Runs after every handler the harness dispatches, nested ones included.
    std::function<void()> afterEachEvent;

  private:
    template <typename Handler> void run(Handler &&handler);
};

} // namespace velturine::fakes

namespace velturine
{

/// Tile states by name in test failure messages.
inline void PrintTo(TileState state, std::ostream *out)
{
    switch (state) {
    case TileState::FaceDown:
        *out << "FaceDown";
        return;
    case TileState::FaceUp:
        *out << "FaceUp";
        return;
    case TileState::Matched:
        *out << "Matched";
        return;
    }
    *out << "TileState(" << static_cast<int>(state) << ")";
}

} // namespace velturine
