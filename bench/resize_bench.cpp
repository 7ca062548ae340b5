// SPDX-License-Identifier: GPL-3.0-or-later
// The window resized as a player drags its corner, on Qt's offscreen
// platform: each step lays the board out again for the new size and paints
// the whole window, and the time of each frame is measured. With "memory",
// instead, the Huge board in full screen on the screen given (4K with
// tests/screens/4k.json): the memory the window holds there, once its
// pictures are decoded for it, against its opening size.
#include "tests/pictures/picture_files.h"
#include "window/board_view.h"
#include "window/main_window.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace
{

// The resident memory of this process, in KiB.
long residentKib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    return -1;
}

void waitForShuffle(velturine::MainWindow &window)
{
    auto *shuffle = window.findChild<QTimer *>(QStringLiteral("newgametim"));
    while (shuffle->isActive())
        QTest::qWait(20);
}

// Drags the window's corner from its opening size to `scale` times it and
// back in steps of `step` pixels across; prints the frames' times.
void drag(velturine::MainWindow &window, const char *boardName, const char *what, double scale,
          int step)
{
    window.findChild<QAction *>(QString::fromLatin1(boardName))->trigger();
    waitForShuffle(window);
    QTest::qWait(400);
    const QSize start = window.size();
    const QSize end(static_cast<int>(start.width() * scale),
                    static_cast<int>(start.height() * scale));
    std::vector<double> frames;
    QElapsedTimer timer;
    const int steps = (end.width() - start.width()) / step;
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i <= steps; ++i) {
            const int at = round == 0 ? i : steps - i;
            const QSize size(start.width() + at * step,
                             start.height() + (end.height() - start.height()) * at / steps);
            timer.start();
            window.resize(size);
            QCoreApplication::sendPostedEvents();
            window.repaint();
            frames.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        }
    std::sort(frames.begin(), frames.end());
    const auto at = [&frames](double share) {
        return frames[std::min(frames.size() - 1, static_cast<std::size_t>(share * frames.size()))];
    };
    std::printf("%-8s drag %dx%d -> %dx%d, %zu frames: median %.2f ms, 90%% %.2f ms, "
                "max %.2f ms\n",
                what, start.width(), start.height(), end.width(), end.height(), frames.size(),
                at(0.5), at(0.9), frames.back());
    window.resize(start);
    QTest::qWait(400);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    auto window = std::make_unique<velturine::MainWindow>(picturefiles::ownSet());
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return 1;
    waitForShuffle(*window);
    const QSize screen = window->screen()->availableGeometry().size();
    std::printf("screen %dx%d\n", screen.width(), screen.height());

    // Measured in a run of its own, the memory is not that the drags left.
    const bool memoryOnly = argc > 1 && qstrcmp(argv[1], "memory") == 0;
    if (!memoryOnly) {
        drag(*window, "BoardClassic1", "classic", 2.0, 3);
        drag(*window, "BoardHuge1", "Huge", 2.0, 3);
        window.reset();
        return 0;
    }

    // Huge at its opening size, then in full screen with its pictures
    // decoded for the full screen's tiles.
    window->findChild<QAction *>(QStringLiteral("BoardHuge1"))->trigger();
    waitForShuffle(*window);
    QTest::qWait(1000);
    const long opening = residentKib();
    window->findChild<QAction *>(QStringLiteral("FullScreen1"))->trigger();
    QTest::qWait(3000);
    // Every tile face up, the back and all eighteen faces held at the full
    // screen's size, as at the end of a game.
    auto *board = window->findChild<velturine::BoardView *>();
    for (int t = 1; t <= 36; ++t)
        board->showFace(t, 1 + 3 * ((t - 1) % 18));
    QTest::qWait(1500);
    const long full = residentKib();
    std::printf("Huge board: resident %ld KiB at the opening size, %ld KiB in full screen "
                "%dx%d (+%.1f MiB)\n",
                opening, full, window->width(), window->height(), (full - opening) / 1024.0);
    window.reset();
    return 0;
}
