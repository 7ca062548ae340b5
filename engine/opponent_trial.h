// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board_size.h"
#include "opponent_memory.h"

#include <cstdint>

namespace velturine
{

/// What a run of games between the computer and another player came to.
struct TrialOutcome {
    int games = 0;
    int wins = 0;   ///< games the computer won
    int draws = 0;  ///< games of equal pairs
    int losses = 0; ///< games the other player won
    long computerPairs = 0;
    long allPairs = 0;

    /// The computer's share of all the pairs found.
    double pairShare() const
    {
        return allPairs == 0 ? 0.0 : static_cast<double>(computerPairs) / allPairs;
    }
    double winShare() const { return games == 0 ? 0.0 : static_cast<double>(wins) / games; }
};

/// Plays `games` games on `board` between a player of memory `computer` and
/// one of memory `other`, by the rules of the game at one screen (a pair
/// keeps the turn, a miss passes it; who begins alternates from game to game,
/// the computer first), both choosing as OpponentMemory chooses, with random
/// numbers of a generator seeded with `seed`: the same run on every machine.
/// No clock and no board are involved; this is how the levels are measured.
TrialOutcome playTrial(Recall computer, Recall other, int games, std::uint32_t seed,
                       BoardSize board = kClassicBoard);

} // namespace velturine
