// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_harness.h"

#include "engine/dispatch.h"

#include <stdexcept>
#include <string>

namespace velturine::fakes
{

GameHarness::GameHarness(std::uint32_t seed) : random(seed)
{
    Timer1.setHandler([this] { run([this] { game.Timer1Timer(); }); });
    clocky.setHandler([this] { run([this] { game.clockyTimer(); }); });
    wow.setHandler([this] { run([this] { game.wowTimer(); }); });
    newgametim.setHandler([this] { run([this] { game.newgametimTimer(); }); });
    dispatch(dialogs, [this] { game.FormCreate(); });
}

template <typename Handler> void GameHarness::run(Handler &&handler)
{
    dispatch(dialogs, std::forward<Handler>(handler));
    if (afterEachEvent)
        afterEachEvent();
}

void GameHarness::show()
{
    run([this] { game.FormShow(); });
}

void GameHarness::showAndDeal()
{
    show();
    clock.advance(1000);
}

bool GameHarness::click(int t)
{
    FakeTile &tile = board.tile(t);
    if (!tile.isEnabled() || dialogs.openCount() > 0)
        return false;
    run([this, &tile] { game.bitbtn01Click(tile); });
    return true;
}

void GameHarness::newGame()
{
    run([this] { game.newGameCommand(); });
}

void GameHarness::topRecord()
{
    run([this] { game.showrecord(); });
}

void GameHarness::close()
{
    run([this] { game.FormClose(); });
}

int GameHarness::pairOf(int t)
{
    const std::string hint = board.tile(t).hint();
    return hint.empty() ? 0 : std::stoi(hint);
}

std::array<int, 2> GameHarness::tilesOfPair(int p)
{
    std::array<int, 2> tiles{};
    int found = 0;
    for (int t = 1; t <= kTileCount; ++t) {
        if (pairOf(t) != p)
            continue;
        if (found == 2)
            throw std::logic_error("pair " + std::to_string(p) + " on more than two tiles");
        tiles[found++] = t;
    }
    if (found != 2)
        throw std::logic_error("pair " + std::to_string(p) + " not on two tiles");
    return tiles;
}

} // namespace velturine::fakes
