// SPDX-License-Identifier: GPL-3.0-or-later
// The computer opponent's levels measured: each level plays a run of games on
// the classic board against a player of perfect memory and against one who
// remembers nothing, and the figures are printed as a table (see README.md).
// A plain program, not a timed one: it measures play, not speed.
#include "engine/opponent_trial.h"

#include <cstdio>
#include <cstdlib>

using velturine::OpponentLevel;
using velturine::Recall;

int main(int argc, char **argv)
{
    const int games = argc > 1 ? std::atoi(argv[1]) : 10000;
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 2027;
    struct Level {
        const char *name;
        OpponentLevel level;
    };
    const Level levels[] = {{"Easy", OpponentLevel::Easy},
                            {"Medium", OpponentLevel::Medium},
                            {"Hard", OpponentLevel::Hard}};
    std::printf("%d games per level and opponent, seed %u, classic board\n\n", games, seed);
    std::printf("| level | pairs vs perfect memory | won / drawn / lost | wins vs no memory | "
                "pairs vs no memory |\n|---|---|---|---|---|\n");
    for (const Level &level : levels) {
        const auto perfect =
            velturine::playTrial(Recall::of(level.level), Recall::perfect(), games, seed);
        const auto none =
            velturine::playTrial(Recall::of(level.level), Recall::none(), games, seed + 1);
        std::printf("| %s | %.1f %% | %.1f / %.1f / %.1f %% | %.1f %% | %.1f %% |\n", level.name,
                    100.0 * perfect.pairShare(), 100.0 * perfect.wins / perfect.games,
                    100.0 * perfect.draws / perfect.games, 100.0 * perfect.losses / perfect.games,
                    100.0 * none.winShare(), 100.0 * none.pairShare());
    }
    return 0;
}
