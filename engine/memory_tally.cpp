// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory_tally.h"

#include "game.h"

namespace velturine
{

// Gives the slip count both tiles with their pair values; the judge's verdict goes unused.
void MemoryTally::turnJudged(int first, int second, bool /*pair*/)
{
    m_count.turn(first, m_game.tile(first).pair, second, m_game.tile(second).pair);
}

} // namespace velturine
