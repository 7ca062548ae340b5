// SPDX-License-Identifier: GPL-3.0-or-later
// The shuffle on the Huge board right after a player's folder of 36
// 12-megapixel camera photographs is chosen, on the real window: how much of
// the shuffle the tiles show no picture (dark, waiting for their picture to
// be decoded), and when the last tile shows its picture. Not a timed test:
// run it by hand, in a Release tree, on a quiet machine.
#include "photographs.h"
#include "tests/pictures/picture_files.h"
#include "window/main_window.h"
#include "window/tile_image.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace
{

constexpr int kPhotos = 36;
constexpr int kWidth = 4000;
constexpr int kHeight = 3000;
constexpr int kTiles = 36;
constexpr char kFolder[] = "Camera";

int darkTiles(const QMainWindow &window)
{
    int dark = 0;
    for (int t = 1; t <= kTiles; ++t) {
        const auto *tile = window.findChild<velturine::TileImage *>(
            QStringLiteral("bitbtn%1").arg(t, 2, 10, QLatin1Char('0')));
        dark += tile && !tile->hasPicture() ? 1 : 0;
    }
    return dark;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", data.filePath(QStringLiteral("config")).toLocal8Bit());
    // A screen that holds the Huge board.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" VELTURINE_LARGE_SCREEN);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    QApplication app(argc, argv);

    const QString folder =
        data.filePath(QStringLiteral("velturine/pictures/") + QLatin1String(kFolder));
    QElapsedTimer setup;
    setup.start();
    benchphotos::write(folder, kPhotos, kWidth, kHeight);
    std::printf("%d photographs of %dx%d written in %.1f s; %u cores\n", kPhotos, kWidth, kHeight,
                static_cast<double>(setup.elapsed()) / 1000.0, std::thread::hardware_concurrency());

    velturine::MainWindow window(picturefiles::ownSet());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        qFatal("the window never showed");
    auto *shuffle = window.findChild<QTimer *>(QStringLiteral("newgametim"));
    window.findChild<QAction *>(QStringLiteral("BoardHuge1"))->trigger();
    while (shuffle->isActive())
        QTest::qWait(50);

    std::printf("\nround  dark during the shuffle  all shown at\n");
    std::vector<double> darkShares;
    std::vector<double> allShown;
    for (int round = 1; round <= rounds; ++round) {
        // Back to the game's own set, so every round decodes the folder afresh.
        benchphotos::menuAction(window, QStringLiteral("Photos"))->trigger();
        QTest::qWait(1500);
        QElapsedTimer clock;
        clock.start();
        benchphotos::menuAction(window, QString::fromLatin1(kFolder))->trigger();
        qint64 dark = 0;
        qint64 seen = 0;
        qint64 lastDark = 0;
        // Every 10 ms, as the player's eye would: through the shuffle, then
        // until every tile shows its picture (5 s at most).
        while (shuffle->isActive() || (darkTiles(window) > 0 && clock.elapsed() < 6000)) {
            const int now = darkTiles(window);
            if (shuffle->isActive()) {
                dark += now;
                seen += kTiles;
            }
            if (now > 0)
                lastDark = clock.elapsed();
            QTest::qWait(10);
        }
        const double share = seen > 0 ? 100.0 * static_cast<double>(dark) / seen : 0;
        darkShares.push_back(share);
        allShown.push_back(static_cast<double>(lastDark));
        std::printf("%5d  %20.1f %%  %9lld ms\n", round, share, static_cast<long long>(lastDark));
    }
    std::printf(
        "\nmedian: %.1f %% of the tile time dark during the shuffle, all shown at %.0f ms\n",
        median(darkShares), median(allShown));
    window.close();
    return 0;
}
