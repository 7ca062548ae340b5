// SPDX-License-Identifier: GPL-3.0-or-later
// The Game menu: boards of other sizes in a window that grows with them, and
// the pause.
#include "../pictures/picture_files.h"
#include "window/main_window.h"
#include "window/offered_boards.h"
#include "window/settings.h"
#include "window/tile_image.h"
#include "window_test_support.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using velturine::MainWindow;
using velturine::TileState;

namespace
{

using windowtest::readAll;

} // namespace

class BoardSizesTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir, so it is destroyed first, while the directory holding its settings
    // still exists.
    std::unique_ptr<MainWindow> m_window;

    QString path(const QString &name) const { return m_dir.filePath(name); }
    QString ini() const { return path(QStringLiteral("config/velturine.ini")); }
    template <typename T> T *child(const QString &name) const
    {
        return windowtest::child<T>(m_window.get(), name);
    }
    QAction *action(const char *name) const { return child<QAction>(QString::fromLatin1(name)); }
    QTimer *timer(const char *name) const { return child<QTimer>(QString::fromLatin1(name)); }

    // The settings path is the same on every call, so a second call in one test acts as the next
    // start and reads what the window before it saved.
    void makeWindow()
    {
        m_window = std::make_unique<MainWindow>(picturefiles::ownSet());
        m_window->setPlayerPictureRoots({path(QStringLiteral("user"))});
        m_window->setSettings(std::make_unique<velturine::Settings>(ini().toStdString()));
    }
    void showAndWaitForTheShuffle()
    {
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QTRY_VERIFY_WITH_TIMEOUT(!timer("newgametim")->isActive(), 5000);
    }
    // The click goes to the top-level window in window coordinates, and Qt then picks the widget
    // under that point, as with a real mouse. Sent straight to the tile, it would arrive even with
    // something lying on top.
    void clickTile(int t)
    {
        velturine::TileImage *tile = windowtest::tile(m_window.get(), t);
        QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {},
                          tile->mapTo(m_window.get(), tile->rect().center()));
    }
    QAction *pictureSet(const QString &text) const
    {
        auto *menu = child<QMenu>(QStringLiteral("Pictures1"));
        // The menu is never opened here, so its signal is emitted by hand to have the entries
        // listed.
        Q_EMIT menu->aboutToShow();
        // The player's folders are counted in the background.
        QAction *found = nullptr;
        (void)QTest::qWaitFor([&] {
            // The menu's actions are read again on every poll, because the entry may be added or
            // renamed while the wait runs.
            for (QAction *entry : menu->actions())
                if (entry->text() == text)
                    found = entry;
            return found != nullptr;
        });
        // The wait's own result is dropped, since a null pointer says the same. QVERIFY cannot be
        // used here: it returns without a value, and this function must return an action.
        if (!found)
            qFatal("no picture set %s", qPrintable(text));
        return found;
    }

  private Q_SLOTS:
    void initTestCase()
    {
        // Written once, before the first window exists. The tests rely on this set filling the
        // classic board and being too small for the three others.
        QVERIFY(picturefiles::writePlayerSet(path(QStringLiteral("user/Eight")), 8));
    }
    void init()
    {
        // Must come before makeWindow(), or the window would start on the board an earlier test
        // saved.
        QFile::remove(ini());
        makeWindow();
    }
    void cleanup() { m_window.reset(); }

    // Catches an entry missing, out of order, misnamed, or two boards checked.
    void theGameMenuOffersFourBoardsThePauseAndTheBestTimes()
    {
        QStringList items;
        for (const QAction *entry : child<QMenu>(QStringLiteral("Game1"))->actions())
            items << (entry->isSeparator() ? QStringLiteral("-") : entry->text());
        QCOMPARE(items,
                 (QStringList{QStringLiteral("&Classic 4 × 3"), QStringLiteral("&Medium 4 × 4"),
                              QStringLiteral("&Large 6 × 4"), QStringLiteral("&Huge 6 × 6"), "-",
                              "Pla&yers", "-", "&Pause", "&Full Screen", "-", "Best &Times...", "-",
                              "&Deal of the Day", "Deal by C&ode..."}));
        QVERIFY(action("BoardClassic1")->isChecked());
        QVERIFY(!action("BoardHuge1")->isChecked());
        QCOMPARE(action("Pause1")->shortcut(), QKeySequence(Qt::Key_P));
        QVERIFY2(!action("Pause1")->isEnabled(), "no clock runs yet");
    }

    void theWindowGrowsByWholeColumnsAndRows_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        // Every larger board from the classic one, then back to the classic
        // board from the largest.
        const auto row = [](const char *name, const velturine::OfferedBoard &board) {
            QTest::newRow(name) << QString::fromLatin1(board.name) << board.size.columns
                                << board.size.rows;
        };
        for (std::size_t b = 1; b < velturine::kOfferedBoards.size(); ++b)
            row(qPrintable(velturine::boardKey(velturine::kOfferedBoards[b].size)),
                velturine::kOfferedBoards[b]);
        row("back to classic", velturine::kOfferedBoards.front());
    }

    // Catches tiles laid out with the classic board's constants, a bottom
    // strip that does not follow the board, and a size that waits for the
    // next "New game".
    void theWindowGrowsByWholeColumnsAndRows()
    {
        QFETCH(QString, board);
        QFETCH(int, columns);
        QFETCH(int, rows);
        showAndWaitForTheShuffle();
        if (board == QLatin1String(velturine::kOfferedBoards.front().name))
            action(velturine::kOfferedBoards.back().name)->trigger();
        action(qPrintable(board))->trigger();
        QVERIFY(timer("newgametim")->isActive());
        QTRY_VERIFY_WITH_TIMEOUT(!timer("newgametim")->isActive(), 5000);

        const int dx = 136 * (columns - 4);
        const int dy = 104 * (rows - 3);
        QCOMPARE(m_window->centralWidget()->size(), QSize(542 + dx, 377 + dy));
        QCOMPARE(m_window->size(), QSize(542 + dx, 377 + dy + m_window->menuBar()->height()));
        const int tiles = columns * rows;
        QCOMPARE(m_window->findChildren<velturine::TileImage *>().size(), tiles);
        for (int t = 1; t <= tiles; ++t) {
            auto *panel = child<QWidget>(QStringLiteral("Panel%1").arg(t));
            QCOMPARE(panel->geometry(),
                     QRect(8 + 136 * ((t - 1) % columns), 16 + 104 * ((t - 1) / columns), 115, 85));
            QVERIFY(panel->isVisible());
            QVERIFY(windowtest::tile(m_window.get(), t)->hasPicture());
            QCOMPARE(windowtest::tile(m_window.get(), t)->accessibleName(),
                     QStringLiteral("Row %1, column %2")
                         .arg((t - 1) / columns + 1)
                         .arg((t - 1) % columns + 1));
        }
        QCOMPARE(child<QLabel>(QStringLiteral("Label1"))->pos(), QPoint(8, 346 + dy));
        QCOMPARE(child<QLabel>(QStringLiteral("tiempo"))->geometry(),
                 QRect(136, 346 + dy, 129, 24));
        QCOMPARE(child<QPushButton>(QStringLiteral("BitBtn13"))->geometry(),
                 QRect(280 + dx, 329 + dy, 110, 41));
        QCOMPARE(child<QPushButton>(QStringLiteral("BitBtn14"))->geometry(),
                 QRect(416 + dx, 329 + dy, 110, 41));
        QCOMPARE(m_window->game().size().tiles(), tiles);
        QVERIFY(action(qPrintable(board))->isChecked());
    }

    // Catches a board offered that the pictures cannot fill, and a large board
    // kept when the player picks a set too small for it.
    void aSetTooSmallDisablesTheBoardsItCannotFill()
    {
        showAndWaitForTheShuffle();
        action("BoardHuge1")->trigger();
        pictureSet(QStringLiteral("Eight"))->trigger();
        QCOMPARE(m_window->game().size(), velturine::kClassicBoard);
        QVERIFY(action("BoardClassic1")->isChecked());
        QVERIFY(action("BoardClassic1")->isEnabled());
        // The set fills no board but the classic one.
        for (std::size_t b = 1; b < velturine::kOfferedBoards.size(); ++b) {
            const char *name = velturine::kOfferedBoards[b].name;
            QVERIFY2(!action(name)->isEnabled(), name);
            QVERIFY2(action(name)->text().contains(QStringLiteral("(needs at least")), name);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!timer("newgametim")->isActive(), 5000);
        QCOMPARE(m_window->findChildren<velturine::TileImage *>().size(), 12);
    }

    // Catches a chosen board forgotten at the next start, a window section
    // written otherwise because of it, and a remembered board the remembered
    // pictures cannot fill.
    void theChosenBoardIsRememberedInItsOwnSection()
    {
        showAndWaitForTheShuffle();
        action("BoardLarge1")->trigger();
        m_window->close();
        m_window.reset();
        const QByteArray file = readAll(ini());
        // Matching from the first byte also fixes the order of the sections and the line ends.
        QVERIFY2(file.startsWith("[Game]\r\nBoard=6x4\r\n[TFprincipal]\r\nFlags=0\r\n"),
                 file.constData());

        makeWindow();
        showAndWaitForTheShuffle();
        QCOMPARE(m_window->game().size(), (velturine::BoardSize{6, 4}));
        QVERIFY(action("BoardLarge1")->isChecked());
        // Eight cannot fill 6 by 4, so this run ends on the classic board with the large one still
        // saved.
        pictureSet(QStringLiteral("Eight"))->trigger();
        m_window->close();
        m_window.reset();

        makeWindow();
        showAndWaitForTheShuffle();
        QCOMPARE(m_window->game().size(), velturine::kClassicBoard);
        // The fall back must not overwrite the player's own choice in the file.
        QVERIFY(readAll(ini()).contains("[Game]\r\nBoard=6x4\r\n"));
    }

    // Catches a pause that leaves a picture in sight or tells a screen reader
    // what a tile shows, a clock that runs on behind it, and a cover that
    // neither P nor a click takes away.
    void aPauseCoversTheBoardAndStopsTheClock()
    {
        showAndWaitForTheShuffle();
        QVERIFY(!action("Pause1")->isEnabled());
        // The first tile turned starts the clock, and only then can the game be paused.
        clickTile(1);
        QVERIFY(timer("clocky")->isActive());
        QVERIFY(action("Pause1")->isEnabled());
        const QString face = windowtest::tile(m_window.get(), 1)->accessibleDescription();
        QVERIFY(face.startsWith(QStringLiteral("face up")));

        action("Pause1")->trigger();
        QVERIFY(action("Pause1")->isChecked());
        QVERIFY(!timer("clocky")->isActive());
        auto *cover = child<QLabel>(QStringLiteral("pauseCover"));
        QVERIFY(cover->isVisible());
        const QImage grabbed = m_window->centralWidget()->grab().toImage();
        // The first panel starts at 8, 16, so this pixel lies outside the tiles and shows plain
        // background. A tile's corner of the same colour is therefore hidden.
        const QColor background = grabbed.pixelColor(1, 1);
        for (int t = 1; t <= 12; ++t) {
            velturine::TileImage *tile = windowtest::tile(m_window.get(), t);
            const QPoint corner = tile->mapTo(m_window->centralWidget(), QPoint(2, 2));
            QCOMPARE(grabbed.pixelColor(corner), background);
            QCOMPARE(tile->accessibleDescription(), QStringLiteral("covered"));
        }
        const QString shown = child<QLabel>(QStringLiteral("tiempo"))->text();
        // Longer than one second, so a clock still running would have changed its text.
        QTest::qWait(1200);
        QCOMPARE(child<QLabel>(QStringLiteral("tiempo"))->text(), shown);

        QTest::keyClick(m_window.get(), Qt::Key_P);
        QVERIFY(!m_window->game().paused());
        QVERIFY(!cover->isVisible());
        // The rest of the second that was running, then the clock's own rhythm.
        QTRY_VERIFY_WITH_TIMEOUT(timer("clocky")->isActive(), 1500);
        QCOMPARE(windowtest::tile(m_window.get(), 1)->accessibleDescription(), face);

        action("Pause1")->trigger();
        QVERIFY(cover->isVisible());
        QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {},
                          cover->mapTo(m_window.get(), cover->rect().center()));
        QVERIFY(!m_window->game().paused());
        QCOMPARE(m_window->game().tile(1).state, TileState::FaceUp); // the click only resumed
    }

    // Catches a clock that runs on into another board or set without a click,
    // and a larger board's clock that runs while a dialog is open or the
    // window is minimised.
    void anotherBoardOrSetWaitsForItsFirstClickAndTimeAwayIsNotPlayed()
    {
        showAndWaitForTheShuffle();
        clickTile(1);
        QVERIFY(timer("clocky")->isActive());
        action("BoardMedium1")->trigger();
        QVERIFY(!timer("clocky")->isActive());
        QTRY_VERIFY_WITH_TIMEOUT(!timer("newgametim")->isActive(), 5000);
        QTest::qWait(1100);
        QCOMPARE(child<QLabel>(QStringLiteral("tiempo"))->text(), QStringLiteral("00 seconds"));

        clickTile(1);
        QVERIFY(timer("clocky")->isActive());
        bool pausedInDialog = false;
        windowtest::withDialogs([&] { action("Toprecord1")->trigger(); },
                                [&](QWidget *dialog) {
                                    pausedInDialog =
                                        m_window->game().paused() && !timer("clocky")->isActive();
                                    dialog->close();
                                });
        QVERIFY(pausedInDialog);
        QVERIFY(!m_window->game().paused());
        QTRY_VERIFY_WITH_TIMEOUT(timer("clocky")->isActive(), 1500);

        m_window->showMinimized();
        QVERIFY(m_window->game().paused());
        m_window->showNormal();
        QVERIFY(!m_window->game().paused());

        pictureSet(QStringLiteral("Eight"))->trigger();
        QVERIFY(!timer("clocky")->isActive());
    }
};

QTEST_MAIN(BoardSizesTest)
#include "board_sizes_test.moc"
