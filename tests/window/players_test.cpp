// SPDX-License-Identifier: GPL-3.0-or-later
// Several players at one screen and the computer opponent in the real window:
// the Players submenu, the scoreboard, a whole game to its result box, and
// what is kept of the choice.
#include "../pictures/picture_files.h"
#include "dialogs/dialogs.h"
#include "window/main_window.h"
#include "window/settings.h"
#include "window_test_support.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <memory>
#include <vector>

using velturine::MainWindow;

class PlayersTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<MainWindow> m_window;

    QString ini() const { return m_dir.filePath(QStringLiteral("config/velturine.ini")); }
    QString bestTimes() const { return m_dir.filePath(QStringLiteral("data/best-times.txt")); }
    template <typename T> T *child(const QString &name) const
    {
        return windowtest::child<T>(m_window.get(), name);
    }
    QAction *action(const char *name) const { return child<QAction>(QString::fromLatin1(name)); }
    QLabel *place(int p) const { return child<QLabel>(QStringLiteral("player%1").arg(p)); }

    void makeWindow()
    {
        m_window = std::make_unique<MainWindow>(picturefiles::ownSet());
        m_window->setSettings(std::make_unique<velturine::Settings>(ini().toStdString()));
        m_window->setBestTimesFile(bestTimes().toStdString());
    }
    void showAndDeal()
    {
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        waitForTheDeal();
    }
    void waitForTheDeal()
    {
        QTRY_VERIFY_WITH_TIMEOUT(!child<QTimer>(QStringLiteral("newgametim"))->isActive(), 5000);
    }
    void clickTile(int t)
    {
        velturine::TileImage *tile = windowtest::tile(m_window.get(), t);
        QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {},
                          tile->mapTo(m_window.get(), tile->rect().center()));
    }
    // Turns tiles a and b and waits for their judge.
    void turn(int a, int b)
    {
        clickTile(a);
        clickTile(b);
        QTRY_VERIFY_WITH_TIMEOUT(!child<QTimer>(QStringLiteral("Timer1"))->isActive(), 5000);
    }
    std::map<int, std::vector<int>> pairs() const
    {
        std::map<int, std::vector<int>> tiles;
        for (int t = 1; t <= m_window->game().size().tiles(); ++t)
            tiles[m_window->game().tile(t).pair].push_back(t);
        return tiles;
    }

  private Q_SLOTS:
    void init()
    {
        QFile::remove(ini());
        QFile::remove(bestTimes());
        makeWindow();
    }
    void cleanup() { m_window.reset(); }

    // Catches an entry missing, misspelt or out of order, and a scoreboard
    // shown to a player who plays alone.
    void theSubmenuOffersWhoPlaysAndTheNames()
    {
        showAndDeal();
        auto *players = child<QMenu>(QStringLiteral("Players1"));
        QStringList items;
        for (const QAction *entry : players->actions())
            items << (entry->isSeparator() ? QStringLiteral("-") : entry->text());
        QCOMPARE(items,
                 (QStringList{"&One Player", "&Two Players", "Th&ree Players", "&Four Players", "-",
                              "Against the Computer: &Easy", "Against the Computer: &Medium",
                              "Against the Computer: &Hard", "-", "&Names..."}));
        QVERIFY(action("OnePlayer1")->isChecked());
        QCOMPARE(players->title(), QStringLiteral("Pla&yers"));
        QVERIFY(!m_window->findChild<QStatusBar *>());
        QVERIFY(!m_window->findChild<QLabel *>(QStringLiteral("player1")));
    }

    // Catches a choice that waits for the next game, and a turn shown by
    // colour alone or not told to a screen reader.
    void aChoiceDealsANewGameAndTheScoreboardShowsWhoseTurnItIs()
    {
        showAndDeal();
        clickTile(1);
        QVERIFY(m_window->game().inProgress());
        const QSize client = m_window->centralWidget()->size();
        action("ThreePlayers1")->trigger();
        QVERIFY(!m_window->game().inProgress());
        QVERIFY(child<QTimer>(QStringLiteral("newgametim"))->isActive());
        waitForTheDeal();
        QVERIFY(action("ThreePlayers1")->isChecked());
        QVERIFY(child<QStatusBar>(QStringLiteral("scoreStrip"))->isVisible());
        // The board keeps its room: the window grows by the scoreboard.
        QTRY_COMPARE(m_window->centralWidget()->size(), client);
        QCOMPARE(place(1)->text(), QStringLiteral("\u25B6 Player 1\n0 pairs"));
        QCOMPARE(place(1)->accessibleName(), QStringLiteral("Player 1, 0 pairs, to play"));
        QVERIFY(place(1)->font().bold());
        QCOMPARE(place(2)->text(), QStringLiteral("Player 2\n0 pairs"));
        QCOMPARE(place(2)->accessibleName(), QStringLiteral("Player 2, 0 pairs"));
        QVERIFY(place(3)->isVisible());
        QVERIFY(!place(4)->isVisible());

        // A miss passes the turn, and a screen reader hears it.
        const auto tiles = pairs();
        turn(tiles.at(1)[0], tiles.at(2)[0]);
        QCOMPARE(place(2)->accessibleName(), QStringLiteral("Player 2, 0 pairs, to play"));
        QCOMPARE(child<QLabel>(QStringLiteral("scoreNews"))->accessibleName(),
                 QStringLiteral("Player 2's turn"));
        turn(tiles.at(1)[0], tiles.at(1)[1]);
        QCOMPARE(place(2)->accessibleName(), QStringLiteral("Player 2, 1 pair, to play"));
        QCOMPARE(child<QLabel>(QStringLiteral("scoreNews"))->accessibleName(),
                 QStringLiteral("Player 2 found a pair"));

        // Back to one player: the scoreboard goes.
        action("OnePlayer1")->trigger();
        QVERIFY(!child<QStatusBar>(QStringLiteral("scoreStrip"))->isVisible());
        QTRY_COMPARE(m_window->centralWidget()->size(), client);
    }

    // Catches a game of two that does not end in its result box, or that
    // reaches the best times or the top record of the game of one.
    void aGameOfTwoEndsInItsResultAndLeavesTheBestTimesAlone()
    {
        showAndDeal();
        action("TwoPlayers1")->trigger();
        waitForTheDeal();
        const auto tiles = pairs();
        const QStringList seen = windowtest::answerDialogs([&] {
            turn(tiles.at(1)[0], tiles.at(2)[0]); // Player 2's turn
            for (const auto &[pair, both] : tiles)
                turn(both[0], both[1]);
            QTRY_VERIFY_WITH_TIMEOUT(!m_window->game().inProgress(), 5000);
            QTest::qWait(200);
        });
        QCOMPARE(seen, QStringList{QStringLiteral(
                           "plainMessageDialog: Player 2 wins with 6 pairs. Player 1: 0 pairs.")});
        QCOMPARE(m_window->game().record().seconds, std::string("59"));
        m_window->close();
        QVERIFY(!QFile::exists(bestTimes()));
        QVERIFY(windowtest::readAll(ini()).contains("toprecord_Caption=59\r\n"));
    }

    // Catches a choice or names not kept, kept in another section, or
    // written for a player who never chose.
    void theChoiceAndTheNamesAreKeptInASectionOfTheirOwn()
    {
        showAndDeal();
        m_window->close();
        QVERIFY(!windowtest::readAll(ini()).contains("[Players]"));

        makeWindow();
        showAndDeal();
        action("ComputerHard1")->trigger();
        windowtest::withDialogs(
            [&] { action("Names1")->trigger(); },
            [](QWidget *dialog) {
                dialog->findChild<QLineEdit *>(QStringLiteral("playerName1"))
                    ->setText(QStringLiteral(" Ada "));
                dialog->findChild<QPushButton *>(QStringLiteral("okButton"))->click();
            });
        waitForTheDeal();
        QCOMPARE(place(1)->accessibleName(), QStringLiteral("Ada, 0 pairs, to play"));
        QCOMPARE(place(2)->accessibleName(), QStringLiteral("Computer, 0 pairs"));
        m_window->close();
        const QByteArray file = windowtest::readAll(ini());
        QVERIFY2(file.contains("[Players]\r\nPlayers=Hard\r\nName1=Ada\r\nName2=\r\nName3=\r\n"
                               "Name4=\r\n"),
                 file.constData());

        makeWindow();
        showAndDeal();
        QVERIFY(action("ComputerHard1")->isChecked());
        QCOMPARE(place(1)->accessibleName(), QStringLiteral("Ada, 0 pairs, to play"));
    }

    // Catches a game against the computer not kept beside the best times, kept
    // inside them, or missing from the Best Times dialog.
    void theResultsAgainstTheComputerAreKeptBesideTheBestTimesAndShown()
    {
        showAndDeal();
        action("ComputerMedium1")->trigger();
        waitForTheDeal();
        windowtest::answerDialogs([&] {
            for (const auto &[pair, both] : pairs())
                turn(both[0], both[1]);
            QTRY_VERIFY_WITH_TIMEOUT(!m_window->game().inProgress(), 5000);
            QTest::qWait(200);
        });
        const QString results = m_dir.filePath(QStringLiteral("data/computer-results.txt"));
        // Saved in the background, as the game ends.
        QTRY_COMPARE_WITH_TIMEOUT(
            windowtest::readAll(results),
            QByteArray("Velturine results against the computer 1\n4x3 Medium 1 1 0 0 W\n"), 5000);
        QVERIFY(!QFile::exists(bestTimes()));

        QStringList shown;
        windowtest::withDialogs(
            [&] { action("BestTimes1")->trigger(); },
            [&](QWidget *dialog) {
                if (!shown.isEmpty())
                    return;
                for (int c = 0; c < 6; ++c)
                    shown << dialog
                                 ->findChild<QLabel *>(QStringLiteral("computerResult1_%1").arg(c))
                                 ->text();
                dialog->close();
            });
        QCOMPARE(shown, (QStringList{"Medium", "1", "1", "0", "0", "W"}));
    }

    // Catches a computer that does not play its turn in the window, or lets
    // the person's clicks through meanwhile.
    void theComputerPlaysItsTurnAndTheClicksWait()
    {
        showAndDeal();
        action("ComputerEasy1")->trigger();
        waitForTheDeal();
        const auto tiles = pairs();
        turn(tiles.at(1)[0], tiles.at(2)[0]);
        QVERIFY(!m_window->game().clicksTaken());
        QCOMPARE(child<QLabel>(QStringLiteral("scoreNews"))->accessibleName(),
                 QStringLiteral("The computer's turn"));
        clickTile(tiles.at(3)[0]);
        QCOMPARE(m_window->game().tile(tiles.at(3)[0]).state, velturine::TileState::FaceDown);
        // Its first tile comes by itself.
        QTRY_VERIFY_WITH_TIMEOUT(m_window->game().firstPick().has_value(), 3000);
    }
};

QTEST_MAIN(PlayersTest)
#include "players_test.moc"
