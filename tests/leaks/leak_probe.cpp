// SPDX-License-Identifier: GPL-3.0-or-later
// Loses blocks for LeakSanitizer to find: "driver" has the stand-in of Mesa's
// EGL driver lose its block, "own" loses one in this program's own code.
// Exits with 0 unless LeakSanitizer reports a leak at the end.
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" int driverLoseBlock();

namespace
{

// Where the blocks' first bytes go, so that no allocation is left unused.
volatile int g_seen = 0;

[[gnu::noinline]] int loseOwnBlock()
{
    char *block = static_cast<char *>(std::malloc(48));
    if (!block)
        return 0;
    std::memset(block, 0x33, 48);
    return block[0];
}

// Overwrites the stack below the caller, so that no copy of a lost block's
// address is left where LeakSanitizer looks for pointers.
[[gnu::noinline]] void clearStack()
{
    volatile char scratch[8192];
    for (std::size_t i = 0; i < sizeof scratch; ++i)
        scratch[i] = 0;
}

} // namespace

int main(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "driver") == 0) {
            g_seen = g_seen + driverLoseBlock();
        } else if (std::strcmp(argv[i], "own") == 0) {
            g_seen = g_seen + loseOwnBlock();
        } else {
            std::fprintf(stderr, "usage: %s [driver] [own]\n", argv[0]);
            return 2;
        }
    }
    clearStack();
    return 0;
}
