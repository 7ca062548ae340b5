// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/day_deal.h"

#include <QString>

#include <memory>
#include <optional>

namespace velturine
{

class Game;
class Random;

/// The deal of a day being played: the game deals from the day's own random
/// numbers, so that every machine deals the same board for the same code,
/// until the player turns to another game.
class DayDealMode
{
  public:
    /// For `game`, whose own random numbers are `own`.
    DayDealMode(Game &game, Random &own) : m_game(game), m_own(own) {}

    /// Deals the day of `code`: the game starts afresh on its numbers, the
    /// shuffle playing, and ends on the day's deal.
    void start(const DayCode &code);
    /// The game deals from its own numbers again; nothing when no day is played.
    void leave();
    /// The day being played, if any.
    const std::optional<DayCode> &day() const { return m_code; }
    /// The name the best times keep the day's table under: "2027-01-02.4x3".
    static std::string tableKey(const DayCode &code);
    /// The window's title while the day is played: "Velturine 1.0 · Deal of 2027-01-02 4x3".
    static QString title(const QString &plain, const DayCode &code);

  private:
    Game &m_game;
    Random &m_own;
    std::unique_ptr<DayRandom> m_random;
    std::optional<DayCode> m_code;
};

} // namespace velturine
