// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game_harness.h"

#include <cstdint>

// Moves that many engine tests share: solving pairs and finishing a game at a
// chosen time.
namespace velturine::fakes
{

/// Turns both tiles of pair p and lets the evaluation run.
inline void solvePair(GameHarness &h, int p)
{
    const auto [a, b] = h.tilesOfPair(p);
    h.click(a);
    h.click(b);
    h.clock.advance(500);
}

/// Plays a freshly dealt game so that its last evaluation comes 250 ms after
/// the clock's tick for `seconds` (at least 5). The colour log is cleared just
/// before the last click, so afterwards it holds only what the last evaluation
/// did; the clock stands at the moment of that evaluation (or later, if a
/// dialog it opened advanced it).
inline void winAt(GameHarness &h, int seconds)
{
    const std::int64_t start = h.clock.now();
    for (int p = 1; p <= 5; ++p)
        solvePair(h, p);
    const auto [a, b] = h.tilesOfPair(6);
    h.click(a);
    h.clock.advance(start + seconds * 1000 - 250 - h.clock.now());
    h.board.clearColorLog();
    h.click(b);
    h.clock.advance(500);
}

} // namespace velturine::fakes
