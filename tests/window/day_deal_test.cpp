// SPDX-License-Identifier: GPL-3.0-or-later
// The deal of a day through the window: the same board for the same code in
// any window, its title, its own table, and the player's games after it.
#include "../pictures/picture_files.h"
#include "dialogs/dialogs.h"
#include "window/main_window.h"
#include "window_test_support.h"

#include <QAction>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

using velturine::MainWindow;
namespace names = velturine::dialognames;

namespace
{

// Every tile's picture once the shuffle has ended, and the back.
std::vector<int> dealOf(MainWindow &window)
{
    auto *shuffle = windowtest::child<QTimer>(&window, QStringLiteral("newgametim"));
    if (!QTest::qWaitFor([&] { return !shuffle->isActive(); }, 5000))
        return {};
    std::vector<int> deal{window.game().back()};
    for (int t = 1; t <= window.game().size().tiles(); ++t)
        deal.push_back(window.game().face(window.game().tile(t).pair));
    return deal;
}

// The deal of `code`, typed into the code dialog of a new window.
std::vector<int> dealOfCode(const QString &code, QString *title = nullptr)
{
    MainWindow window(picturefiles::ownSet());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return {};
    dealOf(window);
    windowtest::answerDialogs(
        [&] { windowtest::child<QAction>(&window, QStringLiteral("DealByCode1"))->trigger(); },
        code);
    const std::vector<int> deal = dealOf(window);
    if (title)
        *title = window.windowTitle();
    return deal;
}

} // namespace

class DayDealTest : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    // Catches a day's deal that depends on what was dealt before, on the
    // window, or that is the same on another day or board.
    void aCodeDealsTheSameBoardInEveryWindow()
    {
        QString title;
        const std::vector<int> first = dealOfCode(QStringLiteral("2027-01-02 4x3"), &title);
        QCOMPARE(first.size(), std::size_t(13));
        QCOMPARE(title, QStringLiteral("Velturine 1.0 · Deal of 2027-01-02 4x3"));
        QCOMPARE(dealOfCode(QStringLiteral(" 2027-01-02 4x3 ")), first);
        QVERIFY(dealOfCode(QStringLiteral("2027-01-03 4x3")) != first);
        QCOMPARE(dealOfCode(QStringLiteral("2027-01-02 4x4")).size(), std::size_t(17));
    }

    // Catches a code that names no day or board played anyway.
    void aWrongCodeIsRefused()
    {
        MainWindow window(picturefiles::ownSet());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QStringList seen = windowtest::answerDialogs(
            [&] { windowtest::child<QAction>(&window, QStringLiteral("DealByCode1"))->trigger(); },
            QStringLiteral("2027-02-30 4x3"));
        QCOMPARE(seen.size(), 2);
        QVERIFY2(seen.last().contains("is not the code of a day"), qPrintable(seen.join('\n')));
        QCOMPARE(window.windowTitle(), QStringLiteral("Velturine 1.0"));

        // Cancelled, the prompt plays nothing and says nothing more.
        int dialogs = 0;
        windowtest::withDialogs(
            [&] { windowtest::child<QAction>(&window, QStringLiteral("DealByCode1"))->trigger(); },
            [&](QWidget *dialog) {
                ++dialogs;
                dialog->findChild<QPushButton *>(QString::fromLatin1(names::cancelButton))->click();
            });
        QCOMPARE(dialogs, 1);
        QCOMPARE(window.windowTitle(), QStringLiteral("Velturine 1.0"));
    }

    // Catches a day's game kept in the board's own table, a day's game left
    // for another game counted in the other game's table, and a day that does
    // not end with the next game.
    void theDaysGamesHaveATableOfTheirOwn()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("best-times.txt"));
        MainWindow window(picturefiles::ownSet());
        window.setBestTimesFile(file.toStdString());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *day = windowtest::child<QAction>(&window, QStringLiteral("DealOfTheDay1"));
        auto *newGame = windowtest::child<QPushButton>(&window, QStringLiteral("BitBtn14"));
        const auto click = [&](int t) {
            const auto *tile = windowtest::tile(&window, t);
            QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                              tile->mapTo(&window, tile->rect().center()));
        };
        const QByteArray table =
            "[" + QDate::currentDate().toString(Qt::ISODate).toLatin1() + ".4x3]\n";

        // Begun and left for a new game: given up in the day's table.
        day->trigger();
        QVERIFY(window.windowTitle().contains(QDate::currentDate().toString(Qt::ISODate)));
        dealOf(window);
        click(1);
        newGame->click();
        QCOMPARE(window.windowTitle(), QStringLiteral("Velturine 1.0"));
        QTRY_VERIFY(
            windowtest::readAll(file).contains(table + "started\t1\nfinished\t0\ngiven-up\t1\n"));
        QVERIFY(!windowtest::readAll(file).contains("[4x3]"));

        // Played again, and finished.
        day->trigger();
        dealOf(window);
        std::map<int, std::vector<int>> pairs;
        for (int t = 1; t <= 12; ++t)
            pairs[window.game().tile(t).pair].push_back(t);
        auto *judge = windowtest::child<QTimer>(&window, QStringLiteral("Timer1"));
        windowtest::answerDialogs(
            [&] {
                for (const auto &[pair, tiles] : pairs) {
                    for (const int t : tiles)
                        click(t);
                    QTRY_VERIFY_WITH_TIMEOUT(!judge->isActive(), 5000);
                }
            },
            QStringLiteral("Ana"));
        QTRY_VERIFY(windowtest::readAll(file).contains(table + "started\t2\nfinished\t1\n"));
        QVERIFY(!windowtest::readAll(file).contains("[4x3]"));
        window.close();
    }
};

QTEST_MAIN(DayDealTest)
#include "day_deal_test.moc"
