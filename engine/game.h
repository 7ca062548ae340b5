// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ports.h"

#include <array>

namespace velturine
{

/// What a tile is doing in the current game.
enum class TileState {
    FaceDown, ///< shows the back and takes clicks
    FaceUp,   ///< shows its face; one of at most two open tiles
    Matched,  ///< part of a found pair: stays open, out of play
};

/// The state block of one game. Arrays are indexed from 1; element 0 is unused.
struct GameState {
    int shuffles = 0;
    std::array<int, 13> order{};
    std::array<int, 13> pairvalues{};
    std::array<TileState, 13> tilestate{};
    std::array<int, 8> images{};
    int finaltime = 0;
    int pick1pair = 0;
    int pick2pair = 0;
    int pick1tile = 0;
    int pick2tile = 0;
    int matched = 0;
    int minutes = 0;
    int seconds = 0;
    int blinks = 0;
};

/// The game: its state block and the handlers of the main window's tiles and
/// timers. It owns no widget and no timer; it reaches them through the ports.
/// Handlers may throw SilentAbort or Error; run them through dispatch().
class Game
{
  public:
    Game(Board &board, Timers timers, Dialogs &dialogs, Random &random);

    /// The state block, for reading; only the game's own handlers change it.
    const GameState &state() const { return m_state; }

    /// Picture index of the back shown on every face-down tile.
    int back() const { return m_state.images[6]; }
    /// Picture index of the face of pair value p (1 to 6).
    int face(int p) const { return p == 1 ? m_state.images[7] : m_state.images[p - 1]; }

    /// Reseeds, writes the pair table, shows "00 seconds" and zeroes the counters.
    void resetgame();
    /// One deal: seven pictures, a new tile order, the back on every tile.
    void newgame();
    /// Starts a shuffle of ten deals, or makes a running one last ten more.
    void startShuffle();

    /// Window created.
    void FormCreate();
    /// Window shown for the first time, after the record has been restored.
    void FormShow();
    /// Window closing.
    void FormClose();
    /// "New game", from the button or the menu.
    void newGameCommand();

    /// The click handler shared by all twelve tiles.
    void bitbtn01Click(TileControl &sender);
    /// Tick of newgametim: one deal of the shuffle.
    void newgametimTimer();
    /// Tick of Timer1: judges the turn.
    void Timer1Timer();
    /// Tick of clocky: the game clock.
    void clockyTimer();
    /// Tick of wow: one blink step.
    void wowTimer();

    /// Announces a new record and asks for the holder's name.
    void newrecord();
    /// Shows the top record.
    void showrecord();

  private:
    int faceUpCount() const;

    GameState m_state;
    Board &m_board;
    Timers m_timers;
    Dialogs &m_dialogs;
    Random &m_random;
};

} // namespace velturine
