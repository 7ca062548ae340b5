// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board_size.h"
#include "top_record.h"

namespace velturine
{

/// How a won game ended.
struct GameResult {
    BoardSize board;
    /// The finishing time as the clock shows it, and as the top record keeps it.
    int clockSeconds = 0;
    /// The seconds the player was at the board, never wrapped at the hour.
    int secondsPlayed = 0;
    /// The turns of two tiles judged.
    int moves = 0;
    /// Whether the time became the top record.
    bool newRecord = false;
    /// Whether the game was still in play: one already given up (the window
    /// closing behind a dialog) is not counted again.
    bool counted = true;
};

/// Hears what happens in a game, each event once, as it happens. Every event
/// does nothing unless a listener overrides it. A listener may open a modal
/// dialog; events that happen meanwhile reach every listener, nested.
class GameEvents
{
  public:
    virtual ~GameEvents() = default;
    /// A shuffle began: the deals that lay out a new game, or ten more of a
    /// shuffle that runs. The board is dealt anew, and the game before ends.
    virtual void shuffleStarted() {}
    /// The first click of a game.
    virtual void gameStarted() {}
    /// The player turned tile `tile` face up, or back down.
    virtual void tileTurned(int /*tile*/, bool /*faceUp*/) {}
    /// A turn of tiles `first` and `second` was judged: a pair, or not.
    virtual void turnJudged(int /*first*/, int /*second*/, bool /*pair*/) {}
    /// The last pair was found, after the top record's dialogs.
    virtual void gameWon(const GameResult & /*result*/) {}
    /// The game was left unfinished (a new game, another board or set, the
    /// window closing) after `secondsPlayed`.
    virtual void gameGivenUp(int /*secondsPlayed*/) {}
    /// The game was paused, or goes on.
    virtual void pauseChanged(bool /*paused*/) {}
    /// The top record is now `record`.
    virtual void recordChanged(const TopRecord & /*record*/) {}
    /// The last deal of a shuffle landed: the board of a new game is ready.
    virtual void boardDealt() {}
    /// The window closes.
    virtual void windowClosing() {}
    /// With several players: it is now the turn of `player` (from 0).
    virtual void turnChanged(int /*player*/) {}
    /// With several players: `player` (from 0) found the pair on tiles
    /// `first` and `second`, and plays again.
    virtual void pairFound(int /*player*/, int /*first*/, int /*second*/) {}
};

} // namespace velturine
