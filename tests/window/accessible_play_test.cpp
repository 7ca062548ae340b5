// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds on the board, and the calm marking of found pairs
// for players the flashing window would hurt.
#include "../pictures/picture_files.h"
#include "window/main_window.h"
#include "window/offered_boards.h"
#include "window/settings.h"
#include "window/tile_image.h"
#include "window_test_support.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <array>
#include <memory>

using velturine::MainWindow;
using velturine::TileState;
using windowtest::readAll;

class AccessiblePlayTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<MainWindow> m_window;

    QString ini() const { return m_dir.filePath(QStringLiteral("velturine.ini")); }
    velturine::TileImage *tile(int t) const { return windowtest::tile(m_window.get(), t); }
    QColor background() const
    {
        return m_window->centralWidget()->grab().toImage().pixelColor(1, 1);
    }
    std::array<int, 2> tilesOfPair(int pair) const
    {
        std::array<int, 2> found{};
        int n = 0;
        for (int t = 1; t <= m_window->game().size().tiles() && n < 2; ++t)
            if (m_window->game().tile(t).pair == pair)
                found[static_cast<std::size_t>(n++)] = t;
        return found;
    }
    void makeWindow()
    {
        m_window = std::make_unique<MainWindow>(picturefiles::ownSet());
        m_window->setSettings(std::make_unique<velturine::Settings>(ini().toStdString()));
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        auto *shuffle = windowtest::child<QTimer>(m_window.get(), QStringLiteral("newgametim"));
        QTRY_VERIFY_WITH_TIMEOUT(!shuffle->isActive(), 5000);
    }
    static QAccessibleActionInterface *actions(QObject *object)
    {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(object);
        return accessible ? accessible->actionInterface() : nullptr;
    }

  private Q_SLOTS:
    void init() { makeWindow(); }
    void cleanup()
    {
        m_window.reset();
        QFile::remove(ini());
    }

    // Catches tiles a screen reader cannot name, press or follow: an unnamed
    // filler, no press action, a press that does not turn the tile, or a
    // matched tile still offered as pressable.
    void aTileIsAButtonNamedByItsPlaceThatCanBePressed()
    {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(tile(7));
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::Button);
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Row 2, column 3"));
        QCOMPARE(accessible->text(QAccessible::Description), QStringLiteral("face down"));
        QAccessibleActionInterface *press = actions(tile(7));
        QVERIFY(press);
        QCOMPARE(press->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});

        const auto [a, b] = tilesOfPair(3);
        actions(tile(a))->doAction(QAccessibleActionInterface::pressAction());
        actions(tile(b))->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(m_window->game().tile(a).state, TileState::FaceUp);
        QTRY_COMPARE_WITH_TIMEOUT(m_window->game().tile(b).state, TileState::Matched, 2000);
        const QString described =
            QAccessible::queryAccessibleInterface(tile(b))->text(QAccessible::Description);
        QCOMPARE(described, QStringLiteral("matched: ") + tile(b)->pictureName());
        QVERIFY(!tile(b)->pictureName().isEmpty());
        QVERIFY(actions(tile(b))->actionNames().isEmpty());
        auto *status = windowtest::child<QLabel>(m_window.get(), QStringLiteral("statusNote"));
        QCOMPARE(QAccessible::queryAccessibleInterface(status)->text(QAccessible::Name),
                 QStringLiteral("Pair found: ") + tile(b)->pictureName());

        // A turn that is no pair is said as well.
        const int c = tilesOfPair(4)[0];
        const int d = tilesOfPair(5)[0];
        actions(tile(c))->doAction(QAccessibleActionInterface::pressAction());
        actions(tile(d))->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE_WITH_TIMEOUT(status->accessibleName(), QStringLiteral("Not a pair"), 2000);
    }

    void keyboardPlayWalksTheTilesAsAGrid_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        for (const velturine::OfferedBoard &board : velturine::kOfferedBoards)
            QTest::newRow(qPrintable(velturine::boardKey(board.size)))
                << QString::fromLatin1(board.name) << board.size.columns << board.size.rows;
    }

    // Catches arrows that wrap or skip tiles at another size, a tab stop that
    // forgets the last tile, keys that do not turn the focused tile, a focus
    // mark that cannot be seen, and a matched tile that drops the focus.
    void keyboardPlayWalksTheTilesAsAGrid()
    {
        QFETCH(QString, board);
        QFETCH(int, columns);
        QFETCH(int, rows);
        windowtest::child<QAction>(m_window.get(), board)->trigger();
        auto *shuffle = windowtest::child<QTimer>(m_window.get(), QStringLiteral("newgametim"));
        QTRY_VERIFY_WITH_TIMEOUT(!shuffle->isActive(), 5000);
        windowtest::child<QAction>(m_window.get(), QStringLiteral("KeyboardPlay1"))->trigger();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        auto *quit = windowtest::child<QPushButton>(m_window.get(), QStringLiteral("BitBtn13"));
        auto *newGame = windowtest::child<QPushButton>(m_window.get(), QStringLiteral("BitBtn14"));
        quit->setFocus();
        const auto focused = [] { return QApplication::focusWidget(); };
        const auto key = [&](Qt::Key k) { QTest::keyClick(focused(), k); };

        key(Qt::Key_Up);
        QCOMPARE(focused(), tile(1));
        key(Qt::Key_Left);
        key(Qt::Key_Up);
        QCOMPARE(focused(), tile(1)); // no wrap at the top-left corner
        for (int c = 1; c < columns + 2; ++c)
            key(Qt::Key_Right);
        QCOMPARE(focused(), tile(columns));
        for (int r = 1; r < rows; ++r)
            key(Qt::Key_Down);
        const int corner = columns * rows;
        QCOMPARE(focused(), tile(corner));
        // The mark: three pixels of white, then two of black, on every side.
        const QImage marked = tile(corner)->grab().toImage();
        const int w = marked.width();
        const int h = marked.height();
        for (int i = 0; i < 5; ++i) {
            const QColor want = i < 3 ? QColor(Qt::white) : QColor(Qt::black);
            for (const QPoint &p : {QPoint(i, h / 2), QPoint(w - 1 - i, h / 2), QPoint(w / 2, i),
                                    QPoint(w / 2, h - 1 - i)})
                QVERIFY2(marked.pixelColor(p) == want,
                         qPrintable(QStringLiteral("at %1,%2").arg(p.x()).arg(p.y())));
        }
        key(Qt::Key_Down);
        QCOMPARE(focused(), quit);
        key(Qt::Key_Right);
        QCOMPARE(focused(), newGame);
        QTest::keyClick(newGame, Qt::Key_Tab);
        QCOMPARE(focused(), tile(corner)); // the board is one tab stop, at the last tile

        // Turn a pair from the keyboard: Space on the first, Enter on the second.
        const auto [a, b] = tilesOfPair(4);
        tile(a)->setFocus();
        key(Qt::Key_Space);
        QCOMPARE(m_window->game().tile(a).state, TileState::FaceUp);
        key(Qt::Key_Space);
        QCOMPARE(m_window->game().tile(a).state,
                 TileState::FaceDown); // the only open tile turns back
        key(Qt::Key_Space);
        tile(b)->setFocus();
        key(Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(m_window->game().tile(b).state, TileState::Matched, 2000);
        QCOMPARE(focused(), tile(b));
        key(Qt::Key_Space);
        QCOMPARE(m_window->game().tile(b).state, TileState::Matched);
    }

    // Catches a clock whose time a screen reader cannot read.
    void theClockIsReadAsItsTime()
    {
        auto *clock = windowtest::child<QLabel>(m_window.get(), QStringLiteral("tiempo"));
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(clock);
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("00 seconds"));
        QTest::mouseClick(tile(1), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(accessible->text(QAccessible::Name), QStringLiteral("01 seconds"),
                                  2500);
    }

    // Catches a window that still flashes with the setting on, a found pair
    // left unmarked, a mark that stays, and a setting not kept.
    void reduceFlashingMarksThePairAndKeepsTheWindowStill()
    {
        const QColor blue(0, 0, 160);
        auto *setting =
            windowtest::child<QAction>(m_window.get(), QStringLiteral("ReduceFlashing1"));
        QVERIFY(!setting->isChecked());
        setting->trigger();
        const auto [a, b] = tilesOfPair(2);
        QTest::mouseClick(tile(a), Qt::LeftButton);
        QTest::mouseClick(tile(b), Qt::LeftButton);
        auto *blink = windowtest::child<QTimer>(m_window.get(), QStringLiteral("wow"));
        QTRY_VERIFY_WITH_TIMEOUT(blink->isActive(), 2000);
        while (blink->isActive()) {
            QCOMPARE(background(), blue);
            QVERIFY(tile(a)->highlighted() && tile(b)->highlighted());
            QTest::qWait(60);
        }
        const QImage marked = tile(a)->grab().toImage();
        QCOMPARE(marked.pixelColor(1, 1), QColor(255, 255, 0));
        QTRY_VERIFY_WITH_TIMEOUT(!tile(a)->highlighted(), 1000);
        QVERIFY(!tile(b)->highlighted());

        // Two pairs found in quick succession each lose their mark, in about
        // the time of a pair's blink.
        const auto [c, d] = tilesOfPair(3);
        const auto [e, f] = tilesOfPair(4);
        QTest::mouseClick(tile(c), Qt::LeftButton);
        QTest::mouseClick(tile(d), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(tile(c)->highlighted(), 2000);
        QElapsedTimer since;
        since.start();
        QTest::mouseClick(tile(e), Qt::LeftButton);
        QTest::mouseClick(tile(f), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(tile(e)->highlighted(), 2000);
        QVERIFY(tile(c)->highlighted());
        QTRY_VERIFY_WITH_TIMEOUT(!tile(c)->highlighted() && !tile(d)->highlighted(), 2000);
        QVERIFY2(since.elapsed() < 1600, "the earlier pair's mark outlived its blink");
        QTRY_VERIFY_WITH_TIMEOUT(!tile(e)->highlighted() && !tile(f)->highlighted(), 2000);

        // A new game's shuffle shows only its last deal, once.
        const qint64 before = tile(1)->picture().cacheKey();
        QSet<qint64> shown;
        auto *shuffle = windowtest::child<QTimer>(m_window.get(), QStringLiteral("newgametim"));
        QTest::mouseClick(
            windowtest::child<QPushButton>(m_window.get(), QStringLiteral("BitBtn14")),
            Qt::LeftButton);
        while (shuffle->isActive()) {
            shown.insert(tile(1)->picture().cacheKey());
            QTest::qWait(5);
        }
        shown.insert(tile(1)->picture().cacheKey());
        shown.remove(before);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(tile(1)->picture().cacheKey(), *shown.cbegin());

        m_window->close();
        m_window.reset();
        QVERIFY(readAll(ini()).contains("[Settings]\r\nReduceFlashing=1\r\n"));
        makeWindow();
        QVERIFY(windowtest::child<QAction>(m_window.get(), QStringLiteral("ReduceFlashing1"))
                    ->isChecked());
    }
};

QTEST_MAIN(AccessiblePlayTest)
#include "accessible_play_test.moc"
