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

namespace velturine::fakes
{

/// A Game wired to fakes the way the window wires it to widgets: each timer's
/// tick runs its handler, clicks reach only enabled tiles, and every handler
/// runs through dispatch.
class GameHarness
{
  public:
    /// Builds the window and runs FormCreate.
    explicit GameHarness(std::uint32_t seed = 1);
    GameHarness(const GameHarness &) = delete;
    GameHarness &operator=(const GameHarness &) = delete;

    VirtualClock clock;
    ScriptedDialogs dialogs;
    FakeBoard board;
    ScriptedRandom random;
    FakeTimer Timer1{clock, "Timer1", 500, dialogs};
    FakeTimer clocky{clock, "clocky", 1000, dialogs};
    FakeTimer wow{clock, "wow", 250, dialogs};
    FakeTimer newgametim{clock, "newgametim", 100, dialogs};
    Game game{board, Timers{Timer1, clocky, wow, newgametim}, dialogs, random};

    /// Shows the window: FormShow starts the first shuffle.
    void show();
    /// Shows the window and lets the whole first shuffle run.
    void showAndDeal();
    /// Clicks tile t (1 to 12) with the mouse. A disabled tile takes no click,
    /// nor does any tile while a modal dialog is open; returns whether the
    /// click reached the handler.
    bool click(int t);
    /// The "New game" button or menu item.
    void newGame();
    /// The "&Top record" menu item.
    void topRecord();
    /// Closing the window.
    void close();

    /// The pair value in tile t's hint (0 while the hint is empty).
    int pairOf(int t);
    /// The two tiles holding pair value p, lower number first.
    std::array<int, 2> tilesOfPair(int p);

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
