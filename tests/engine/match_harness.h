// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/computer_player.h"
#include "engine/dispatch.h"
#include "engine/turn_order.h"
#include "game_harness.h"

#include <string>
#include <vector>

// A game of several players on the fakes: the turn order and the computer
// opponent wired as the window wires them, with the computer's pacing timer on
// the virtual clock.
namespace velturine::fakes
{

/// Writes down the turns and pairs of a game of several players, and when
/// each tile was turned up: "turn 1", "pair 0 3 7", "up 5 @1600".
class MatchLog : public GameEvents
{
  public:
    explicit MatchLog(const VirtualClock &clock) : m_clock(clock) {}
    void turnChanged(int player) override { lines.push_back("turn " + std::to_string(player)); }
    void pairFound(int player, int first, int second) override
    {
        lines.push_back("pair " + std::to_string(player) + " " + std::to_string(first) + " " +
                        std::to_string(second));
    }
    void tileTurned(int tile, bool faceUp) override
    {
        if (faceUp)
            ups.push_back({tile, m_clock.now()});
    }
    struct Up {
        int tile = 0;
        std::int64_t time = 0;
        friend bool operator==(const Up &, const Up &) = default;
    };
    std::vector<std::string> lines;
    std::vector<Up> ups;

  private:
    const VirtualClock &m_clock;
};

struct MatchHarness : GameHarness {
    explicit MatchHarness(std::uint32_t seed = 1, BoardSize size = kClassicBoard)
        : GameHarness(seed, size)
    {
        paceTimer.setHandler([this] { dispatch(dialogs, [this] { computer.paceTick(); }); });
        game.events().subscribe(log);
    }
    ~MatchHarness() { game.events().leave(log); }

    TurnOrder turns{game};
    FakeTimer paceTimer{clock, "pace", 600, dialogs};
    ComputerPlayer computer{game, turns, paceTimer};
    MatchLog log{clock};

    /// Tiles still face down, in order.
    std::vector<int> faceDown() const
    {
        std::vector<int> tiles;
        for (int t = 1; t <= game.size().tiles(); ++t)
            if (state(t) == TileState::FaceDown)
                tiles.push_back(t);
        return tiles;
    }
    /// Turns two tiles of different pairs and lets the judge run; false when
    /// every tile left is of one pair.
    bool miss()
    {
        const std::vector<int> down = faceDown();
        for (const int a : down)
            for (const int b : down)
                if (pairOf(a) != pairOf(b)) {
                    click(a);
                    click(b);
                    clock.advance(500);
                    return true;
                }
        return false;
    }
    /// Turns the pair of the lowest tile face down and lets the judge run.
    void pair()
    {
        const int p = pairOf(faceDown().front());
        const auto [a, b] = tilesOfPair(p);
        click(a);
        click(b);
        clock.advance(500);
    }
};

/// Scripts the ten deals of the next shuffle so that its last leaves pair
/// value `pairs[t - 1]` on tile t (each value on two tiles), on the classic
/// board with the game's own pictures; later numbers come from the seed.
inline void scriptLayout(ScriptedRandom &random, const std::vector<int> &pairs)
{
    std::vector<int> order(pairs.size());
    std::vector<int> placed(pairs.size() / 2 + 1, 0);
    for (std::size_t t = 0; t < pairs.size(); ++t) {
        const int p = pairs[t];
        order[t] = 2 * p - 1 + placed[static_cast<std::size_t>(p)]++;
    }
    for (int deal = 0; deal < 10; ++deal) {
        // Pictures that never repeat a position's previous one.
        for (int i = 0; i < 7; ++i)
            random.script({11 + 7 * (deal % 2) + i});
        for (const int o : order)
            random.script({o});
    }
}

} // namespace velturine::fakes
