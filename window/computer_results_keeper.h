// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/computer_results_data.h"
#include "engine/game_events.h"
#include "scores/opponent_results.h"

#include <QString>

#include <filesystem>

namespace velturine
{

class Game;
class TurnOrder;

/// Keeps the results of the games against the computer, per board and level,
/// in their own file beside the best times file: it hears each game won
/// against the computer, counts it for the person and saves at once. The
/// Best Times dialog shows them through results().
class ComputerResultsKeeper : public GameEvents
{
  public:
    ComputerResultsKeeper(std::filesystem::path file, const Game &game, const TurnOrder &turns);

    void gameWon(const GameResult &result) override;

    /// What the Best Times dialog shows of board `board` ("4x3"), read from
    /// the file again so that other copies' games count.
    ComputerResults results(const QString &board);
    /// Saves what is not saved yet; throws Error when it cannot be written.
    void save();

  private:
    scores::OpponentResultsFile m_file;
    const Game &m_game;
    const TurnOrder &m_turns;
    QString m_saveError;
};

} // namespace velturine
