// SPDX-License-Identifier: GPL-3.0-or-later
// The best times as the window keeps them: names, the dialogs of a finish, the
// file left alone when it cannot be read, other copies of the game saving
// beside this one.
#include "dialogs/dialogs.h"
#include "scripted_dialogs.h"
#include "window/best_times_keeper.h"
#include "window/best_times_tables.h"
#include "window_test_support.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

using velturine::BestTimesKeeper;
using velturine::BoardSize;
using velturine::TopRecord;
using windowtest::readAll;

namespace
{

const BoardSize kMedium{4, 4};

/// Runs `action`, typing `name` into every name prompt it opens and pressing
/// OK in every other dialog.
QStringList answering(const QString &name, const std::function<void()> &action)
{
    return windowtest::answerDialogs(action, name);
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(bytes);
}

/// The cells of the Best Times dialog's table row `row` (the current one when
/// -1), each followed by "|".
QString markedRowOf(QWidget *dialog, int row = -1)
{
    const auto *table = dialog->findChild<QTableWidget *>(
        QString::fromLatin1(velturine::dialognames::bestTimesTable));
    if (!table)
        return QString();
    if (row < 0)
        row = table->currentRow();
    QString cells;
    for (int c = 0; row >= 0 && row < table->rowCount() && c < table->columnCount(); ++c)
        cells += table->item(row, c)->text() + u'|';
    return cells;
}

QPushButton *resetButtonOf(QWidget *dialog)
{
    return dialog->findChild<QPushButton *>(
        QString::fromLatin1(velturine::dialognames::resetButton));
}

/// The tables the keeper shows, as it handed them over.
class RecordedTables : public velturine::BestTimesTables
{
  public:
    struct Shown {
        QList<velturine::BestTimesBoard> boards;
        int current = -1;
        QString notice;
        bool resettable = false;
    };
    std::vector<Shown> shown;

    void showBestTimes(const QList<velturine::BestTimesBoard> &boards, int current,
                       const QString &notice, Reset reset) override
    {
        shown.push_back({boards, current, notice, static_cast<bool>(reset)});
    }
};

/// German names of two picture sets, as the catalogues give them.
class PictureNames : public QTranslator
{
  public:
    QString translate(const char *context, const char *source, const char * = nullptr,
                      int = -1) const override
    {
        if (QByteArray(context) == "PictureSets" && QByteArray(source) == "Animals")
            return QStringLiteral("Tiere");
        if (QByteArray(context) == "PictureCatalog" && QByteArray(source) == "My Pictures")
            return QStringLiteral("Meine Bilder");
        return QString();
    }
};

} // namespace

class BestTimesTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString file() const { return m_dir.filePath(QStringLiteral("velturine/best-times.txt")); }

    // Another copy of the game saves `count` finishes on the medium board, by
    // "Old", from `seconds` on, a second apart.
    void saveGames(int count, int seconds) const
    {
        velturine::scores::ScoreFile other(file().toStdString());
        other.load();
        for (int i = 0; i < count; ++i)
            other.gameFinished("4x4", {"Old", seconds + i, 12, "Photos", "2026-01-01 10:00"});
        other.save();
    }

  private Q_SLOTS:
    void cleanup() { QFile::remove(file()); }

    // Catches a finish on another board kept without a name, a name prompt
    // that does not start empty as the top record's does, or a file not
    // saved at the end.
    void aFinishOnAnotherBoardAsksForTheNameInAnEmptyPrompt()
    {
        BestTimesKeeper keeper(file().toStdString());
        keeper.setBoard(kMedium);
        keeper.setPictures(QStringLiteral("Animals"));
        keeper.nameGiven("Ana");
        keeper.gameStarted();
        const QStringList seen =
            answering(QStringLiteral("Bea Ruiz"), [&] { keeper.gameFinished(31, 12); });
        QCOMPARE(seen, QStringList{QStringLiteral("inputDialog: Best Times, ")});
        keeper.waitForSaves();
        const auto &best = keeper.book().board("4x4").best;
        QCOMPARE(best.size(), std::size_t(1));
        QCOMPARE(best[0].name, std::string("Bea Ruiz"));
        QCOMPARE(best[0].seconds, 31);
        QCOMPARE(best[0].moves, 12);
        QCOMPARE(best[0].pictures, std::string("Animals"));
        QVERIFY(readAll(file()).contains("\tBea Ruiz"));
        QCOMPARE(keeper.defaultName(), std::string("Bea Ruiz"));
    }

    // Catches a "Best Times..." in the name prompt that loses the name, opens
    // nothing, or opens the table without the new entry marked.
    void theNamePromptLeadsToTheTableWithTheNewEntryMarked()
    {
        BestTimesKeeper keeper(file().toStdString());
        keeper.setBoard(kMedium);
        keeper.nameGiven("Ana");
        for (const int seconds : {20, 40}) {
            keeper.gameStarted();
            answering(QStringLiteral("Ana"), [&] { keeper.gameFinished(seconds, 10); });
        }
        QStringList seen;
        QString markedRow;
        const auto finish = [&] {
            keeper.gameStarted();
            keeper.gameFinished(31, 12);
        };
        windowtest::withDialogs(finish, [&](QWidget *dialog) {
            seen << dialog->objectName();
            if (auto *edit = dialog->findChild<QLineEdit *>(
                    QString::fromLatin1(velturine::dialognames::nameEdit))) {
                edit->setText(QStringLiteral("Bea"));
                dialog
                    ->findChild<QPushButton *>(
                        QString::fromLatin1(velturine::dialognames::bestTimesButton))
                    ->click();
                return;
            }
            if (auto *table = dialog->findChild<QTableWidget *>(
                    QString::fromLatin1(velturine::dialognames::bestTimesTable))) {
                const int row = table->currentRow();
                for (int c = 0; c < table->columnCount(); ++c)
                    markedRow += table->item(row, c)->text() + u'|';
            }
            dialog->close();
        });
        QCOMPARE(seen,
                 (QStringList{QStringLiteral("inputDialog"), QStringLiteral("bestTimesDialog")}));
        QVERIFY2(markedRow.startsWith(QStringLiteral("2|Bea|31 seconds|12|")),
                 qPrintable(markedRow));
        keeper.waitForSaves();
        QVERIFY(readAll(file()).contains("\tBea"));
    }

    // Catches a keeper that opens the Best Times dialog itself rather than
    // through its port, on another board than the one played, without the
    // new entry marked, or with a Reset for a file that cannot be read.
    void theTablesAreShownThroughTheirPort()
    {
        velturine::fakes::ScriptedDialogs dialogs;
        RecordedTables tables;
        BestTimesKeeper keeper(file().toStdString());
        keeper.setDialogs(dialogs);
        keeper.setTables(tables);
        keeper.setBoard(kMedium);
        keeper.gameStarted();
        dialogs.onNext(velturine::fakes::DialogKind::placeName,
                       {{}, std::string("Bea"), /*showTable=*/true});
        keeper.gameFinished(31, 12);
        QCOMPARE(tables.shown.size(), std::size_t(1));
        const RecordedTables::Shown &shown = tables.shown.front();
        QVERIFY(shown.current >= 0 && shown.current < shown.boards.size());
        const velturine::BestTimesBoard &board = shown.boards[shown.current];
        QCOMPARE(board.key, QStringLiteral("4x4"));
        QCOMPARE(board.newestRow, 0);
        QCOMPARE(board.rows.value(0).name, QStringLiteral("Bea"));
        QVERIFY(shown.notice.isEmpty());
        QVERIFY(shown.resettable);
        keeper.waitForSaves();

        writeFile(file(), "# not a file of the game\n");
        keeper.showDialog();
        QCOMPARE(tables.shown.size(), std::size_t(2));
        QVERIFY(!tables.shown.back().resettable);
        QVERIFY(!tables.shown.back().notice.isEmpty());
    }

    // Catches a finish outside a full table that enters it or passes unsaid.
    void aFinishOutsideTheTableSaysItsTimeAndMoves()
    {
        BestTimesKeeper keeper(file().toStdString());
        keeper.setBoard(kMedium);
        keeper.nameGiven("Ana");
        for (int i = 0; i < 10; ++i) {
            keeper.gameStarted();
            answering(QStringLiteral("Ana"), [&] { keeper.gameFinished(20 + i, 10); });
        }
        keeper.gameStarted();
        const QStringList seen =
            answering(QStringLiteral("Nobody"), [&] { keeper.gameFinished(65, 30); });
        QCOMPARE(seen, QStringList{
                           QStringLiteral("plainMessageDialog: Finished in 01:05 with 30 moves.")});
        QCOMPARE(keeper.book().board("4x4").best.size(), std::size_t(10));
        QCOMPARE(keeper.book().board("4x4").statistics.finished, 11);
    }

    // Catches a classic finish that asks a second name after the record's
    // prompt, or one that does not take the name given there.
    void aClassicFinishAsksNothingAndTakesTheLastNameGiven()
    {
        BestTimesKeeper keeper(file().toStdString());
        keeper.nameGiven("Ana Maria");
        keeper.gameStarted();
        const QStringList seen =
            answering(QStringLiteral("x"), [&] { keeper.gameFinished(15, 8); });
        QVERIFY2(seen.isEmpty(), qPrintable(seen.join(u'\n')));
        QCOMPARE(keeper.book().board("4x3").best.at(0).name, std::string("Ana Maria"));
    }

    // Catches a record from before the best times lost, or taken in again on
    // every start.
    void anEarlierRecordOpensTheClassicTableOnce()
    {
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("velturine"))));
        for (int run = 0; run < 2; ++run) {
            BestTimesKeeper keeper(file().toStdString());
            keeper.setEarlierRecord(TopRecord{"Ana", "14"});
            const auto &best = keeper.book().board("4x3").best;
            QCOMPARE(best.size(), std::size_t(1));
            QCOMPARE(best[0].name, std::string("Ana"));
            QCOMPARE(best[0].seconds, 14);
            QVERIFY(best[0].date.empty());
            QCOMPARE(keeper.book().board("4x3").statistics.finished, 0);
            keeper.waitForSaves();
        }
    }

    void theRecordOfNoGameIsNotTakenIn_data()
    {
        QTest::addColumn<QString>("holder");
        QTest::addColumn<QString>("seconds");
        QTest::newRow("the record every game starts with") << "Velturine"
                                                           << "59";
        QTest::newRow("a time of 0, which counts as none") << "Ana"
                                                           << "0";
    }

    // Catches a first run, closed without a game, whose record file's default
    // record comes back as a game in the classic table.
    void theRecordOfNoGameIsNotTakenIn()
    {
        QFETCH(QString, holder);
        QFETCH(QString, seconds);
        BestTimesKeeper keeper(file().toStdString());
        keeper.setEarlierRecord(TopRecord{holder.toStdString(), seconds.toStdString()});
        QVERIFY(keeper.book().board("4x3").best.empty());
        keeper.waitForSaves();
        QVERIFY(!QFile::exists(file()));
    }

    void aClassicFinishTakesTheNameTheRecordTook_data()
    {
        QTest::addColumn<QStringList>("recordsTaken");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no record: the last name given") << QStringList{} << "Ana";
        QTest::newRow("a record named") << QStringList{"Bo"} << "Bo";
        QTest::newRow("a record whose prompt was cancelled")
            << QStringList{"Velturine"} << "Velturine";
        QTest::newRow("a record change before the game, at start-up")
            << QStringList{"before"} << "Ana";
    }

    // Catches a classic finish whose record took "Velturine" (a cancelled
    // prompt) kept in the table under another name: one game, one name.
    void aClassicFinishTakesTheNameTheRecordTook()
    {
        QFETCH(QStringList, recordsTaken);
        QFETCH(QString, expected);
        BestTimesKeeper keeper(file().toStdString());
        keeper.nameGiven("Ana");
        const bool before = recordsTaken == QStringList{"before"};
        if (before)
            keeper.recordTaken("Velturine");
        keeper.gameStarted();
        if (!before)
            for (const QString &holder : recordsTaken)
                keeper.recordTaken(holder.toStdString());
        keeper.gameFinished(15, 8);
        QCOMPARE(QString::fromStdString(keeper.book().board("4x3").best.at(0).name), expected);
        // The next game, which sets no record, takes the last name given.
        keeper.gameStarted();
        keeper.gameFinished(40, 8);
        QCOMPARE(QString::fromStdString(keeper.book().board("4x3").best.at(1).name),
                 recordsTaken.contains("Bo") ? QStringLiteral("Bo") : QStringLiteral("Ana"));
        keeper.waitForSaves();
    }

    void aLargerBoardsPromptGivenNoNameGivesTheGamesOwn_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("typed");
        QTest::newRow("Cancel") << QString::fromLatin1(velturine::dialognames::cancelButton)
                                << "Bea";
        QTest::newRow("OK, empty") << QString::fromLatin1(velturine::dialognames::okButton) << "";
        QTest::newRow("OK, blanks")
            << QString::fromLatin1(velturine::dialognames::okButton) << "  ";
    }

    // Catches a larger board's prompt cancelled that keeps the entry under
    // the last name all the same, where the record's prompt gives "Velturine".
    void aLargerBoardsPromptGivenNoNameGivesTheGamesOwn()
    {
        QFETCH(QString, button);
        QFETCH(QString, typed);
        BestTimesKeeper keeper(file().toStdString());
        keeper.setBoard(kMedium);
        keeper.nameGiven("Ana");
        keeper.gameStarted();
        windowtest::withDialogs([&] { keeper.gameFinished(31, 12); },
                                [&](QWidget *dialog) {
                                    dialog->findChild<QLineEdit *>()->setText(typed);
                                    dialog->findChild<QPushButton *>(button)->click();
                                });
        QCOMPARE(keeper.book().board("4x4").best.at(0).name, std::string("Velturine"));
        QCOMPARE(keeper.defaultName(), std::string("Ana"));
        keeper.waitForSaves();
    }

    // Catches a keeper that asks and tells past the dialogs it is given: a
    // finish is asked its name once, through them, whichever way it ends.
    void aFinishAsksAndTellsThroughTheGamesDialogs()
    {
        using velturine::fakes::DialogKind;
        velturine::fakes::ScriptedDialogs dialogs;
        BestTimesKeeper keeper(file().toStdString());
        keeper.setDialogs(dialogs);
        keeper.setBoard(kMedium);
        dialogs.onNext(DialogKind::placeName, {nullptr, "Bea"});
        keeper.gameStarted();
        keeper.gameFinished(31, 12);
        QCOMPARE(dialogs.calls().size(), std::size_t(1));
        QCOMPARE(dialogs.calls()[0].kind, DialogKind::placeName);
        QCOMPARE(keeper.book().board("4x4").best.at(0).name, std::string("Bea"));
        for (int i = 0; i < 10; ++i) {
            dialogs.onNext(DialogKind::placeName, {nullptr, "Cy"});
            keeper.gameStarted();
            keeper.gameFinished(20 + i, 12);
        }
        dialogs.clearCalls();
        keeper.gameStarted();
        keeper.gameFinished(99, 12); // no place: the time is told
        QCOMPARE(dialogs.calls().size(), std::size_t(1));
        QCOMPARE(dialogs.calls()[0].kind, DialogKind::plainMessage);
        keeper.waitForSaves();
    }

    // Catches a file that cannot be read told only inside the Best Times
    // dialog, or told again at every finish.
    void aFileThatCannotBeReadIsToldOncePerRun()
    {
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("velturine"))));
        writeFile(file(), "# not a file of the game\n");
        BestTimesKeeper keeper(file().toStdString());
        QStringList seen;
        for (int game = 0; game < 2; ++game) {
            keeper.gameStarted();
            seen << answering(QStringLiteral("Ana"), [&] { keeper.gameFinished(31, 12); });
        }
        QCOMPARE(seen.size(), 1);
        QVERIFY2(seen[0].startsWith(QStringLiteral("errorDialog: The best times file ")),
                 qPrintable(seen[0]));
        QVERIFY(seen[0].contains(file()));
        keeper.waitForSaves();
    }

    // Catches saving left off for the rest of the run once the file was
    // found damaged, though it was removed since.
    void aDamagedFileRemovedWhileTheGameRunsIsSavedAgain()
    {
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("velturine"))));
        writeFile(file(), "# not a file of the game\n");
        BestTimesKeeper keeper(file().toStdString());
        keeper.gameStarted();
        answering(QStringLiteral("Ana"), [&] { keeper.gameFinished(31, 12); });
        keeper.waitForSaves();
        QVERIFY(QFile::remove(file()));
        keeper.gameStarted();
        answering(QStringLiteral("Ana"), [&] { keeper.gameFinished(40, 12); });
        keeper.waitForSaves();
        velturine::scores::ScoreFile reread(file().toStdString());
        QCOMPARE(reread.load(), velturine::scores::ScoreFile::State::Ok);
        QCOMPARE(reread.book().board("4x3").statistics.finished, 2);
    }

    // Catches a finish judged against the table as this copy last read it:
    // another copy's tenth entry makes a name asked for a finish that does
    // not enter.
    void aFinishEntersAgainstTheFileAsItIsNow()
    {
        BestTimesKeeper keeper(file().toStdString());
        keeper.setBoard(kMedium);
        saveGames(9, 10);
        keeper.gameStarted();
        saveGames(1, 19); // the other copy's tenth
        const QStringList seen =
            answering(QStringLiteral("Bea"), [&] { keeper.gameFinished(22, 12); });
        QCOMPARE(seen, QStringList{QStringLiteral(
                           "plainMessageDialog: Finished in 22 seconds with 12 moves.")});
        keeper.waitForSaves();
        QCOMPARE(keeper.book().board("4x4").best.size(), std::size_t(10));
        QCOMPARE(keeper.book().board("4x4").best.back().seconds, 19);
    }

    // Catches the Best Times dialog that marks another copy's entry, saved
    // while the name prompt was open, as the one just made.
    void theTableMarksTheFinishsOwnRow()
    {
        BestTimesKeeper keeper(file().toStdString());
        keeper.setBoard(kMedium);
        saveGames(9, 10);
        keeper.gameStarted();
        QString markedRow;
        windowtest::withDialogs([&] { keeper.gameFinished(15, 12); },
                                [&](QWidget *dialog) {
                                    if (auto *edit = dialog->findChild<QLineEdit *>()) {
                                        saveGames(1, 11);
                                        edit->setText(QStringLiteral("Bea"));
                                        dialog
                                            ->findChild<QPushButton *>(QString::fromLatin1(
                                                velturine::dialognames::bestTimesButton))
                                            ->click();
                                        return;
                                    }
                                    markedRow = markedRowOf(dialog);
                                    dialog->close();
                                });
        QVERIFY2(markedRow.startsWith(QStringLiteral("8|Bea|15 seconds|12|")),
                 qPrintable(markedRow));
        keeper.waitForSaves();
    }

    // Catches a reset of a file that cannot be written that says nothing,
    // shows an empty table, and clears the board later when it can be
    // written; and a Reset offered for a file that cannot be read.
    void aResetThatFailsSaysSoAndIsNotKept()
    {
        BestTimesKeeper keeper(file().toStdString());
        keeper.setBoard(kMedium);
        saveGames(3, 10);
        // A file nobody may write is read-only for root too.
        QVERIFY(QFile::setPermissions(file(), QFile::ReadOwner));
        QStringList seen;
        bool resetAsked = false;
        windowtest::withDialogs(
            [&] { keeper.showDialog(); },
            [&](QWidget *dialog) {
                const QString name = dialog->objectName();
                if (name == QLatin1String(velturine::dialognames::bestTimesDialog)) {
                    if (!resetAsked) {
                        resetAsked = true;
                        // Clicked from the event loop, so that the
                        // dialogs it opens are handed on as well.
                        QTimer::singleShot(0, resetButtonOf(dialog), &QPushButton::click);
                        return;
                    }
                    seen << QStringLiteral("table: ") + markedRowOf(dialog, 0);
                    dialog->close();
                    return;
                }
                if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
                    box->button(QMessageBox::Yes)->click();
                    return;
                }
                const auto *label = dialog->findChild<QLabel *>(
                    QString::fromLatin1(velturine::dialognames::messageLabel));
                seen << name + QStringLiteral(": ") +
                            (label ? label->text().section(u':', 0, 0) : QString());
                dialog->findChild<QPushButton *>()->click();
            });
        QCOMPARE(seen, (QStringList{
                           QStringLiteral("errorDialog: The best times could not be cleared"),
                           QStringLiteral("table: 1|Old|10 seconds|12|Photos|2026-01-01 10:00|")}));
        QVERIFY(QFile::setPermissions(file(), QFile::ReadOwner | QFile::WriteOwner));
        keeper.gameStarted();
        keeper.gameGivenUp(4);
        keeper.waitForSaves();
        velturine::scores::ScoreFile reread(file().toStdString());
        reread.load();
        QCOMPARE(reread.book().board("4x4").best.size(), std::size_t(3));

        writeFile(file(), "# not a file of the game\n");
        bool resetEnabled = true;
        windowtest::withDialogs([&] { keeper.showDialog(); },
                                [&](QWidget *dialog) {
                                    resetEnabled = resetButtonOf(dialog)->isEnabled();
                                    dialog->close();
                                });
        QVERIFY(!resetEnabled);
    }

    void noWaitForAnotherCopysLockHoldsUpTheWindow_data()
    {
        QTest::addColumn<bool>("stopped");
        QTest::newRow("a running copy") << false;
        QTest::newRow("a stopped copy") << true;
    }

    // Catches a finish that waits on the window's thread for the lock of
    // another copy's save: the window freezes for as long as it holds it.
    void noWaitForAnotherCopysLockHoldsUpTheWindow()
    {
        QFETCH(bool, stopped);
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("velturine"))));
        const QByteArray lockPath =
            QFile::encodeName(m_dir.filePath(QStringLiteral("velturine/.best-times.txt.lock")));
        int ready[2];
        QCOMPARE(::pipe(ready), 0);
        const pid_t holder = ::fork();
        if (holder == 0) {
            // Holds the lock, as a copy in the middle of its save does, for 20 s at most.
            const int fd = ::open(lockPath.constData(), O_RDWR | O_CREAT, 0600);
            if (fd < 0 || ::flock(fd, LOCK_EX) != 0)
                ::_exit(1);
            char digits[16];
            int n = 0;
            for (pid_t pid = ::getpid(); pid > 0; pid /= 10)
                digits[n++] = static_cast<char>('0' + pid % 10);
            char text[18];
            for (int i = 0; i < n; ++i)
                text[i] = digits[n - 1 - i];
            text[n] = '\n';
            if (::write(fd, text, static_cast<std::size_t>(n + 1)) < 0 ||
                ::write(ready[1], "x", 1) < 0)
                ::_exit(1);
            ::sleep(20);
            ::_exit(0);
        }
        QVERIFY(holder > 0);
        char byte = 0;
        QCOMPARE(::read(ready[0], &byte, 1), ssize_t(1));
        ::close(ready[0]);
        ::close(ready[1]);
        if (stopped)
            ::kill(holder, SIGSTOP);

        BestTimesKeeper keeper(file().toStdString());
        keeper.nameGiven("Ana");
        keeper.gameStarted();
        keeper.gameFinished(15, 8);
        // Back on the window's thread while the other copy holds the lock.
        const bool savedMeanwhile = QFile::exists(file());
        ::kill(holder, SIGKILL);
        ::waitpid(holder, nullptr, 0);
        QVERIFY(!savedMeanwhile);
        keeper.waitForSaves();
        QVERIFY(readAll(file()).contains("\tAna"));
    }

    // Catches the Pictures column that shows a set of the game's in English
    // whatever the language, or a file that keeps the translated name.
    void thePicturesColumnSpeaksThePlayersLanguage()
    {
        PictureNames german;
        QCoreApplication::installTranslator(&german);
        BestTimesKeeper keeper(file().toStdString());
        keeper.nameGiven("Ana");
        QString row;
        for (const char *set : {"Animals", "My Pictures"}) {
            keeper.setPictures(QString::fromLatin1(set));
            keeper.gameStarted();
            keeper.gameFinished(15, 8);
        }
        windowtest::withDialogs([&] { keeper.showDialog(); },
                                [&](QWidget *dialog) {
                                    row = markedRowOf(dialog, 0) + markedRowOf(dialog, 1);
                                    dialog->close();
                                });
        QCoreApplication::removeTranslator(&german);
        QVERIFY2(row.contains(QStringLiteral("|Tiere|")), qPrintable(row));
        QVERIFY2(row.contains(QStringLiteral("|Meine Bilder|")), qPrintable(row));
        keeper.waitForSaves();
        QVERIFY(readAll(file()).contains("\tAnimals\t"));
        QVERIFY(readAll(file()).contains("\tMy Pictures\t"));
    }

    // Catches a damaged file that is overwritten, losing what a person could
    // still read or mend in it.
    void aFileThatCannotBeReadIsLeftAsItIs()
    {
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("velturine"))));
        const QByteArray damaged("# not a file of the game\nbest\t1\n");
        {
            QFile out(file());
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(damaged);
        }
        BestTimesKeeper keeper(file().toStdString());
        keeper.setBoard(kMedium);
        keeper.gameStarted();
        answering(QStringLiteral("Ana"), [&] { keeper.gameFinished(31, 12); });
        keeper.gameStarted();
        keeper.gameGivenUp(4);
        keeper.waitForSaves();
        QCOMPARE(readAll(file()), damaged);
    }
};

QTEST_MAIN(BestTimesTest)
#include "best_times_test.moc"
