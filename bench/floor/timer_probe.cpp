// SPDX-License-Identifier: GPL-3.0-or-later
// Measures how punctually the game's four timers tick in the real window.
// It builds the main window as the program does (without a settings file), stamps
// every timeout of its QTimers with a monotonic clock, and plays through the
// window's own tiles and "New game" button: shuffles (100 ms deals), turns that
// are judged (500 ms after the second tile), blinks (250 ms steps) and the
// clock (1000 ms). It prints, per timer, the deviations of the intervals from
// the nominal one: median, spread and extremes, in milliseconds.
#include "tests/pictures/picture_files.h"
#include "window/main_window.h"
#include "window/tile_image.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

namespace
{

struct Series {
    int nominal = 0;
    std::vector<double> deviations; // ms
};

QElapsedTimer g_clock;
std::map<QString, Series> g_series;
std::map<QString, qint64> g_last; // ns of the last tick or of the enabling event

double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    const double index = p * static_cast<double>(values.size() - 1);
    const auto low = static_cast<std::size_t>(index);
    const std::size_t high = std::min(low + 1, values.size() - 1);
    return values[low] + (values[high] - values[low]) * (index - static_cast<double>(low));
}

void stamp(const QString &name)
{
    const qint64 now = g_clock.nsecsElapsed();
    if (const auto last = g_last.find(name); last != g_last.end() && last->second >= 0) {
        Series &series = g_series[name];
        series.deviations.push_back(static_cast<double>(now - last->second) / 1e6 - series.nominal);
    }
    g_last[name] = now;
    // A pair's judgement runs the first blink step at once and enables the blink.
    if (name == QLatin1String("Timer1"))
        g_last[QStringLiteral("wow")] = now;
}

// The moment a timer is enabled starts its first interval.
void armed(const QString &name)
{
    g_last[name] = g_clock.nsecsElapsed();
}

void forget(const QString &name)
{
    g_last[name] = -1;
}

// Waits in a real event loop, so that the timers tick as in the program:
// QTest::qWait sleeps in 10 ms steps between its rounds of events, which would
// make every timer look up to 10 ms late.
void waitInEventLoop(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    g_clock.start();

    // The floor: bare precise QTimers of the same intervals, all at once, for 3 s.
    {
        std::vector<std::unique_ptr<QTimer>> bare;
        for (const int interval : {100, 250, 500, 1000}) {
            const QString name = QStringLiteral("bare %1").arg(interval);
            g_series[name].nominal = interval;
            auto timer = std::make_unique<QTimer>();
            timer->setTimerType(Qt::PreciseTimer);
            timer->setInterval(interval);
            QObject::connect(timer.get(), &QTimer::timeout, [name] { stamp(name); });
            armed(name);
            timer->start();
            bare.push_back(std::move(timer));
        }
        waitInEventLoop(3050);
    }

    velturine::MainWindow window(picturefiles::ownSet());
    const std::map<QString, int> nominal = {{QStringLiteral("newgametim"), 100},
                                            {QStringLiteral("Timer1"), 500},
                                            {QStringLiteral("wow"), 250},
                                            {QStringLiteral("clocky"), 1000}};
    for (QTimer *timer : window.findChildren<QTimer *>()) {
        const QString name = timer->objectName();
        if (!nominal.contains(name))
            continue;
        g_series[name].nominal = nominal.at(name);
        forget(name);
        QObject::connect(timer, &QTimer::timeout, [name] { stamp(name); });
    }
    const auto tiles = window.findChildren<velturine::TileImage *>();
    auto *newGame = window.findChild<QPushButton *>(QStringLiteral("BitBtn14"));
    if (tiles.size() != 12 || !newGame || g_series.size() != 8) {
        std::fputs("timer_probe: the window lacks its tiles, its button or its timers\n", stderr);
        return 1;
    }

    const auto wait = waitInEventLoop;
    const auto click = [](velturine::TileImage *tile) { QTest::mouseClick(tile, Qt::LeftButton); };
    const auto shuffle = [&](bool byButton) {
        forget(QStringLiteral("newgametim"));
        if (byButton)
            QTest::mouseClick(newGame, Qt::LeftButton);
        armed(QStringLiteral("newgametim"));
        wait(1300);
    };

    armed(QStringLiteral("newgametim"));
    window.show();
    wait(1300);
    for (int round = 0; round < rounds; ++round) {
        if (round > 0)
            shuffle(true);
        // Each pair value stands on two tiles: turn one non-pair, then five pairs.
        // The sixth would win the game and open the record dialogs.
        std::map<int, std::vector<velturine::TileImage *>> byValue;
        for (int t = 1; t <= 12; ++t)
            byValue[window.game().tile(t).pair].push_back(window.findChild<velturine::TileImage *>(
                QStringLiteral("bitbtn%1").arg(t, 2, 10, QLatin1Char('0'))));
        bool first = true;
        for (auto it = byValue.begin(); std::next(it) != byValue.end(); ++it) {
            if (first) {
                auto next = std::next(it);
                click(it->second[0]);
                if (round == 0)
                    armed(QStringLiteral("clocky"));
                click(next->second[0]);
                armed(QStringLiteral("Timer1"));
                wait(800);
                forget(QStringLiteral("Timer1"));
                first = false;
            }
            click(it->second[0]);
            click(it->second[1]);
            armed(QStringLiteral("Timer1"));
            wait(560);
            forget(QStringLiteral("Timer1"));
            wait(900);
            forget(QStringLiteral("wow"));
        }
    }
    window.hide();

    std::printf("%-11s %7s %9s %9s %9s %9s %5s\n", "timer", "nominal", "median", "p10", "p90",
                "max", "n");
    for (const auto &[name, series] : g_series) {
        if (series.deviations.empty())
            continue;
        std::printf("%-11s %7d %+9.2f %+9.2f %+9.2f %+9.2f %5zu\n", qPrintable(name),
                    series.nominal, percentile(series.deviations, 0.5),
                    percentile(series.deviations, 0.1), percentile(series.deviations, 0.9),
                    *std::max_element(series.deviations.begin(), series.deviations.end()),
                    series.deviations.size());
    }
    return 0;
}
