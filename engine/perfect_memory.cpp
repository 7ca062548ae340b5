// SPDX-License-Identifier: GPL-3.0-or-later
#include "perfect_memory.h"

#include "common/errors.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace velturine
{

namespace
{

// The expected turns still to play, and their expected square, from one state.
struct Moments {
    double mean = 0;
    double square = 0;
};

// T = cost + T', T' from `next`: what each outcome adds, weighted by `p`.
void add(Moments &to, double p, double cost, const Moments &next)
{
    to.mean += p * (cost + next.mean);
    to.square += p * (cost * cost + 2 * cost * next.mean + next.square);
}

// Working back over the states (unseen, known): `unseen` tiles never seen, of
// which `known` are the partners of as many seen tiles; the other unseen tiles
// form whole pairs. A pair whose tiles have both been seen is taken at once,
// in a turn of its own. The best play from each state is the one of least mean.
class Solver
{
  public:
    explicit Solver(int pairs)
        : m_tiles(2 * pairs), m_moments(static_cast<std::size_t>((m_tiles + 1) * (m_tiles + 1)))
    {
        for (int unseen = 1; unseen <= m_tiles; ++unseen)
            for (int known = unseen % 2; known <= std::min(unseen, m_tiles - unseen); known += 2)
                slot(unseen, known) = best(unseen, known);
    }
    const Moments &at(int unseen, int known) const
    {
        return m_moments[static_cast<std::size_t>(unseen * (m_tiles + 1) + known)];
    }

  private:
    Moments &slot(int unseen, int known)
    {
        return m_moments[static_cast<std::size_t>(unseen * (m_tiles + 1) + known)];
    }

    Moments best(int u, int k) const
    {
        // First an unseen tile. One of the known tiles' partners: taken with it.
        Moments unseenFirst;
        const double partner = static_cast<double>(k) / u;
        if (k > 0)
            add(unseenFirst, partner, 1, at(u - 1, k - 1));
        if (u - k >= 2) {
            // A new tile: the second is another unseen tile, or a seen one.
            Moments another;
            const double rest = u - 1;
            add(another, 1 / rest, 1, at(u - 2, k));
            if (k > 0)
                // The partner of a seen tile: that pair is taken next turn.
                add(another, k / rest, 2, at(u - 2, k));
            if (u - 2 - k > 0)
                add(another, (u - 2 - k) / rest, 1, at(u - 2, k + 2));
            Moments best = another;
            if (k > 0) {
                Moments seenSecond;
                add(seenSecond, 1, 1, at(u - 1, k + 1));
                if (seenSecond.mean < another.mean)
                    best = seenSecond;
            }
            add(unseenFirst, 1 - partner, 0, best);
        }
        if (k == 0)
            return unseenFirst;
        // First a seen tile, then an unseen one: its partner, another seen
        // tile's partner (taken next turn), or a new tile.
        Moments seenFirst;
        add(seenFirst, 1.0 / u, 1, at(u - 1, k - 1));
        if (k > 1)
            add(seenFirst, (k - 1.0) / u, 2, at(u - 1, k - 1));
        if (u - k > 0)
            add(seenFirst, static_cast<double>(u - k) / u, 1, at(u - 1, k + 1));
        return seenFirst.mean < unseenFirst.mean ? seenFirst : unseenFirst;
    }

    int m_tiles;
    std::vector<Moments> m_moments;
};

} // namespace

TurnsExpected perfectMemoryTurns(int pairs)
{
    if (pairs < 1)
        throw Error("A board of " + std::to_string(pairs) + " pairs cannot be played");
    const Moments start = Solver(pairs).at(2 * pairs, 0);
    return {start.mean, std::sqrt(std::max(0.0, start.square - start.mean * start.mean))};
}

int SlipCount::seenPartner(int tile, int pair) const
{
    for (const auto &[other, value] : m_seen)
        if (other != tile && value == pair)
            return other;
    return 0;
}

bool SlipCount::aSeenPairWaits() const
{
    std::set<int> values;
    for (const auto &[tile, value] : m_seen)
        if (!values.insert(value).second)
            return true;
    return false;
}

void SlipCount::turn(int first, int firstPair, int second, int secondPair)
{
    ++m_turns;
    const bool pairTaken = firstPair == secondPair;
    const int knownPartner = seenPartner(first, firstPair);
    const bool slip = (aSeenPairWaits() && !pairTaken) ||
                      (knownPartner != 0 && second != knownPartner) ||
                      (seen(first) && knownPartner == 0);
    if (slip)
        ++m_slips;
    if (pairTaken) {
        m_seen.erase(first);
        m_seen.erase(second);
    } else {
        m_seen[first] = firstPair;
        m_seen[second] = secondPair;
    }
}

} // namespace velturine
