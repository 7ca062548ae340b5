// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_steps.h"

#include <gtest/gtest.h>

using namespace velturine;
using namespace velturine::fakes;

namespace
{

// Checks how a restored record is shown and which restored times are kept. Both suites pass the
// time as text through setRecord(); one then opens the top record box and compares its whole
// message, the other shows the board and reads the record back.
struct ShownRecord {
    const char *name;
    const char *time;
    const char *text;
};

class ShownTopRecord : public ::testing::TestWithParam<ShownRecord>
{
};

struct StartRecord {
    const char *restored;
    const char *kept;
};

class RecordAtStart : public ::testing::TestWithParam<StartRecord>
{
};

} // namespace

TEST_P(ShownTopRecord, ShowsTheHolderOnASecondLine)
{
    GameHarness h;
    h.game.setRecord({GetParam().name, GetParam().time});
    // The board is never shown here, so the time reaches the message exactly as it was set, even
    // "abc".
    h.topRecord();
    ASSERT_EQ(h.dialogs.calls().size(), 1u);
    EXPECT_EQ(h.dialogs.calls()[0].kind, DialogKind::information);
    EXPECT_EQ(h.dialogs.calls()[0].text, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Records, ShownTopRecord,
    ::testing::Values(
        ShownRecord{"Velturine", "59",
                    "Velturine 1.0 top record is for \nVelturine with 59 seconds."},
        ShownRecord{"Ana", "42", "Velturine 1.0 top record is for \nAna with 42 seconds."},
        ShownRecord{"", "abc", "Velturine 1.0 top record is for \n with abc seconds."}));

TEST_P(RecordAtStart, OnlyATimeOfExactlyZeroBecomesFiftyNine)
{
    GameHarness h;
    h.game.setRecord({"Velturine", GetParam().restored});
    h.show();
    // The comparison is by text, not by number: "0" becomes "59", while "00" and an empty time
    // stay as they are.
    EXPECT_EQ(h.game.record().seconds, GetParam().kept);
    EXPECT_TRUE(h.shuffleTimer.enabled());
}

INSTANTIATE_TEST_SUITE_P(Captions, RecordAtStart,
                         ::testing::Values(StartRecord{"0", "59"}, StartRecord{"00", "00"},
                                           StartRecord{"7", "7"}, StartRecord{"59", "59"},
                                           StartRecord{"", ""}));
