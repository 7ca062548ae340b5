// SPDX-License-Identifier: GPL-3.0-or-later
// One deal must finish well inside the 100 ms between the deals of a shuffle.
#include "engine/game.h"
#include "fake_board.h"
#include "fake_timer.h"
#include "scripted_dialogs.h"
#include "seeded_random.h"
#include "virtual_clock.h"

#include <benchmark/benchmark.h>

namespace
{

using namespace velturine;
using namespace velturine::fakes;

void BM_Deal(benchmark::State &state)
{
    VirtualClock clock;
    ScriptedDialogs dialogs;
    FakeBoard board;
    SeededRandom random(7);
    FakeTimer judge(clock, "judge", 500, dialogs);
    FakeTimer gameClock(clock, "clock", 1000, dialogs);
    FakeTimer blink(clock, "blink", 250, dialogs);
    FakeTimer shuffle(clock, "shuffle", 100, dialogs);
    Game game(board, Timers{judge, gameClock, blink, shuffle}, dialogs, random);
    game.reset();

    int deals = 0;
    for (auto _ : state) {
        game.deal();
        benchmark::DoNotOptimize(game.drawnPictures().data());
        // The fake tiles log every picture; keep that log from growing.
        if (++deals % 4096 == 0)
            for (int t = 1; t <= game.size().tiles(); ++t)
                board.tile(t).clearPictureHistory();
    }
    // Share of the 100 ms shuffle tick one deal takes (items/s = deals/s).
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Deal);

} // namespace

BENCHMARK_MAIN();
