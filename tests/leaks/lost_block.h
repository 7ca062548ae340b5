// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Blocks lost on purpose, for the probes that LeakSanitizer must catch.

#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace leakprobe
{

// Where the blocks' first bytes go, so that no allocation is left unused.
inline volatile int g_seen = 0;

// Loses a block of 48 bytes allocated in the probe's own code.
[[gnu::noinline]] inline int loseOwnBlock()
{
    char *block = static_cast<char *>(std::malloc(48));
    if (!block)
        return 0;
    std::memset(block, 0x33, 48);
    return block[0];
}

// Overwrites the stack below the caller, so that no copy of a lost block's
// address is left where LeakSanitizer looks for pointers.
[[gnu::noinline]] inline void clearStack()
{
    volatile char scratch[8192];
    for (std::size_t i = 0; i < sizeof scratch; ++i)
        scratch[i] = 0;
}

} // namespace leakprobe
