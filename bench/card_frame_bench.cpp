// SPDX-License-Identifier: GPL-3.0-or-later
// The modern look's animation frames on the Huge board, drawn as the window
// draws them, on Qt's offscreen platform: a frame of the deal (every card on
// its way), of a card turning over, and of a found pair's glow. A frame at
// 60 Hz is 16.7 ms; each of these must stay well inside it.
#include "engine/dispatch.h"
#include "engine/game.h"
#include "fake_timer.h"
#include "pictures/picture_set.h"
#include "scripted_dialogs.h"
#include "seeded_random.h"
#include "tests/pictures/picture_files.h"
#include "virtual_clock.h"
#include "window/animation_clock.h"
#include "window/board_view.h"
#include "window/card_animation.h"
#include "window/tile_image.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace
{

using namespace velturine;

// Animation time the benchmark sets by hand.
class ManualClock : public AnimationClock
{
  public:
    std::int64_t now() const override { return time; }
    void setRunning(bool running) override { m_running = running; }
    bool running() const override { return m_running; }
    void tick() { frame(); }
    std::int64_t time = 0;

  private:
    bool m_running = false;
};

// The Huge board in the modern look, with a game dealt on fake timers.
struct HugeBoard {
    HugeBoard()
        : board(client, time, pictures, kBoard),
          game(board, Timers{judge, clockTimer, blink, shuffle}, dialogs, random, kBoard)
    {
        judge.setHandler([this] { dispatch(dialogs, [this] { game.judgeTick(); }); });
        clockTimer.setHandler([this] { dispatch(dialogs, [this] { game.clockTick(); }); });
        blink.setHandler([this] { dispatch(dialogs, [this] { game.blinkTick(); }); });
        shuffle.setHandler([this] { dispatch(dialogs, [this] { game.shuffleTick(); }); });
        game.events().subscribe(board);
        client.resize(8 + 136 * 5 + 115 + 8, 16 + 104 * 5 + 85 + 60);
        board.setModernLook(true, &frames);
        client.show();
        if (!QTest::qWaitForWindowExposed(&client))
            qFatal("the board was never shown");
        game.windowCreated();
        game.windowShown();
        clock.advance(1000);
    }
    // Draws the frame at animation time `at`, as the window would, and
    // returns how long it took in milliseconds.
    double drawAt(std::int64_t at, QWidget &what)
    {
        QElapsedTimer took;
        took.start();
        frames.time = at;
        frames.tick();
        what.repaint();
        return static_cast<double>(took.nsecsElapsed()) / 1e6;
    }

    static constexpr BoardSize kBoard{6, 6};
    fakes::VirtualClock clock;
    fakes::ScriptedDialogs dialogs;
    fakes::SeededRandom random{3};
    fakes::FakeTimer judge{clock, "judge", 500, dialogs};
    fakes::FakeTimer clockTimer{clock, "clock", 1000, dialogs};
    fakes::FakeTimer blink{clock, "blink", 250, dialogs};
    fakes::FakeTimer shuffle{clock, "shuffle", 100, dialogs};
    ManualClock frames;
    QWidget client;
    QLabel time{&client};
    std::shared_ptr<const PictureSet> pictures = std::make_shared<const PictureSet>(
        PictureSet::openShipped(picturefiles::ownSet(), PictureSet::kOwnCount));
    BoardView board;
    Game game;
};

std::unique_ptr<HugeBoard> g_board;

// Every frame of the deal in turn, the whole board drawn each time.
void BM_DealFrame(benchmark::State &state)
{
    HugeBoard &b = *g_board;
    constexpr int kLength = CardAnimation::kGatherMs + CardAnimation::kDealMs;
    std::int64_t start = b.frames.time;
    std::int64_t at = kLength + 1;
    double slowest = 0;
    for (auto _ : state) {
        // The deal starts again once its last frame is drawn.
        if (at > kLength) {
            state.PauseTiming();
            start = b.frames.time;
            dispatch(b.dialogs, [&] { b.game.newGameChosen(); });
            b.clock.advance(1000);
            state.ResumeTiming();
            at = 0;
        }
        slowest = std::max(slowest, b.drawAt(start + at, b.client));
        at += 16;
    }
    state.counters["slowest_ms"] = slowest;
}
BENCHMARK(BM_DealFrame)->Unit(benchmark::kMicrosecond);

// One card turning over: the frames of its turn, the tile drawn each time.
void BM_TurnFrame(benchmark::State &state)
{
    HugeBoard &b = *g_board;
    b.drawAt(b.frames.time + 2000, b.client);
    TileImage &tile = b.board.tileImage(1);
    std::int64_t start = b.frames.time;
    std::int64_t at = CardAnimation::kTurnMs + 1;
    double slowest = 0;
    for (auto _ : state) {
        if (at > CardAnimation::kTurnMs) {
            start = b.frames.time;
            dispatch(b.dialogs, [&] { b.game.tileClicked(1); });
            at = 0;
        }
        slowest = std::max(slowest, b.drawAt(start + at, tile));
        at += 16;
    }
    state.counters["slowest_ms"] = slowest;
}
BENCHMARK(BM_TurnFrame)->Unit(benchmark::kMicrosecond);

// A found pair's glow and setting aside, both its cards drawn each frame.
void BM_GlowFrame(benchmark::State &state)
{
    HugeBoard &b = *g_board;
    constexpr int kLength = CardAnimation::kGlowMs + CardAnimation::kAsideMs;
    TileImage &first = b.board.tileImage(1);
    TileImage &second = b.board.tileImage(2);
    std::int64_t start = b.frames.time;
    std::int64_t at = kLength + 1;
    double slowest = 0;
    for (auto _ : state) {
        if (at > kLength) {
            start = b.frames.time;
            for (const bool inPlay : {true, false}) {
                b.board.setInPlay(1, inPlay);
                b.board.setInPlay(2, inPlay);
            }
            at = 0;
        }
        QElapsedTimer took;
        took.start();
        b.drawAt(start + at, first);
        second.repaint();
        slowest = std::max(slowest, static_cast<double>(took.nsecsElapsed()) / 1e6);
        at += 16;
    }
    state.counters["slowest_ms"] = slowest;
}
BENCHMARK(BM_GlowFrame)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    g_board = std::make_unique<HugeBoard>();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_board.reset();
    return 0;
}
