// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "player_choice.h"

#include <vector>

namespace velturine
{

class Random;

/// How likely a player is to recall a tile seen `age` turns ago (0: seen in
/// this turn): `first` × `fade` to the power of `age`, never more than 1.
struct Recall {
    double first = 1.0;
    double fade = 1.0;

    /// Perfect memory: every tile seen is recalled for ever.
    static constexpr Recall perfect() { return {1.0, 1.0}; }
    /// No memory at all: only the tile face up in this turn is known.
    static constexpr Recall none() { return {0.0, 0.0}; }
    /// The computer opponent's memory at `level`.
    static Recall of(OpponentLevel level);

    double chance(int age) const;
};

/// What a player has seen of the board and how it chooses its tiles. It is
/// told only what has been face up (tile and pair value, as the player saw
/// it) and which tiles have left play; it never learns the hidden layout. A
/// tile seen once is recalled at each choice with the chance its Recall gives
/// for the turns since it was last seen; Recall::perfect() never forgets.
/// Random choices come from the Random it is handed.
class OpponentMemory
{
  public:
    explicit OpponentMemory(Recall recall = Recall::perfect(), int tiles = 12);

    /// A new board of `tiles` tiles, all face down and unseen.
    void reset(int tiles);
    /// Tile `tile` (from 1) is face up showing pair value `pair`.
    void seen(int tile, int pair);
    /// Tile `tile` has left play with its pair.
    void matched(int tile);
    /// A turn of two tiles was judged: what was seen ages by one turn.
    void turnEnded();

    /// The first tile of a turn: one of a pair it recalls both tiles of,
    /// otherwise a tile it does not recall.
    int chooseFirst(Random &random) const;
    /// The second tile, with `first` face up: its partner where it recalls
    /// it, otherwise a tile it does not recall.
    int chooseSecond(Random &random, int first) const;

    /// Whether tile `tile` is still in play.
    bool inPlay(int tile) const;

  private:
    struct Seen {
        int pair = 0; // 0: never seen
        int turn = 0; // the turn it was last seen in
        bool inPlay = true;
    };
    // The tiles in play it recalls now, each with its chance drawn.
    std::vector<int> recalled(Random &random) const;
    int pick(Random &random, const std::vector<int> &from) const;

    Recall m_recall;
    std::vector<Seen> m_tiles;
    int m_turn = 0;
};

} // namespace velturine
