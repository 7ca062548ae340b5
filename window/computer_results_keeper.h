// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/computer_results_data.h"
#include "engine/game_events.h"
#include "save_worker.h"
#include "scores/opponent_results.h"

#include <QString>

#include <filesystem>

namespace velturine
{

class Game;
class TurnOrder;

/// Keeps the results of the games against the computer, per board and level,
/// in their own file beside the best times file: it hears each game won
/// against the computer, counts it for the person and saves it at once, on a
/// thread of its own, so that another copy's save holding the file's lock
/// never holds up the window. The Best Times dialog shows them through
/// results().
class ComputerResultsKeeper : public GameEvents
{
  public:
    ComputerResultsKeeper(std::filesystem::path file, const Game &game, const TurnOrder &turns);
    /// Waits for a save that runs.
    ~ComputerResultsKeeper() override = default;
    ComputerResultsKeeper(const ComputerResultsKeeper &) = delete;
    ComputerResultsKeeper &operator=(const ComputerResultsKeeper &) = delete;

    void gameWon(const GameResult &result) override;

    /// What the Best Times dialog shows of board `board` ("4x3"), read from
    /// the file again so that other copies' games count.
    ComputerResults results(const QString &board);
    /// The last save, as the window closes: waits for a save that runs and
    /// saves the rest on this thread; throws Error when it cannot be written.
    void save();
    /// Returns once no save runs; the window's events go on meanwhile.
    void waitForSaves();

  private:
    void startSave();
    // Takes in the result of the save that has ended on the worker.
    void saveEnded(const scores::OpponentResultsFile::SaveResult &result);

    scores::OpponentResultsFile m_file;
    const Game &m_game;
    const TurnOrder &m_turns;
    QString m_saveError;
    // A save asked for while one runs follows it.
    bool m_saveAgain = false;
    // One save at a time runs on the worker; destroyed first, after its wait.
    SaveWorker<scores::OpponentResultsFile::SaveResult> m_saves;
};

} // namespace velturine
