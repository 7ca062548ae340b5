// SPDX-License-Identifier: GPL-3.0-or-later
// Loses blocks for LeakSanitizer to find: "driver" has the stand-in of Mesa's
// EGL driver lose its block, "own" loses one in this program's own code.
// Exits with 0 unless LeakSanitizer reports a leak at the end.
#include "lost_block.h"

#include <cstdio>
#include <cstring>

extern "C" int driverLoseBlock();

int main(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "driver") == 0) {
            leakprobe::g_seen = leakprobe::g_seen + driverLoseBlock();
        } else if (std::strcmp(argv[i], "own") == 0) {
            leakprobe::g_seen = leakprobe::g_seen + leakprobe::loseOwnBlock();
        } else {
            std::fprintf(stderr, "usage: %s [driver] [own]\n", argv[0]);
            return 2;
        }
    }
    leakprobe::clearStack();
    return 0;
}
