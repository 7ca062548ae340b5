// SPDX-License-Identifier: GPL-3.0-or-later
#include "best_times_keeper.h"

#include "common/errors.h"
#include "common/integer_text.h"
#include "dialogs/dialogs.h"
#include "engine/game.h"
#include "engine/memory_tally.h"
#include "offered_boards.h"
#include "pictures/picture_catalog.h"

#include <QCoreApplication>
#include <QDateTime>

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <utility>

namespace velturine
{

namespace
{

// A picture set as the player's language names it: the files keep the
// English name of a set of the game's.
QString shownPictures(const std::string &name)
{
    // The one set of the player's whose name the game gives it.
    if (name == PictureCatalog::kLooseName)
        return QCoreApplication::translate("PictureCatalog", PictureCatalog::kLooseName);
    return QCoreApplication::translate("PictureSets", name.c_str());
}

void addSlips(BestTimesBoard &board, const scores::SlipRecords &slips)
{
    board.averageSlips = slips.averageSlips();
    for (const scores::RecentGame &game : slips.recent)
        board.recentGames.append({game.seconds, game.slips, QString::fromStdString(game.date)});
}

BestTimesBoard dialogBoard(const OfferedBoard &offered, const scores::BoardRecords &records,
                           const scores::SlipRecords &slips)
{
    BestTimesBoard board;
    board.key = boardKey(offered.size);
    board.title = boardTitle(offered);
    for (const scores::Entry &entry : records.best)
        board.rows.append({QString::fromStdString(entry.name), entry.seconds, entry.moves,
                           shownPictures(entry.pictures), QString::fromStdString(entry.date),
                           entry.slips});
    const scores::Statistics &statistics = records.statistics;
    board.started = statistics.started;
    board.finished = statistics.finished;
    board.givenUp = statistics.givenUp;
    board.secondsPlayed = statistics.secondsPlayed;
    board.averageSeconds = statistics.averageSeconds();
    board.fewestMoves = statistics.fewestMoves;
    for (const int seconds : statistics.recentTimes)
        board.recentTimes.append(seconds);
    addSlips(board, slips);
    return board;
}

// A day's table, under its key "2027-01-02.4x3": the board's title with the date.
std::optional<BestTimesBoard> dayBoard(const std::string &key, const scores::ScoreBook &book)
{
    const std::size_t dot = key.find('.');
    for (const OfferedBoard &offered : kOfferedBoards) {
        if (boardKey(offered.size).toStdString() != key.substr(dot + 1))
            continue;
        BestTimesBoard board = dialogBoard(offered, book.board(key), book.slips(key));
        board.key = QString::fromStdString(key);
        //: A table of the Best Times dialog for the deal of a day: the date
        //: (%1, "2027-01-02") and the board's title (%2).
        board.title = QCoreApplication::translate("BestTimesKeeper", "Deal of %1, %2")
                          .arg(QString::fromStdString(key.substr(0, dot)), board.title);
        return board;
    }
    return std::nullopt;
}

QString notSaved(const std::string &reason)
{
    //: Above the Best Times table, and in the error box when the window
    //: closes; %1 says what went wrong.
    return QCoreApplication::translate("BestTimesKeeper", "The best times could not be saved: %1")
        .arg(QString::fromStdString(reason));
}

} // namespace

BestTimesKeeper::BestTimesKeeper(std::filesystem::path file)
    : m_file(std::move(file)),
      m_saves([this](const scores::ScoreFile::SaveResult &result) { saveEnded(result); })
{
}

std::string BestTimesKeeper::key() const
{
    return m_gameDayTable.value_or(boardKey(m_board).toStdString());
}

void BestTimesKeeper::nameGiven(const std::string &name)
{
    if (!name.empty() && name != kNoName)
        m_lastName = name;
}

void BestTimesKeeper::recordTaken(const std::string &holder)
{
    m_recordHolder = holder;
    nameGiven(holder);
}

std::string BestTimesKeeper::defaultName() const
{
    if (!m_lastName.empty())
        return m_lastName;
    if (const passwd *account = getpwuid(getuid())) {
        // The full name is the first field of the account's comment.
        std::string fullName = account->pw_gecos ? account->pw_gecos : "";
        // A comment field of "Ana Maria,Room 5" gives "Ana Maria"; without a comma, find() returns
        // npos and substr() keeps the whole text.
        fullName = fullName.substr(0, fullName.find(','));
        if (!fullName.empty())
            return fullName;
        if (account->pw_name && *account->pw_name)
            return account->pw_name;
    }
    const char *login = std::getenv("USER");
    return login ? login : "";
}

void BestTimesKeeper::load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    // A record from before there were best times opens the classic table; the
    // record every game starts with was never played, and one of 0 counts as none.
    if (m_file.load() == scores::ScoreFile::State::Missing && m_earlierRecord &&
        !(*m_earlierRecord == TopRecord{})) {
        if (const std::optional<int> seconds = parseInteger(m_earlierRecord->seconds);
            seconds && *seconds > 0) {
            m_file.addEntry(boardKey(kClassicBoard).toStdString(),
                            {m_earlierRecord->holder, *seconds, 0, {}, {}});
            save();
        }
    }
}

