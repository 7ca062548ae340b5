// SPDX-License-Identifier: GPL-3.0-or-later
#include "best_times_keeper.h"

#include "common/errors.h"
#include "common/integer_text.h"
#include "dialogs/best_times_data.h"
#include "dialogs/dialogs.h"
#include "engine/game.h"
#include "offered_boards.h"

#include <QCoreApplication>
#include <QDateTime>

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <utility>

namespace velturine
{

namespace
{

// Records started, finished and abandoned games in a score file with one table per board, and
// builds the dialog that shows them. Game events apply to the table named by key(), which follows
// m_board, so the board has to be set before its games are reported. Whatever needs the book calls
// load() first, which reads the file once, and save() does nothing until that has happened. A
// failed save does not interrupt play: its text waits in m_saveError until showDialog() puts it
// above the table. The function here copies one board's records into the form the dialog takes,
// both on opening and after a reset.
BestTimesBoard dialogBoard(const OfferedBoard &offered, const scores::BoardRecords &records)
{
    BestTimesBoard board;
    board.key = boardKey(offered.size);
    board.title = boardTitle(offered);
    for (const scores::Entry &entry : records.best)
        board.rows.append({QString::fromStdString(entry.name), entry.seconds, entry.moves,
                           QString::fromStdString(entry.pictures),
                           QString::fromStdString(entry.date)});
    const scores::Statistics &statistics = records.statistics;
    board.started = statistics.started;
    board.finished = statistics.finished;
    board.givenUp = statistics.givenUp;
    board.secondsPlayed = statistics.secondsPlayed;
    board.averageSeconds = statistics.averageSeconds();
    board.fewestMoves = statistics.fewestMoves;
    for (const int seconds : statistics.recentTimes)
        board.recentTimes.append(seconds);
    return board;
}

} // namespace

BestTimesKeeper::BestTimesKeeper(std::filesystem::path file) : m_file(std::move(file)) {}

std::string BestTimesKeeper::key() const
{
    return boardKey(m_board).toStdString();
}

void BestTimesKeeper::nameGiven(const std::string &name)
{
    // An empty name leaves the earlier one in place, so it still serves as the default for the
    // next finish.
    if (!name.empty())
        m_lastName = name;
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
    // Set before the import below, because save() returns early while this is false and the
    // imported entry would not be written.
    m_loaded = true;
    // A record from before there were best times opens the classic table.
    if (m_file.load() == scores::ScoreFile::State::Missing && m_earlierRecord) {
        // Text that does not parse, or a negative time, is not imported; zero is accepted.
        if (const std::optional<int> seconds = parseInteger(m_earlierRecord->seconds);
            seconds && *seconds >= 0) {
            // The earlier record supplies only a holder and a time, so moves are 0 and the picture
            // set and date stay empty.
            m_file.addEntry(boardKey(kClassicBoard).toStdString(),
                            {m_earlierRecord->holder, *seconds, 0, {}, {}});
            save();
        }
    }
}

const scores::ScoreBook &BestTimesKeeper::book()
{
    load();
    return m_file.book();
}

void BestTimesKeeper::gameStarted()
{
    load();
    // Not saved here: the changed statistics reach the file with the next save().
    m_file.gameStarted(key());
}

void BestTimesKeeper::gameFinished(int seconds, int moves)
{
    load();
    const std::string date =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdString();
    // Filled in before any prompt, so the date is that of the finish and not of the answer, and
    // defaultName() stands if the player types nothing.
    scores::Entry entry{defaultName(), seconds, moves, m_pictures.toStdString(), date};
    bool showTimes = false;
    // The classic board asks for a name only for its top record, and that was
    // asked already; the other boards ask when a finish enters their table.
    if (!(m_board == kClassicBoard)) {
        if (m_file.book().placeFor(key(), seconds, moves, date)) {
            //: The caption and prompt of the name asked when a game
            //: enters the best times of a larger board.
            const PlaceNameAnswer answer =
                inputplacename(QCoreApplication::translate("BestTimesKeeper", "Best times"),
                               QCoreApplication::translate("BestTimesKeeper", "Player name"),
                               QString::fromStdString(entry.name));
            // "  Ana Maria" is stored as "Ana Maria"; an answer of blanks only changes neither the
            // entry nor the remembered name.
            const QString typed = answer.name.trimmed();
            if (!typed.isEmpty()) {
                entry.name = typed.toStdString();
                nameGiven(entry.name);
            }
            showTimes = answer.showBestTimes;
        } else {
            //: A finish on a larger board that does not enter its best times:
            //: the time as the clock shows it (%1) and the number of turns (%2).
            showplainmessage(
                QCoreApplication::translate("BestTimesKeeper", "Finished in %1 with %2 moves.")
                    .arg(QString::fromStdString(clockText(seconds)))
                    .arg(moves));
        }
    }
    // Runs for every finish, placed or not, and only once the name is settled, since the entry is
    // handed over here.
    const std::optional<int> place = m_file.gameFinished(key(), entry);
    save();
    // Comes after save() so that the dialog's notice reflects how this save went.
    if (showTimes)
        showDialog(place);
}

void BestTimesKeeper::gameGivenUp(int seconds)
{
    load();
    m_file.gameGivenUp(key(), seconds);
    save();
}

void BestTimesKeeper::save()
{
    if (!m_loaded)
        return;
    try {
        m_file.save();
        // Reached only when the save did not throw, so a later success removes the notice of an
        // earlier failure.
        m_saveError.clear();
    } catch (const Error &e) {
        m_saveError = QString::fromStdString(e.what());
    }
}

void BestTimesKeeper::showDialog(std::optional<int> newest)
{
    load();
    QList<BestTimesBoard> boards;
    int current = 0;
    for (const OfferedBoard &offered : kOfferedBoards) {
        // Taken before the append, the size is the index this board is about to get: with two
        // boards already listed, the third gets 2.
        if (offered.size == m_board)
            current = static_cast<int>(boards.size());
        boards.append(
            dialogBoard(offered, m_file.book().board(boardKey(offered.size).toStdString())));
    }
    if (newest)
        boards[current].newestRow = *newest;
    QString notice;
    // An unreadable file takes precedence over a save error, as only one notice is shown.
    if (m_file.state() == scores::ScoreFile::State::Unreadable)
        //: Above the Best Times table; %1 is the file's path.
        notice = QCoreApplication::translate("BestTimesKeeper",
                                             "The best times file %1 cannot be read, so no "
                                             "times are saved. It is left as it is.")
                     .arg(QString::fromStdString(m_file.path().string()));
    else if (!m_saveError.isEmpty())
        //: Above the Best Times table; %1 says what went wrong.
        notice = QCoreApplication::translate("BestTimesKeeper",
                                             "The best times could not be saved: %1")
                     .arg(m_saveError);
    showBestTimes(
        boards, current, notice,
        [this](const QString &board) -> std::optional<BestTimesBoard> {
            // The dialog names the board by its key. A match is reset, saved at once and returned
            // rebuilt from the book; an unknown key resets nothing and gives nullopt.
            for (const OfferedBoard &offered : kOfferedBoards) {
                if (boardKey(offered.size) != board)
                    continue;
                m_file.reset(board.toStdString());
                save();
                return dialogBoard(offered, m_file.book().board(board.toStdString()));
            }
            return std::nullopt;
        },
        m_window);
}

} // namespace velturine
