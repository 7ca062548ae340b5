// SPDX-License-Identifier: GPL-3.0-or-later
#include "seeded_random.h"

namespace velturine::fakes
{

// Requests with n of 1 or less are counted but return 0 without advancing the engine.
int SeededRandom::random(int n)
{
    ++m_requests[n];
    if (n <= 1)
        return 0;
    std::uniform_int_distribution<int> distribution(0, n - 1);
    return distribution(m_engine);
}

void SeededRandom::reseed()
{
    ++m_reseeds;
    // From seed 5, successive reseeds use 6, 7, 8.
    m_engine.seed(m_seed + static_cast<std::uint32_t>(m_reseeds));
}

} // namespace velturine::fakes
