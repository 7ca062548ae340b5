// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "top_record.h"

#include <string>

// The engine reaches the world only through these small interfaces. The window
// implements them with Qt widgets and timers; the tests implement them with a
// virtual clock and scripted dialogs. Tiles are numbered from 1, row by row.
namespace velturine
{

/// What the player sees of the game: drawing only (what happens in the game is
/// told on its events, game_events.h). Each call is a change the player must
/// see at once: an implementation draws it before it returns.
class Board
{
  public:
    virtual ~Board() = default;
    /// Tile `tile` shows the face `picture` (an index into the picture set).
    virtual void showFace(int tile, int picture) = 0;
    /// Tile `tile` shows the back `picture`, the one every face-down tile shows.
    virtual void showBack(int tile, int picture) = 0;
    /// Tile `tile` shows no picture for a moment: the black of its frame.
    virtual void clearTile(int tile) = 0;
    /// Whether tile `tile` takes clicks. A tile out of play keeps its look.
    virtual void setInPlay(int tile, bool inPlay) = 0;
    /// The background flashes yellow (on) or is its normal dark blue (off).
    virtual void setFlash(bool on) = 0;
    /// The game clock now reads `minutes`:`seconds` (see clockText).
    virtual void showTime(int minutes, int seconds) = 0;
    /// The game is paused: every tile is covered and the board says so; or it
    /// goes on, and the board shows again what it showed before.
    virtual void setPaused(bool paused) = 0;
    /// Whether the deal the game draws next is one the player needs to see:
    /// false for a shuffle's deals before its last, which a board that keeps
    /// still may leave undrawn; true again once such a deal is drawn.
    virtual void setDealShown(bool shown) = 0;
};

/// A timer of the window. Enabling an enabled timer changes nothing; the tick
/// calls the game's handler for it.
class Timer
{
  public:
    virtual ~Timer() = default;
    virtual bool enabled() const = 0;
    /// Enabling starts a fresh period; disabling stops the timer at once. Either
    /// forgets a pause.
    virtual void setEnabled(bool enabled) = 0;
    /// Stops a running timer and keeps the time left until its next tick.
    virtual void pause() = 0;
    /// Runs a paused timer again: its next tick comes after the time that was
    /// left, then one per interval. A timer not paused stays as it is.
    virtual void resume() = 0;
};

/// The four timers of the game.
struct Timers {
    Timer &judge;   ///< 500 ms: judges a turn of two tiles
    Timer &clock;   ///< 1000 ms: the game clock
    Timer &blink;   ///< 250 ms: one step of a blink
    Timer &shuffle; ///< 100 ms: one deal of a shuffle
};

/// The modal dialogs. Each returns only once the dialog has closed; timer ticks
/// may run the game's handlers meanwhile.
class Dialogs
{
  public:
    virtual ~Dialogs() = default;
    /// Information box titled "Information", one OK button.
    virtual void inform(const std::string &text) = 0;
    /// Plain message titled with the application's name, one OK button.
    virtual void tell(const std::string &text) = 0;
    /// Asks for a name in a one-line prompt titled `title`; returns what was
    /// typed, or nothing when the player cancelled.
    virtual std::string askName(const std::string &title, const std::string &prompt) = 0;
    /// The application's error box: the application's name as title, stop icon, one OK button.
    virtual void showError(const std::string &message) = 0;

    /// How the name prompt of a place in a table of best times ended.
    struct PlaceAnswer {
        /// What was typed, or nothing when the player cancelled.
        std::string name;
        /// Confirmed with the prompt's button that goes on to the table.
        bool showTable = false;
    };
    /// Asks for the name of a finish that takes a place in a table of best
    /// times, in a prompt titled `title` with a third button that confirms the
    /// name and goes on to the table.
    virtual PlaceAnswer askPlaceName(const std::string &title, const std::string &prompt) = 0;
};

/// The game's random numbers.
class Random
{
  public:
    virtual ~Random() = default;
    /// A uniform integer in 0 .. n - 1.
    virtual int random(int n) = 0;
    /// Reseeds the generator from the time of day.
    virtual void reseed() = 0;
};

} // namespace velturine
