// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds on the board, and the calm marking of found pairs
// for players the flashing window would hurt.
#include "../pictures/picture_files.h"
#include "window/main_window.h"
#include "window/settings.h"
#include "window/tile_image.h"
#include "window_test_support.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QLabel>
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
        for (int t = 1; t <= 12 && n < 2; ++t)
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
