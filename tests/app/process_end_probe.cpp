// SPDX-License-Identifier: GPL-3.0-or-later
// Ends as the game ends, after writing a line to stdout and, when asked, losing
// a block: `process_end_probe STATUS [lose]`.
#include "process/process_end.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{

// A library's teardown at exit, which the program's end leaves out.
struct Teardown {
    ~Teardown() { std::fputs("teardown\n", stdout); }
} g_teardown;

volatile int g_seen = 0;

[[gnu::noinline]] int loseBlock()
{
    char *block = static_cast<char *>(std::malloc(48));
    if (!block)
        return 0;
    std::memset(block, 0x33, 48);
    return block[0];
}

// Overwrites the stack below the caller, so that no copy of the lost block's
// address is left where LeakSanitizer looks for pointers.
[[gnu::noinline]] void clearStack()
{
    volatile char scratch[8192];
    for (std::size_t i = 0; i < sizeof scratch; ++i)
        scratch[i] = 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2)
        return 2;
    if (argc > 2 && std::strcmp(argv[2], "lose") == 0)
        g_seen = g_seen + loseBlock();
    clearStack();
    // Kept in stdio's buffer: stdout is a pipe.
    std::fputs("saved\n", stdout);
    velturine::endProcess(std::atoi(argv[1]));
}
