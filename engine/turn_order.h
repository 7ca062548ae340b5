// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game_events.h"
#include "player_choice.h"

#include <string>
#include <vector>

namespace velturine
{

class Game;

/// How a game of several players ended.
struct MatchResult {
    /// The players with the most pairs, in turn order: one winner, or a draw
    /// between them all.
    std::vector<int> winners;
    /// Every player's pairs, in turn order.
    std::vector<int> pairs;

    bool draw() const { return winners.size() > 1; }
};

/// The players of a game at one screen and their turns: who plays, how many
/// pairs each has found, and whose turn it is. It hears the game's events: a
/// pair counts for the player who turned it, who plays again; a miss passes
/// the turn to the next. The first game after the players are chosen begins
/// with the first player, each further one with the player after the one who
/// began the last. It tells each change of turn and each pair found on the
/// game's channel. With one player it does nothing at all.
class TurnOrder : public GameEvents
{
  public:
    /// The players of `game`, which it listens to until it is destroyed.
    explicit TurnOrder(Game &game);
    ~TurnOrder() override;
    TurnOrder(const TurnOrder &) = delete;
    TurnOrder &operator=(const TurnOrder &) = delete;

    /// Who plays from the next game on, and their names in turn order (the
    /// computer's last); a missing or empty name is "Player n", or
    /// "Computer" for the computer.
    void setPlayers(PlayerChoice choice, std::vector<std::string> names = {});
    /// New names for the players, keeping the game in play.
    void setNames(std::vector<std::string> names);
    const PlayerChoice &choice() const { return m_choice; }
    /// The number of players, the computer included.
    int count() const { return m_choice.count(); }
    bool solo() const { return m_choice.solo(); }
    /// Player `player`'s name (from 0).
    const std::string &name(int player) const;
    /// Whether player `player` is the computer.
    bool isComputer(int player) const;
    /// Pairs found by player `player` in the game in play.
    int pairs(int player) const;
    /// Whose turn it is, from 0.
    int current() const { return m_current; }
    /// Whether a game of several players is being played: its board is
    /// dealt and its last pair not yet found.
    bool playing() const { return m_playing; }
    /// The end of the last game won, once its last pair is found.
    const MatchResult &result() const { return m_result; }

    void shuffleStarted() override;
    void boardDealt() override;
    void turnJudged(int first, int second, bool pair) override;
    void gameWon(const GameResult &result) override;
    void gameGivenUp(int secondsPlayed) override;
    void windowClosing() override;

  private:
    Game &m_game;
    PlayerChoice m_choice;
    std::vector<std::string> m_names;
    std::vector<int> m_pairs;
    int m_current = 0;
    // Who begins the next game.
    int m_nextBeginner = 0;
    bool m_playing = false;
    MatchResult m_result;
};

} // namespace velturine
