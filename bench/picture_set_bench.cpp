// SPDX-License-Identifier: GPL-3.0-or-later
// From choosing a player's folder of sixty 12-megapixel camera photographs in
// the Pictures menu to each of the ten deals of the shuffle that follows, on
// the real window. Every deal should land on its 100 ms tick; the figure to
// watch is how late each one is. Not a timed test: run it by hand, in a
// Release tree, on a quiet machine.
#include "photographs.h"
#include "tests/pictures/picture_files.h"
#include "window/main_window.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{

constexpr int kPhotos = 60;
constexpr int kWidth = 4000;
constexpr int kHeight = 3000;
constexpr int kDeals = 10;
constexpr char kFolder[] = "Camera";

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", data.filePath(QStringLiteral("config")).toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    QApplication app(argc, argv);

    const QString folder =
        data.filePath(QStringLiteral("velturine/pictures/") + QLatin1String(kFolder));
    QElapsedTimer setup;
    setup.start();
    benchphotos::write(folder, kPhotos, kWidth, kHeight);
    qint64 bytes = 0;
    for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files))
        bytes += file.size();
    std::printf("%d photographs of %dx%d written in %.1f s, %.1f MB on average\n", kPhotos, kWidth,
                kHeight, static_cast<double>(setup.elapsed()) / 1000.0,
                static_cast<double>(bytes) / kPhotos / 1e6);

    velturine::MainWindow window(picturefiles::ownSet());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        qFatal("the window never showed");
    auto *shuffle = window.findChild<QTimer *>(QStringLiteral("newgametim"));
    while (shuffle->isActive())
        QTest::qWait(50);

    QElapsedTimer clock;
    std::vector<qint64> dealt;
    // Connected after the window's own handler, so this runs when the deal is done.
    QObject::connect(shuffle, &QTimer::timeout, [&] { dealt.push_back(clock.nsecsElapsed()); });

    std::printf("\nround  choose  deal:  1     2     3     4     5     6     7     8     9    10  "
                "(ms after choosing; lateness in brackets)\n");
    std::vector<double> worstLateness;
    for (int round = 1; round <= rounds; ++round) {
        // Back to the game's own set, so every round opens the folder afresh.
        benchphotos::menuAction(window, QStringLiteral("Photos"))->trigger();
        QTest::qWait(1500);
        dealt.clear();
        clock.start();
        benchphotos::menuAction(window, QString::fromLatin1(kFolder))->trigger();
        const double chosen = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        QTest::qWait(100 * kDeals + 500);
        std::printf("%5d  %6.1f  ", round, chosen);
        double worst = 0;
        for (std::size_t k = 0; k < dealt.size(); ++k) {
            const double at = static_cast<double>(dealt[k]) / 1e6;
            const double late = at - 100.0 * static_cast<double>(k + 1);
            worst = std::max(worst, late);
            std::printf("%5.0f(%+.0f) ", at, late);
        }
        std::printf("\n");
        if (dealt.size() != kDeals)
            std::printf("       %zu deals seen, not %d\n", dealt.size(), kDeals);
        worstLateness.push_back(worst);
    }
    std::printf("\nworst lateness per round:");
    for (const double late : worstLateness)
        std::printf(" %.1f ms", late);
    std::printf("\n");
    window.close();
    return 0;
}
