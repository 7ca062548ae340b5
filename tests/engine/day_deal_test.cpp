// SPDX-License-Identifier: GPL-3.0-or-later
// The deal of a day: the same for a code on every machine, another for another code.
#include "engine/day_deal.h"
#include "game_steps.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace velturine;
using namespace velturine::fakes;

namespace
{

struct CodeCase {
    const char *text;
    std::optional<std::string> code; // as written back, nothing when refused
};

class DayCodes : public ::testing::TestWithParam<CodeCase>
{
};

// What a deal shows: its drawn pictures, then each tile's pair value.
std::vector<int> dealOf(const std::string &code, bool playedBefore)
{
    const DayCode day = *DayCode::parse(code);
    GameHarness h(7, day.board);
    h.showAndDeal();
    if (playedBefore) {
        solvePair(h, 1);
        h.newGame();
        h.clock.advance(1000);
    }
    DayRandom random(day);
    h.game.setRandom(random);
    h.game.startAfreshFromNoDeal();
    h.clock.advance(1000);
    std::vector<int> shown = h.game.drawnPictures();
    for (int t = 1; t <= day.board.tiles(); ++t)
        shown.push_back(h.pairOf(t));
    return shown;
}

} // namespace

// Catches a code that a player types and the game reads otherwise, or a
// date that does not exist taken for a deal.
TEST_P(DayCodes, AreReadAsWritten)
{
    const std::optional<DayCode> parsed = DayCode::parse(GetParam().text);
    ASSERT_EQ(parsed.has_value(), GetParam().code.has_value());
    if (parsed) {
        EXPECT_EQ(parsed->text(), *GetParam().code);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, DayCodes,
                         ::testing::Values(CodeCase{"2027-01-02 4x3", "2027-01-02 4x3"},
                                           CodeCase{"  2028-02-29   6X6 ", "2028-02-29 6x6"},
                                           CodeCase{"2027-02-29 4x3", std::nullopt},
                                           CodeCase{"2027-13-01 4x3", std::nullopt},
                                           CodeCase{"2027-1-02 4x3", std::nullopt},
                                           CodeCase{"2027-01-02 3x3", std::nullopt},
                                           CodeCase{"2027-01-02 4x3x", std::nullopt},
                                           CodeCase{"2027-01-02", std::nullopt}));

// Catches a generator that changes (every machine must draw the same), a deal
// that depends on the game before it, and neighbouring days dealt alike.
TEST(DayDeal, IsTheSameForACodeAndAnotherForTheNextDay)
{
    const std::vector<int> today = dealOf("2027-01-02 4x3", false);
    EXPECT_EQ(dealOf("2027-01-02 4x3", true), today);
    EXPECT_NE(dealOf("2027-01-03 4x3", false), today);
    // Pinned: any change to the generator or the deal shows here.
    // The pictures drawn, the back among them, then each tile's pair.
    EXPECT_EQ(today,
              (std::vector<int>{27, 56, 37, 11, 50, 42, 55, 1, 2, 3, 3, 2, 1, 4, 5, 4, 5, 6, 6}));
    EXPECT_EQ(dealOf("2027-01-03 4x3", false),
              (std::vector<int>{57, 30, 20, 28, 11, 21, 5, 6, 5, 2, 3, 5, 6, 1, 1, 4, 2, 4, 3}));
}

// Catches draws below n that favour some numbers, or leave the range.
TEST(DayRandom, DrawsEveryNumberBelowNAlike)
{
    DayRandom random(*DayCode::parse("2027-01-02 4x3"));
    std::vector<int> counts(7);
    for (int i = 0; i < 70000; ++i)
        ++counts.at(static_cast<std::size_t>(random.random(7)));
    for (const int count : counts)
        EXPECT_NEAR(count, 10000, 400);
    random.reseed();
    DayRandom again(*DayCode::parse("2027-01-02 4x3"));
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(random.random(1000), again.random(1000));
}
