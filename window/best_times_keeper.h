// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/best_times_data.h"
#include "engine/board_size.h"
#include "engine/game_events.h"
#include "engine/ports.h"
#include "save_worker.h"
#include "scores/score_file.h"
#include "widget_dialogs.h"

#include <QString>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace velturine
{

class MemoryTally;

/// Keeps the best times and statistics of every board in the player's best
/// times file, as the games are played: it hears each game's start and end,
/// asks a name for a finish on another board than the classic one, and saves
/// when a game ends and when the window closes. The file is read only when it
/// is first needed, never on the way to the first frame, and again at each
/// finish and each look at the table, so that what other copies of the game
/// saved counts. Saves run on a thread of their own: another copy's save that
/// holds the file's lock, however long, never holds up the window.
class BestTimesKeeper : public GameEvents
{
  public:
    /// The best times kept in `file`.
    explicit BestTimesKeeper(std::filesystem::path file);
    /// Waits for a save that runs.
    ~BestTimesKeeper() override = default;
    BestTimesKeeper(const BestTimesKeeper &) = delete;
    BestTimesKeeper &operator=(const BestTimesKeeper &) = delete;

    /// The board played from now on.
    void setBoard(BoardSize size) { m_board = size; }
    /// The games started from now on go to the table of a day's deal, under
    /// `key` ("2027-01-02.4x3"), or to the board's own again. A game in play
    /// ends in the table it started in.
    void setDayTable(std::optional<std::string> key) { m_dayTable = std::move(key); }
    /// The name of the picture set played from now on, as the files keep it
    /// (a shipped set's English name).
    void setPictures(const QString &name) { m_pictures = name; }
    /// The name the player gave last (for the top record, say); the next
    /// classic finish that sets no record takes it. The game's own name,
    /// "Velturine", stands for none.
    void nameGiven(const std::string &name);
    /// The finish being told set a new top record under `holder`: the classic
    /// table takes the same name, "Velturine" for a cancelled prompt too.
    void recordTaken(const std::string &holder);
    /// A top record in the record file from before there were best times: on
    /// first use it becomes the classic table's first entry. The record the
    /// game starts with when there is none is no game, and is not taken in.
    void setEarlierRecord(std::optional<TopRecord> record) { m_earlierRecord = std::move(record); }
    /// Where a finish's slips are counted; without it none are kept.
    void setTally(const MemoryTally *tally) { m_tally = tally; }
    /// What the window adds to each board the Best Times dialog shows.
    void setBoardExtras(std::function<void(BestTimesBoard &)> extras)
    {
        m_extras = std::move(extras);
    }
    /// The dialogs the keeper asks and tells through; the window's own
    /// message boxes by default.
    void setDialogs(Dialogs &dialogs) { m_dialogs = &dialogs; }
    /// Where the Best Times dialog is shown; the window's own by default.
    void setTables(BestTimesTables &tables) { m_tables = &tables; }

    void gameStarted() override;
    void gameWon(const GameResult &result) override;
    void gameGivenUp(int seconds) override;
    /// A new top record: the classic table takes its holder's name.
    void recordChanged(const TopRecord &record) override { recordTaken(record.holder); }
    /// A finish after `seconds` played and `moves` turns, as a win counted tells it.
    void gameFinished(int seconds, int moves);
    /// Whether the win `result` tells takes a place in the table of the board
    /// in play, as its finish would now.
    bool entersTable(const GameResult &result);

    /// Starts saving what is not saved yet; a failure is kept for the Best
    /// Times dialog, and the events wait for the next save.
    void save();
    /// Returns once no save runs; the window's events go on meanwhile.
    void waitForSaves();
    /// The last save, as the window closes: waits for a save that runs and
    /// saves the rest on this thread. Throws Error when times are lost: the
    /// file could not be written, or cannot be read and the player has not
    /// been told so yet.
    void saveBeforeClose();
    /// Shows the Best Times dialog on the board in play, through the tables
    /// given; `newest` marks the entry a finish just made.
    void showDialog(std::optional<int> newest = std::nullopt);

    /// The book, read from the file if it was not yet.
    const scores::ScoreBook &book();
    /// The name a classic finish takes when it sets no record: the last one
    /// given, else the account's full name, else the login name.
    std::string defaultName() const;

  private:
    void load();
    // Reads the file again, unless a save runs that may have brought this
    // run's events in already.
    void refresh();
    std::string key() const;
    void startSave(scores::ScoreFile::SaveJob job, bool reset);
    // Takes in the result of the save that has ended on the worker.
    void saveEnded(const scores::ScoreFile::SaveResult &result);
    std::optional<BestTimesBoard> resetBoard(const QString &board);
    QString unreadableNotice() const;
    // Tells the player, once per run, that the file cannot be read.
    void tellUnreadable();

    scores::ScoreFile m_file;
    bool m_loaded = false;
    BoardSize m_board = kClassicBoard;
    std::optional<std::string> m_dayTable;
    // The day's table of the game last started, if it was a day's.
    std::optional<std::string> m_gameDayTable;
    QString m_pictures;
    std::string m_lastName;
    // The holder of a top record set since the game's first click.
    std::optional<std::string> m_recordHolder;
    std::optional<TopRecord> m_earlierRecord;
    QString m_saveError;
    bool m_unreadableTold = false;
    const MemoryTally *m_tally = nullptr;
    std::function<void(BestTimesBoard &)> m_extras;
    WidgetDialogs m_ownDialogs;
    Dialogs *m_dialogs = &m_ownDialogs;
    BestTimesTables *m_tables = &m_ownDialogs;

    // Whether the save that runs is a reset's, and what the last reset gave.
    bool m_savingReset = false;
    std::optional<scores::ScoreFile::SaveResult> m_resetResult;
    // A save asked for while one runs follows it.
    bool m_saveAgain = false;
    // One save at a time runs on the worker; destroyed first, after its wait.
    SaveWorker<scores::ScoreFile::SaveResult> m_saves;
};

} // namespace velturine
