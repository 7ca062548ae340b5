// SPDX-License-Identifier: GPL-3.0-or-later
#include "opponent_trial.h"

#include "ports.h"

#include <array>
#include <vector>

namespace velturine
{

namespace
{

/// A small generator of the trial's own (xorshift64*), the same everywhere.
class TrialRandom : public Random
{
  public:
    // The 32-bit seed changes only the low half of the constant, so the high half stays non-zero.
    // The state thus never starts at zero, a value the shifts could never leave.
    explicit TrialRandom(std::uint32_t seed) : m_state(0x9E3779B97F4A7C15ULL ^ seed) {}

    // Needs `n` of at least 1, since it divides by it.
    int random(int n) override
    {
        m_state ^= m_state >> 12;
        m_state ^= m_state << 25;
        m_state ^= m_state >> 27;
        const std::uint64_t value = m_state * 0x2545F4914F6CDD1DULL;
        // Dropping 33 bits leaves 31, so the value fits an int and is never negative.
        return static_cast<int>((value >> 33) % static_cast<std::uint64_t>(n));
    }
    // Does nothing: the run must depend on `seed` alone.
    void reseed() override {}

  private:
    std::uint64_t m_state;
};

} // namespace

TrialOutcome playTrial(Recall computer, Recall other, int games, std::uint32_t seed,
                       BoardSize board)
{
    TrialRandom random(seed);
    TrialOutcome outcome;
    const int tiles = board.tiles();
    std::vector<int> layout(static_cast<std::size_t>(tiles));
    for (int game = 0; game < games; ++game) {
        // Tiles at indexes 0 and 1 get value 1, those at 2 and 3 get 2, and so on.
        for (int t = 0; t < tiles; ++t)
            layout[static_cast<std::size_t>(t)] = t / 2 + 1;
        // A Fisher-Yates shuffle from the end: the bound `t + 1` lets a tile stay where it is.
        for (int t = tiles - 1; t > 0; --t)
            std::swap(layout[static_cast<std::size_t>(t)],
                      layout[static_cast<std::size_t>(random.random(t + 1))]);
        const auto pairOf = [&](int tile) { return layout[static_cast<std::size_t>(tile - 1)]; };

        // New memories for each game, so nothing recalled carries over to another layout. Index 0
        // is the computer throughout, whoever begins.
        std::array<OpponentMemory, 2> players{OpponentMemory(computer, tiles),
                                              OpponentMemory(other, tiles)};
        std::array<int, 2> pairs{0, 0};
        int turn = game % 2;
        while (pairs[0] + pairs[1] < board.pairs()) {
            OpponentMemory &player = players[static_cast<std::size_t>(turn)];
            const int first = player.chooseFirst(random);
            // Both players see each tile, whoever turned it. The first must be told before
            // chooseSecond, which looks for the partner of a value already seen.
            for (OpponentMemory &each : players)
                each.seen(first, pairOf(first));
            const int second = player.chooseSecond(random, first);
            for (OpponentMemory &each : players) {
                each.seen(second, pairOf(second));
                each.turnEnded();
            }
            // A pair leaves `turn` alone, so the same player goes on; both memories drop its
            // tiles, or they could be chosen again.
            if (pairOf(first) == pairOf(second)) {
                ++pairs[static_cast<std::size_t>(turn)];
                for (OpponentMemory &each : players) {
                    each.matched(first);
                    each.matched(second);
                }
            } else {
                turn = 1 - turn;
            }
        }
        ++outcome.games;
        outcome.computerPairs += pairs[0];
        outcome.allPairs += pairs[0] + pairs[1];
        if (pairs[0] > pairs[1])
            ++outcome.wins;
        else if (pairs[0] < pairs[1])
            ++outcome.losses;
        else
            ++outcome.draws;
    }
    return outcome;
}

} // namespace velturine
