// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <set>

namespace velturine
{

/// How many turns a player with perfect memory takes on a board, playing as
/// well as can be: the mean over every deal, and how far a game strays from it.
struct TurnsExpected {
    double mean = 0;
    double deviation = 0;
};

/// The turns an optimal player who forgets nothing takes, on average, to clear
/// a board of `pairs` pairs (at least 1), found exactly by working back from
/// every state a game can be in: how many tiles were never seen, and how many
/// seen tiles wait for a partner not yet seen.
TurnsExpected perfectMemoryTurns(int pairs);

/// Counts the turns of a game that a player who forgot nothing would not have
/// played, from the turns as they were played. A turn is one slip, however
/// many of these it makes:
/// - it does not take a pair although both tiles of some pair had been seen;
/// - its first tile's partner had been seen, and its second tile is not it;
/// - its first tile had been seen before, while its partner was still unseen:
///   a look that tells nothing new.
/// Turning a seen tile second, after a new first tile whose partner is unseen,
/// is no slip: it is sometimes the best play.
class SlipCount
{
  public:
    /// One turn: tile `first` showing pair value `firstPair`, then `second`
    /// showing `secondPair`. A pair leaves the board.
    void turn(int first, int firstPair, int second, int secondPair);
    /// The slips so far.
    int slips() const { return m_slips; }
    /// The turns so far.
    int turns() const { return m_turns; }

  private:
    bool seen(int tile) const { return m_seen.count(tile) != 0; }
    // The tile seen with pair value `pair` other than `tile`, or 0.
    int seenPartner(int tile, int pair) const;
    bool aSeenPairWaits() const;

    // Every tile seen and still on the board, with its pair value.
    std::map<int, int> m_seen;
    int m_slips = 0;
    int m_turns = 0;
};

} // namespace velturine