void BestTimesKeeper::refresh()
{
    if (!m_loaded)
        load();
    else if (!m_saves.running())
        m_file.load();
}

const scores::ScoreBook &BestTimesKeeper::book()
{
    load();
    return m_file.book();
}

void BestTimesKeeper::gameStarted()
{
    load();
    m_recordHolder.reset();
    m_gameDayTable = m_dayTable;
    m_file.gameStarted(key());
}

void BestTimesKeeper::gameFinished(int seconds, int moves)
{
    // The table as it is now: another copy of the game may have saved since.
    refresh();
    const std::string date =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdString();
    scores::Entry entry{defaultName(), seconds, moves, m_pictures.toStdString(), date};
    if (m_tally && m_tally->turns() == moves)
        entry.slips = m_tally->slips();
    bool showTimes = false;
    if (m_board == kClassicBoard) {
        // The classic board asks for a name only for its top record, and that
        // was asked already: one game, one name.
        if (m_recordHolder)
            entry.name = *m_recordHolder;
        m_recordHolder.reset();
    } else if (m_file.book().placeFor(key(), seconds, moves, date)) {
        // The other boards ask when a finish enters their table, as the top
        // record does: an empty prompt, and no name given is the game's own.
        //: The caption and prompt of the name asked when a game
        //: enters the best times of a larger board.
        const Dialogs::PlaceAnswer answer = m_dialogs->askPlaceName(
            QCoreApplication::translate("BestTimesKeeper", "Best Times").toStdString(),
            QCoreApplication::translate("BestTimesKeeper", "Player name").toStdString());
        const QString typed = QString::fromStdString(answer.name).trimmed();
        entry.name = typed.isEmpty() ? std::string(kNoName) : typed.toStdString();
        nameGiven(entry.name);
        showTimes = answer.showTable;
        // Another copy may have saved while the prompt was open.
        refresh();
    } else {
        //: A finish on a larger board that does not enter its best times:
        //: the time as the clock shows it (%1) and the number of turns (%2).
        m_dialogs->tell(
            QCoreApplication::translate("BestTimesKeeper", "Finished in %1 with %2 moves.")
                .arg(QString::fromStdString(clockText(seconds)))
                .arg(moves)
                .toStdString());
    }
    const std::optional<int> place = m_file.gameFinished(key(), entry);
    save();
    tellUnreadable();
    if (showTimes)
        showDialog(place);
}

bool BestTimesKeeper::entersTable(const GameResult &result)
{
    if (!result.counted)
        return false;
    refresh();
    const std::string date =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdString();
    return m_file.book().placeFor(key(), result.secondsPlayed, result.moves, date).has_value();
}

void BestTimesKeeper::gameWon(const GameResult &result)
{
    if (result.counted)
        gameFinished(result.secondsPlayed, result.moves);
}

void BestTimesKeeper::gameGivenUp(int seconds)
{
    load();
    m_file.gameGivenUp(key(), seconds);
    save();
}

QString BestTimesKeeper::unreadableNotice() const
{
    //: Above the Best Times table, and once in an error box; %1 is the file's path.
    return QCoreApplication::translate("BestTimesKeeper",
                                       "The best times file %1 cannot be read, so no times are "
                                       "saved until it is mended or removed. It is left as it is.")
        .arg(QString::fromStdString(m_file.path().string()));
}

void BestTimesKeeper::tellUnreadable()
{
    if (m_unreadableTold || m_file.state() != scores::ScoreFile::State::Unreadable)
        return;
    m_unreadableTold = true;
    m_dialogs->showError(withFullStop(unreadableNotice().toStdString()));
}

