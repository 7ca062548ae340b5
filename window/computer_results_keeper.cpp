// SPDX-License-Identifier: GPL-3.0-or-later
#include "computer_results_keeper.h"

#include "common/errors.h"
#include "engine/game.h"
#include "engine/turn_order.h"
#include "offered_boards.h"

#include <QCoreApplication>

#include <array>

namespace velturine
{

namespace
{

struct LevelName {
    OpponentLevel level;
    // The key is both written and looked up, so changing it would lose sight of results already
    // kept; `shown` is free to change with the language.
    const char *key; // as the file keeps it
    const char *shown;
};

// The order here is the order of the dialog's rows. The texts are only marked for translation, and
// results() translates them under the same context name.
constexpr std::array<LevelName, 3> kLevels{{
    {OpponentLevel::Easy, "Easy", QT_TRANSLATE_NOOP("ComputerResultsKeeper", "Easy")},
    {OpponentLevel::Medium, "Medium", QT_TRANSLATE_NOOP("ComputerResultsKeeper", "Medium")},
    {OpponentLevel::Hard, "Hard", QT_TRANSLATE_NOOP("ComputerResultsKeeper", "Hard")},
}};

ComputerResult shownResult(scores::Outcome outcome)
{
    switch (outcome) {
    case scores::Outcome::Won:
        return ComputerResult::Won;
    case scores::Outcome::Drawn:
        return ComputerResult::Drawn;
    case scores::Outcome::Lost:
        return ComputerResult::Lost;
    }
    // An outcome that the switch does not name is shown as lost.
    return ComputerResult::Lost;
}

} // namespace

ComputerResultsKeeper::ComputerResultsKeeper(std::filesystem::path file, const Game &game,
                                             const TurnOrder &turns)
    : m_file(std::move(file)), m_game(game), m_turns(turns),
      m_saves([this](const scores::OpponentResultsFile::SaveResult &result) { saveEnded(result); })
{
}

void ComputerResultsKeeper::gameWon(const GameResult &)
{
    // No level means that no computer plays, and such a game is not counted. The outcome comes
    // from the turn order, not from the event's own argument.
    const std::optional<OpponentLevel> level = m_turns.choice().computer;
    const MatchResult &result = m_turns.result();
    if (!level || result.winners.empty())
        return;
    // Player 0 is the person. The draw is tested first, because the person may also stand first
    // among the winners of a drawn game.
    const scores::Outcome outcome = result.draw()                 ? scores::Outcome::Drawn
                                    : result.winners.front() == 0 ? scores::Outcome::Won
                                                                  : scores::Outcome::Lost;
    // The board's size is read now, so this must run while the game still has the board it was won
    // on.
    for (const LevelName &name : kLevels)
        if (name.level == *level)
            m_file.add(boardKey(m_game.size()).toStdString(), name.key, outcome);
    startSave();
}

void ComputerResultsKeeper::startSave()
{
    if (m_saves.running()) {
        // One flag is enough for several games: if three are won during one save, a single save
        // afterwards writes them all.
        m_saveAgain = true;
        return;
    }
    // The save that has just ended may have left nothing to write.
    if (!m_file.hasUnsavedEvents())
        return;
    m_saveAgain = false;
    m_saves.start(m_file.saveJob());
}

void ComputerResultsKeeper::saveEnded(const scores::OpponentResultsFile::SaveResult &result)
{
    // The file takes in the result first, since startSave() then asks it what is still unsaved. An
    // empty error clears the message of an earlier failure.
    m_file.saveEnded(result);
    // Kept for the Best Times dialog; the games wait for the next save.
    m_saveError = QString::fromStdString(result.error);
    if (m_saveAgain)
        startSave();
}

void ComputerResultsKeeper::waitForSaves()
{
    m_saves.wait();
}

void ComputerResultsKeeper::save()
{
    // The window is going: the last save may wait here.
    m_saveAgain = false;
    // The worker must be done before this thread saves the same file. With m_saveAgain cleared,
    // saveEnded() starts no further save on the worker.
    m_saves.finish();
    try {
        m_file.save();
        m_saveError.clear();
    } catch (const Error &error) {
        // Kept for the notice in results() as well as passed on to the caller.
        m_saveError = QString::fromStdString(error.what());
        throw;
    }
}

ComputerResults ComputerResultsKeeper::results(const QString &board)
{
    // Read again unless a save runs, which may have brought this run's games in.
    if (!m_saves.running())
        m_file.load();
    ComputerResults shown;
    for (const LevelName &name : kLevels) {
        const scores::OpponentRecord record =
            m_file.results().record(board.toStdString(), name.key);
        // A level never played on this board gets no row.
        if (record.games == 0)
            continue;
        ComputerResultsRow row{QCoreApplication::translate("ComputerResultsKeeper", name.shown),
                               record.games,
                               record.wins,
                               record.draws,
                               record.losses,
                               {}};
        for (const scores::Outcome outcome : record.recent)
            row.recent << shownResult(outcome);
        shown.rows << row;
    }
    // An unreadable file comes before a failed save, so one notice at most is shown.
    if (m_file.state() == scores::OpponentResultsFile::State::Unreadable)
        //: Above the results against the computer; %1 is the file's path.
        shown.notice = QCoreApplication::translate(
                           "ComputerResultsKeeper",
                           "%1 cannot be read: the results against the computer are not saved.")
                           .arg(QString::fromStdString(m_file.path().string()));
    else if (!m_saveError.isEmpty())
        //: Above the results against the computer; %1 says what went wrong.
        shown.notice =
            QCoreApplication::translate("ComputerResultsKeeper",
                                        "The results against the computer could not be saved: %1")
                .arg(m_saveError);
    return shown;
}

} // namespace velturine
