// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_harness.h"

#include "engine/dispatch.h"

#include <stdexcept>
#include <string>

namespace velturine::fakes
{

// Drives a game through fake parts as a window would, with timer ticks, clicks and menu choices
// all passing through one dispatching helper that then calls the test's hook. The constructor
// connects the timers and the event log before it runs the creation handler, so events raised
// there are already logged. Time moves only when the virtual clock is advanced, so a deal needs
// that as well as showing the window.
GameHarness::GameHarness(std::uint32_t seed, BoardSize size)
    : board(size), random(seed),
      game(board, Timers{judgeTimer, clockTimer, blinkTimer, shuffleTimer}, dialogs, random, size)
{
    judgeTimer.setHandler([this] { run([this] { game.judgeTick(); }); });
    clockTimer.setHandler([this] { run([this] { game.clockTick(); }); });
    blinkTimer.setHandler([this] { run([this] { game.blinkTick(); }); });
    shuffleTimer.setHandler([this] { run([this] { game.shuffleTick(); }); });
    game.events().subscribe(events);
    dispatch(dialogs, [this] { game.windowCreated(); });
}

template <typename Handler> void GameHarness::run(Handler &&handler)
{
    dispatch(dialogs, std::forward<Handler>(handler));
    if (afterEachEvent)
        afterEachEvent();
}

void GameHarness::show()
{
    run([this] { game.windowShown(); });
}

void GameHarness::showAndDeal()
{
    show();
    clock.advance(1000);
}

bool GameHarness::click(int t)
{
    // The tile lookup comes first, so a number off the board throws even while a dialog is open.
    if (!board.tile(t).inPlay() || dialogs.openCount() > 0)
        return false;
    run([this, t] { game.tileClicked(t); });
    return true;
}

void GameHarness::newGame()
{
    run([this] { game.newGameChosen(); });
}

void GameHarness::topRecord()
{
    run([this] { game.showTopRecord(); });
}

void GameHarness::close()
{
    run([this] { game.windowClosing(); });
}

std::array<int, 2> GameHarness::tilesOfPair(int p) const
{
    std::array<int, 2> tiles{};
    int found = 0;
    for (int t = 1; t <= game.size().tiles(); ++t) {
        if (pairOf(t) != p)
            continue;
        // Checked before storing, because a third match would write past the two-element array.
        if (found == 2)
            throw std::logic_error("pair " + std::to_string(p) + " on more than two tiles");
        tiles[static_cast<std::size_t>(found++)] = t;
    }
    // Before the first deal every tile has pair value 0, so asking for pair 1 finds none and
    // throws here.
    if (found != 2)
        throw std::logic_error("pair " + std::to_string(p) + " not on two tiles");
    return tiles;
}

std::vector<TileState> GameHarness::states() const
{
    std::vector<TileState> result;
    for (int t = 1; t <= game.size().tiles(); ++t)
        result.push_back(state(t));
    return result;
}

} // namespace velturine::fakes
