// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game_events.h"
#include "opponent_memory.h"
#include "player_choice.h"

#include <optional>

namespace velturine
{

class Game;
class Timer;
class TurnOrder;

/// The computer opponent: it plays its turns by itself, paced so that a
/// person can follow, through its own timer (about 600 ms): the first tile one
/// tick after its turn begins, the second one tick later, then the game's
/// judge as for everyone. It knows only what has been face up on the board
/// (see OpponentMemory) and draws its random choices from the game's random
/// source. While it plays the people's clicks are not taken. A pause holds it
/// where it is; a new shuffle, a game given up or won and the window's close
/// stop it at once; while the player is away (a dialog open) it waits.
class ComputerPlayer : public GameEvents
{
  public:
    /// The computer of `turns` in `game`, paced by `pace`. It listens to the
    /// game until it is destroyed.
    ComputerPlayer(Game &game, TurnOrder &turns, Timer &pace);
    ~ComputerPlayer() override;
    ComputerPlayer(const ComputerPlayer &) = delete;
    ComputerPlayer &operator=(const ComputerPlayer &) = delete;

    /// Whether it is playing a turn now.
    bool playing() const { return m_step != Step::Idle; }
    /// Its memory, for reading.
    const OpponentMemory &memory() const { return m_memory; }

    /// The pacing timer's tick: the next tile of its turn.
    void paceTick();

    void shuffleStarted() override;
    void boardDealt() override;
    void tileTurned(int tile, bool faceUp) override;
    void turnJudged(int first, int second, bool pair) override;
    void gameWon(const GameResult &result) override;
    void gameGivenUp(int secondsPlayed) override;
    void pauseChanged(bool paused) override;
    void windowClosing() override;
    void turnChanged(int player) override;

  private:
    enum class Step { Idle, First, Second };
    // Whether a game against it is being played.
    bool inGame() const;
    bool myTurn() const;
    void beginTurn();
    void stop();

    Game &m_game;
    TurnOrder &m_turns;
    Timer &m_pace;
    OpponentMemory m_memory;
    Step m_step = Step::Idle;
    std::optional<int> m_first;
};

} // namespace velturine
