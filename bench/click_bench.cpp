// SPDX-License-Identifier: GPL-3.0-or-later
// One click on a tile through the real window, on Qt's offscreen platform:
// from the mouse release to the tile drawn with its new picture.
#include "tests/pictures/picture_files.h"
#include "window/main_window.h"
#include "window/tile_image.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <memory>

namespace
{

std::unique_ptr<velturine::MainWindow> g_window;

void BM_ClickToRepaint(benchmark::State &state)
{
    auto *tile = g_window->findChild<velturine::TileImage *>(QStringLiteral("bitbtn01"));
    const QPoint at = tile->mapTo(g_window.get(), tile->rect().center());
    QWindow *handle = g_window->windowHandle();
    // Each click turns the tile: face up, then back down, and so on. The
    // repaint is synchronous, so the click is done when the call returns.
    for (auto _ : state)
        QTest::mouseClick(handle, Qt::LeftButton, {}, at);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ClickToRepaint)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    g_window = std::make_unique<velturine::MainWindow>(picturefiles::ownSet());
    g_window->show();
    if (!QTest::qWaitForWindowExposed(g_window.get()))
        return 1;
    // Let the shuffle deal the board before measuring.
    auto *shuffle = g_window->findChild<QTimer *>(QStringLiteral("newgametim"));
    while (shuffle->isActive())
        QTest::qWait(50);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_window.reset();
    return 0;
}