void BestTimesKeeper::save()
{
    if (!m_loaded)
        return;
    if (m_saves.running()) {
        m_saveAgain = true;
        return;
    }
    if (m_file.hasUnsavedEvents())
        startSave(m_file.saveJob(), false);
}

void BestTimesKeeper::startSave(scores::ScoreFile::SaveJob job, bool reset)
{
    m_savingReset = reset;
    m_saveAgain = false;
    m_saves.start(std::move(job));
}

void BestTimesKeeper::saveEnded(const scores::ScoreFile::SaveResult &result)
{
    m_file.saveEnded(result);
    if (m_savingReset)
        m_resetResult = result;
    // A failed reset is told by itself; the events it carried wait for the next save.
    if (!m_savingReset || result.written)
        m_saveError = result.error.empty() ? QString() : notSaved(result.error);
    if (m_saveAgain)
        save();
}

void BestTimesKeeper::waitForSaves()
{
    m_saves.wait();
}

void BestTimesKeeper::saveBeforeClose()
{
    if (!m_loaded)
        return;
    // The window is going: the last save may wait here, as the record file's does.
    m_saveAgain = false;
    m_saves.finish();
    if (!m_file.hasUnsavedEvents())
        return;
    const scores::ScoreFile::SaveResult result = m_file.saveJob()();
    m_file.saveEnded(result);
    if (result.state == scores::ScoreFile::State::Unreadable) {
        if (!m_unreadableTold) {
            m_unreadableTold = true;
            throw Error(unreadableNotice().toStdString());
        }
        return;
    }
    if (!result.error.empty())
        throw Error(notSaved(result.error).toStdString());
}

std::optional<BestTimesBoard> BestTimesKeeper::resetBoard(const QString &board)
{
    const bool day = scores::isDayKey(board.toStdString());
    for (const OfferedBoard &offered : kOfferedBoards) {
        if (!day && boardKey(offered.size) != board)
            continue;
        // One save at a time; the window's events go on while they run.
        waitForSaves();
        m_resetResult.reset();
        startSave(m_file.resetJob(board.toStdString()), true);
        waitForSaves();
        const scores::ScoreFile::SaveResult result =
            m_resetResult.value_or(scores::ScoreFile::SaveResult{});
        if (!result.written) {
            const QString reason = result.state == scores::ScoreFile::State::Unreadable
                                       ? unreadableNotice()
                                       : QString::fromStdString(result.error);
            m_dialogs->showError(withFullStop(
                //: In an error box when the player's Reset in the Best Times
                //: dialog failed; %1 says why.
                QCoreApplication::translate("BestTimesKeeper",
                                            "The best times could not be cleared: %1")
                    .arg(reason)
                    .toStdString()));
            return std::nullopt;
        }
        BestTimesBoard cleared =
            day ? *dayBoard(board.toStdString(), m_file.book())
                : dialogBoard(offered, m_file.book().board(board.toStdString()),
                              m_file.book().slips(board.toStdString()));
        if (m_extras)
            m_extras(cleared);
        return cleared;
    }
    return std::nullopt;
}

void BestTimesKeeper::showDialog(std::optional<int> newest)
{
    refresh();
    QList<BestTimesBoard> boards;
    int current = 0;
    for (const OfferedBoard &offered : kOfferedBoards) {
        if (offered.size == m_board)
            current = static_cast<int>(boards.size());
        const std::string key = boardKey(offered.size).toStdString();
        boards.append(dialogBoard(offered, m_file.book().board(key), m_file.book().slips(key)));
    }
    // The days' tables follow, the latest first.
    const std::vector<std::string> keys = m_file.book().keys();
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
        if (!scores::isDayKey(*key))
            continue;
        if (const std::optional<BestTimesBoard> board = dayBoard(*key, m_file.book())) {
            if (m_dayTable == *key)
                current = static_cast<int>(boards.size());
            boards.append(*board);
        }
    }
    if (m_extras)
        for (BestTimesBoard &board : boards)
            m_extras(board);
    if (newest)
        boards[current].newestRow = *newest;
    const bool unreadable = m_file.state() == scores::ScoreFile::State::Unreadable;
    QString notice;
    if (unreadable)
        notice = unreadableNotice();
    else if (!m_saveError.isEmpty())
        notice = m_saveError;
    // A file that cannot be read cannot be cleared either.
    BestTimesTables::Reset reset;
    if (!unreadable)
        reset = [this](const QString &board) { return resetBoard(board); };
    m_tables->showBestTimes(boards, current, notice, reset);
}

} // namespace velturine
