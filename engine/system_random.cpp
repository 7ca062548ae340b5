// SPDX-License-Identifier: GPL-3.0-or-later
#include "system_random.h"

#include <chrono>

namespace velturine
{

int SystemRandom::random(int n)
{
    if (n <= 1)
        return 0;
    std::uniform_int_distribution<int> distribution(0, n - 1);
    return distribution(m_engine);
}

void SystemRandom::reseed()
{
    // Nanoseconds of the wall clock: two games started in the same second still differ.
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    m_engine.seed(static_cast<std::mt19937::result_type>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

} // namespace velturine
