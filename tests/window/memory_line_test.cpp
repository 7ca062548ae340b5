// SPDX-License-Identifier: GPL-3.0-or-later
// The line a finished game leaves: its turns against perfect memory and its
// slips, seen, heard and kept with the best times.
#include "../pictures/picture_files.h"
#include "window/main_window.h"
#include "window/memory_line.h"
#include "window_test_support.h"

#include <QAccessible>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <vector>

using velturine::MainWindow;
using velturine::MemoryLine;

namespace
{

void click(MainWindow &window, int t)
{
    const auto *tile = windowtest::tile(&window, t);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                      tile->mapTo(&window, tile->rect().center()));
}

void deal(MainWindow &window)
{
    auto *shuffle = windowtest::child<QTimer>(&window, QStringLiteral("newgametim"));
    QTRY_VERIFY_WITH_TIMEOUT(!shuffle->isActive(), 5000);
}

// Plays the classic board with `wasted` looks at two tiles of different pairs
// first, each the same two tiles again (a slip each time after the first),
// then pair by pair.
void play(MainWindow &window, int wasted)
{
    std::map<int, std::vector<int>> pairs;
    for (int t = 1; t <= 12; ++t)
        pairs[window.game().tile(t).pair].push_back(t);
    auto *judge = windowtest::child<QTimer>(&window, QStringLiteral("Timer1"));
    for (int i = 0; i < wasted; ++i) {
        click(window, pairs[1][0]);
        click(window, pairs[2][0]);
        QTRY_VERIFY_WITH_TIMEOUT(!judge->isActive(), 5000);
    }
    for (const auto &[pair, tiles] : pairs) {
        // Once both were seen, the partner of the seen tile comes second.
        click(window, tiles[1]);
        click(window, tiles[0]);
        QTRY_VERIFY_WITH_TIMEOUT(!judge->isActive(), 5000);
    }
}

} // namespace

class MemoryLineTest : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void theLineSaysTurnsPerfectMemoryAndSlips_data()
    {
        QTest::addColumn<int>("turns");
        QTest::addColumn<double>("perfect");
        QTest::addColumn<int>("slips");
        QTest::addColumn<QString>("line");
        QTest::newRow("some slips") << 11 << 9.16 << 2 << "11 turns · perfect memory 9.2 · 2 slips";
        QTest::newRow("one slip") << 6 << 9.16 << 1 << "6 turns · perfect memory 9.2 · 1 slip";
        QTest::newRow("none") << 20 << 28.53 << 0 << "20 turns · perfect memory 28.5 · 0 slips";
    }

    void theLineSaysTurnsPerfectMemoryAndSlips()
    {
        QFETCH(int, turns);
        QFETCH(double, perfect);
        QFETCH(int, slips);
        QFETCH(QString, line);
        QCOMPARE(MemoryLine::text(turns, perfect, slips), line);
    }

    // Catches a line that shows while a game is played (the window must look
    // as it always has), one that does not come after the last pair, or comes
    // with wrong figures, unheard, or over the clock and the buttons; and slips
    // not kept with the finish's best times.
    void aFinishedGameLeavesItsLineUntilTheNextGame()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("best-times.txt"));
        MainWindow window(picturefiles::ownSet());
        window.setBestTimesFile(file.toStdString());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        deal(window);
        auto *line = windowtest::child<QLabel>(&window, QStringLiteral("memoryLine"));
        QVERIFY(line->isHidden());

        windowtest::answerDialogs([&] { play(window, 3); }, QStringLiteral("Ana"));
        QVERIFY(window.game().won());
        QVERIFY(line->isVisible());
        QCOMPARE(line->text(), QStringLiteral("9 turns · perfect memory 9.2 · 2 slips"));
        QCOMPARE(QAccessible::queryAccessibleInterface(line)->text(QAccessible::Name),
                 line->text());
        QVERIFY(window.centralWidget()->rect().contains(line->geometry()));
        for (const char *below : {"Label1", "tiempo", "BitBtn13", "BitBtn14"})
            QVERIFY2(
                !line->geometry().intersects(
                    windowtest::child<QWidget>(&window, QString::fromLatin1(below))->geometry()),
                below);
        QVERIFY(!line->geometry().intersects(
            windowtest::tile(&window, 12)->parentWidget()->geometry()));
        QVERIFY(line->fontMetrics().horizontalAdvance(line->text()) <= line->width());
        QTRY_VERIFY(windowtest::readAll(dir.filePath(QStringLiteral("best-times-slips.txt")))
                        .contains("best\t"));
        QVERIFY(windowtest::readAll(dir.filePath(QStringLiteral("best-times-slips.txt")))
                    .contains("\t9\t2\t"));
        QVERIFY(!windowtest::readAll(file).contains("\t2\t"));

        // In a window twice as large, the line keeps its place at the board's scale.
        const QFont small = line->font();
        window.resize(QSize(1084, 754) + QSize(0, window.menuBar()->height()));
        QTRY_COMPARE(window.centralWidget()->size(), QSize(1084, 754));
        QVERIFY(line->isVisible());
        QVERIFY(line->font().pixelSize() > small.pixelSize());
        QVERIFY(line->geometry().top() >
                windowtest::tile(&window, 12)->parentWidget()->geometry().bottom());
        QVERIFY(line->geometry().right() <
                windowtest::child<QWidget>(&window, QStringLiteral("BitBtn13"))->geometry().left());
        QVERIFY(line->geometry().bottom() <
                windowtest::child<QWidget>(&window, QStringLiteral("Label1"))->geometry().top());
        QVERIFY(line->fontMetrics().horizontalAdvance(line->text()) <= line->width());

        windowtest::child<QPushButton>(&window, QStringLiteral("BitBtn14"))->click();
        QVERIFY(line->isHidden());
        deal(window);
        QVERIFY(line->isHidden());
        window.close();
    }
};

QTEST_MAIN(MemoryLineTest)
#include "memory_line_test.moc"
