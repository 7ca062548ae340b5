// SPDX-License-Identifier: GPL-3.0-or-later
// The best times as the window keeps them: names, the dialogs of a finish, the
// file left alone when it cannot be read.
#include "dialogs/dialogs.h"
#include "window/best_times_keeper.h"
#include "window_test_support.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <string>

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

} // namespace

class BestTimesTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString file() const { return m_dir.filePath(QStringLiteral("velturine/best-times.txt")); }

  private Q_SLOTS:
    void cleanup() { QFile::remove(file()); }

    // Catches a finish on another board kept without a name, a name prompt
    // not filled with the last name given, or a file not saved at the end.
    void aFinishOnAnotherBoardAsksForTheNameFilledWithTheLastOne()
    {
        BestTimesKeeper keeper(file().toStdString());
        keeper.setBoard(kMedium);
        keeper.setPictures(QStringLiteral("Animals"));
        keeper.nameGiven("Ana");
        keeper.gameStarted();
        const QStringList seen =
            answering(QStringLiteral("Bea Ruiz"), [&] { keeper.gameFinished(31, 12); });
        QCOMPARE(seen, QStringList{QStringLiteral("inputDialog: Best times, Ana")});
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
        QVERIFY(readAll(file()).contains("\tBea"));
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
        for (int run = 0; run < 2; ++run) {
            BestTimesKeeper keeper(file().toStdString());
            keeper.setEarlierRecord(TopRecord{"Ana", "14"});
            const auto &best = keeper.book().board("4x3").best;
            QCOMPARE(best.size(), std::size_t(1));
            QCOMPARE(best[0].name, std::string("Ana"));
            QCOMPARE(best[0].seconds, 14);
            QVERIFY(best[0].date.empty());
            QCOMPARE(keeper.book().board("4x3").statistics.finished, 0);
        }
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
        keeper.save();
        QCOMPARE(readAll(file()), damaged);
    }
};

QTEST_MAIN(BestTimesTest)
#include "best_times_test.moc"
