// SPDX-License-Identifier: GPL-3.0-or-later
// Ends as the game ends, after writing a line to stdout and, when asked, losing
// a block: `process_end_probe STATUS [lose]`.
#include "process/process_end.h"
#include "tests/leaks/lost_block.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{

// A library's teardown at exit, which the program's end leaves out.
struct Teardown {
    ~Teardown() { std::fputs("teardown\n", stdout); }
} g_teardown;

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2)
        return 2;
    if (argc > 2 && std::strcmp(argv[2], "lose") == 0)
        leakprobe::g_seen = leakprobe::g_seen + leakprobe::loseOwnBlock();
    leakprobe::clearStack();
    // Kept in stdio's buffer: stdout is a pipe.
    std::fputs("saved\n", stdout);
    velturine::endProcess(std::atoi(argv[1]));
}
