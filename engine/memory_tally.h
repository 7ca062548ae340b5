// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game_events.h"
#include "perfect_memory.h"

namespace velturine
{

class Game;

/// Counts the slips of the game in play from its turns as they are judged,
/// reading each turned tile's pair value from the game. A game's first click
/// starts the count again.
class MemoryTally : public GameEvents
{
  public:
    explicit MemoryTally(const Game &game) : m_game(game) {}

    /// The slips of the game in play, or of the game last won.
    int slips() const { return m_count.slips(); }
    /// Its turns of two tiles judged.
    int turns() const { return m_count.turns(); }

    void gameStarted() override { m_count = SlipCount(); }
    void turnJudged(int first, int second, bool pair) override;

  private:
    const Game &m_game;
    SlipCount m_count;
};

} // namespace velturine
