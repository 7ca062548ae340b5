// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/opponent_trial.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace velturine
{
namespace
{

// The levels keep their measured ranges: against a player of perfect memory
// on the classic board the computer takes its share of the pairs, and against
// one who remembers nothing it wins most games. Seeded: the same run always.
struct LevelCase {
    const char *name;
    OpponentLevel level;
    double fewest;
    double most;
    friend void PrintTo(const LevelCase &c, std::ostream *out) { *out << c.name; }
};

class OpponentLevels : public testing::TestWithParam<LevelCase>
{
};

TEST_P(OpponentLevels, keepTheirShareOfThePairs)
{
    const LevelCase &c = GetParam();
    const TrialOutcome perfect = playTrial(Recall::of(c.level), Recall::perfect(), 5000, 35);
    EXPECT_EQ(perfect.games, 5000);
    EXPECT_EQ(perfect.allPairs, 5000 * 6);
    EXPECT_EQ(perfect.wins + perfect.draws + perfect.losses, 5000);
    EXPECT_GE(perfect.pairShare(), c.fewest);
    EXPECT_LE(perfect.pairShare(), c.most);
    const TrialOutcome none = playTrial(Recall::of(c.level), Recall::none(), 5000, 36);
    EXPECT_GT(none.winShare(), 0.5);
}

INSTANTIATE_TEST_SUITE_P(Levels, OpponentLevels,
                         testing::Values(LevelCase{"Easy", OpponentLevel::Easy, 0.15, 0.25},
                                         LevelCase{"Medium", OpponentLevel::Medium, 0.30, 0.40},
                                         LevelCase{"Hard", OpponentLevel::Hard, 0.45, 0.55}),
                         [](const testing::TestParamInfo<LevelCase> &param) {
                             return std::string(param.param.name);
                         });

TEST(OpponentMemory, recallsWhatItSawWithAChanceThatFallsWithTheTurns)
{
    const Recall easy = Recall::of(OpponentLevel::Easy);
    EXPECT_DOUBLE_EQ(easy.chance(0), 1.0);
    EXPECT_LT(easy.chance(3), easy.chance(1));
    EXPECT_LT(easy.chance(3), Recall::of(OpponentLevel::Medium).chance(3));
    EXPECT_DOUBLE_EQ(Recall::of(OpponentLevel::Hard).chance(100), 1.0);
}

} // namespace
} // namespace velturine
