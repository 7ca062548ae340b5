// SPDX-License-Identifier: GPL-3.0-or-later
// A whole game on the real window with real timers: the hints tell where the
// pairs are, the clicks go through the window system, and the record dialogs
// are answered as a player would.
#include "../pictures/picture_files.h"
#include "dialogs/dialogs.h"
#include "window/main_window.h"
#include "window_test_support.h"

#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <memory>
#include <vector>

using velturine::MainWindow;

namespace
{

const QColor kBlue(0, 0, 160);

/// Answers the record dialogs while they are open: OK on the information box,
/// a name and Enter in the prompt. Remembers what each box said.
class RecordAnswers : public QObject
{
  public:
    explicit RecordAnswers(QString name) : m_name(std::move(name))
    {
        connect(&m_poll, &QTimer::timeout, this, [this] { answer(); });
        m_poll.start(20);
    }
    QStringList seen;

  private:
    void answer()
    {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog || dialog == m_answered)
            return;
        m_answered = dialog;
        namespace names = velturine::dialognames;
        if (auto *edit = dialog->findChild<QLineEdit *>(QString::fromLatin1(names::nameEdit))) {
            seen << dialog->windowTitle();
            QTest::keyClicks(edit, m_name);
            QTest::keyClick(edit, Qt::Key_Return);
            return;
        }
        const auto *label = dialog->findChild<QLabel *>(QString::fromLatin1(names::messageLabel));
        seen << dialog->windowTitle() + QStringLiteral(": ") + (label ? label->text() : QString());
        dialog->findChild<QPushButton *>(QString::fromLatin1(names::okButton))->click();
    }

    QString m_name;
    QTimer m_poll;
    QPointer<QWidget> m_answered;
};

/// Clicks both tiles of every pair of a dealt board, waiting for each turn's
/// evaluation.
void playThrough(MainWindow &window)
{
    std::map<int, std::vector<int>> pairs;
    for (int t = 1; t <= 12; ++t)
        pairs[window.game().tile(t).pair].push_back(t);
    auto *evaluation = windowtest::child<QTimer>(&window, QStringLiteral("Timer1"));
    for (const auto &[pair, tiles] : pairs) {
        for (const int t : tiles) {
            const auto *tile = windowtest::tile(&window, t);
            QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                              tile->mapTo(&window, tile->rect().center()));
        }
        QTRY_VERIFY_WITH_TIMEOUT(!evaluation->isActive(), 5000);
    }
}

void showAndDeal(MainWindow &window)
{
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *shuffle = windowtest::child<QTimer>(&window, QStringLiteral("newgametim"));
    QTRY_VERIFY_WITH_TIMEOUT(!shuffle->isActive(), 5000);
}

} // namespace

class WholeGameTest : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    // Catches a game that cannot be finished through the window: pairs that
    // are not kept, a clock that does not stop, record dialogs that do not
    // come or do not set the record, a blink that does not end on blue.
    void aWholeGameSetsANewRecord()
    {
        MainWindow window(picturefiles::ownSet());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *shuffle = windowtest::child<QTimer>(&window, QStringLiteral("newgametim"));
        QTRY_VERIFY_WITH_TIMEOUT(!shuffle->isActive(), 5000);

        std::map<int, std::vector<int>> pairs;
        for (int t = 1; t <= 12; ++t)
            pairs[window.game().tile(t).pair].push_back(t);
        QCOMPARE(pairs.size(), std::size_t(6));

        auto click = [&](int t) {
            const auto *tile = windowtest::tile(&window, t);
            const QPoint at = tile->mapTo(&window, tile->rect().center());
            QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, at);
        };
        auto *evaluation = windowtest::child<QTimer>(&window, QStringLiteral("Timer1"));
        auto *blink = windowtest::child<QTimer>(&window, QStringLiteral("wow"));
        auto *clock = windowtest::child<QTimer>(&window, QStringLiteral("clocky"));

        RecordAnswers answers(QStringLiteral("  Ana Maria"));
        for (const auto &[pair, tiles] : pairs) {
            QCOMPARE(tiles.size(), std::size_t(2));
            click(tiles[0]);
            click(tiles[1]);
            QVERIFY(clock->isActive() || window.game().matchedTiles() == 10);
            QTRY_VERIFY_WITH_TIMEOUT(!evaluation->isActive(), 5000);
            QVERIFY(!windowtest::tile(&window, tiles[0])->isEnabled());
            QVERIFY(!windowtest::tile(&window, tiles[1])->isEnabled());
        }
        QCOMPARE(window.game().matchedTiles(), 12);
        QVERIFY(!clock->isActive());

        const int finaltime = window.game().finishTime();
        QVERIFY(finaltime < 59);
        QCOMPARE(answers.seen,
                 (QStringList{QStringLiteral("Information: New record %1 seconds.").arg(finaltime),
                              QStringLiteral("Top score")}));
        auto label = [&](const char *name) {
            return windowtest::child<QLabel>(&window, QString::fromLatin1(name));
        };
        QCOMPARE(window.game().record(),
                 (velturine::TopRecord{"  Ana Maria", std::to_string(finaltime)}));

        QTRY_VERIFY_WITH_TIMEOUT(!blink->isActive(), 5000);
        QCOMPARE(window.centralWidget()->palette().color(QPalette::Window), kBlue);
        const QString shown = label("tiempo")->text();
        QTest::qWait(1100);
        QCOMPARE(label("tiempo")->text(), shown);
    }

    // Catches a record whose name prompt was cancelled ("Velturine") kept in
    // the best times under another name: one game, one name.
    void aCancelledRecordPromptGivesTheTableTheRecordsName()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("best-times.txt"));
        MainWindow window(picturefiles::ownSet());
        window.setBestTimesFile(file.toStdString());
        showAndDeal(window);
        windowtest::withDialogs(
            [&] { playThrough(window); },
            [](QWidget *dialog) {
                namespace names = velturine::dialognames;
                const char *button =
                    dialog->findChild<QLineEdit *>() ? names::cancelButton : names::okButton;
                dialog->findChild<QPushButton *>(QString::fromLatin1(button))->click();
            });
        QCOMPARE(window.game().record().holder, std::string("Velturine"));
        QTRY_VERIFY(windowtest::readAll(file).contains("\tVelturine\n"));
        window.close();
    }

    // Catches best times that cannot be saved as the window closes dropped
    // without a word, where the record file's failure gets its error box.
    void bestTimesThatCannotBeSavedAtTheCloseAreTold()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("best-times.txt"));
        const QByteArray before("# Velturine best times, version 1\n");
        {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(before);
        }
        // Nobody may write it, root included.
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner));
        MainWindow window(picturefiles::ownSet());
        window.setBestTimesFile(file.toStdString());
        showAndDeal(window);
        const QStringList seen = windowtest::answerDialogs([&] {
            QTest::mouseClick(windowtest::tile(&window, 1), Qt::LeftButton);
            window.close();
        });
        QCOMPARE(seen.size(), 1);
        QVERIFY2(
            seen[0].startsWith(QStringLiteral("errorDialog: The best times could not be saved: ")),
            qPrintable(seen[0]));
        QVERIFY(seen[0].endsWith(u'.'));
        QCOMPARE(windowtest::readAll(file), before);
    }
};

QTEST_MAIN(WholeGameTest)
#include "whole_game_test.moc"
