// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_steps.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

using namespace velturine;
using namespace velturine::fakes;

namespace
{

using Colors = std::vector<std::uint32_t>;

// Each test starts after the shuffle, with a settled deal on the board and no tile picked. The
// parameterised suites below derive from this fixture and share its harness.
class Evaluation : public ::testing::Test
{
  protected:
    void SetUp() override { h.showAndDeal(); }

    GameHarness h;
};

// Only empty picks pass: a pick that held the number 0 would still count as set.
bool picksCleared(const Game &game)
{
    return !game.firstPick() && !game.secondPick();
}

} // namespace

TEST_F(Evaluation, APairStaysOpenLeavesPlayAndFlashesYellowTwice)
{
    const auto [a, b] = h.tilesOfPair(4);
    // Drops whatever was logged earlier, so that the log holds this pair's flashes alone.
    h.board.clearColorLog();
    solvePair(h, 4);
    for (const int t : {a, b}) {
        EXPECT_EQ(h.state(t), TileState::Matched) << "tile " << t;
        EXPECT_FALSE(h.board.tile(t).inPlay()) << "tile " << t;
        EXPECT_EQ(h.board.tile(t).picture(), h.game.face(4)) << "tile " << t;
    }
    EXPECT_EQ(h.game.matchedTiles(), 2);
    EXPECT_TRUE(picksCleared(h.game));
    EXPECT_FALSE(h.judgeTimer.enabled());
    EXPECT_EQ(h.board.colorLog(), Colors{kYellow});

    // The first yellow came with the judging itself; the blink timer adds the other three changes
    // within 750 ms and then switches itself off.
    h.clock.advance(750);
    EXPECT_EQ(h.board.colorLog(), (Colors{kYellow, kBlue, kYellow, kBlue}));
    EXPECT_FALSE(h.blinkTimer.enabled());
    EXPECT_EQ(h.game.blinksLeft(), 0);
}

TEST_F(Evaluation, ANonPairTurnsBackHalfASecondAfterTheSecondClick)
{
    const int a = h.tilesOfPair(2)[0];
    const int b = h.tilesOfPair(3)[1];
    h.click(a);
    // The gap between the clicks shows which one the delay counts from. Judging comes 500 ms after
    // the second click, 800 ms after the first; counted from the first, tile b would be turned
    // back after only 200 ms.
    h.clock.advance(300);
    h.click(b);
    h.clock.advance(499);
    EXPECT_EQ(h.board.tile(b).picture(), h.game.face(3));

    h.clock.advance(1);
    for (const int t : {a, b}) {
        EXPECT_EQ(h.state(t), TileState::FaceDown) << "tile " << t;
        EXPECT_EQ(h.board.tile(t).picture(), h.game.back()) << "tile " << t;
        EXPECT_TRUE(h.board.tile(t).inPlay()) << "tile " << t;
    }
    EXPECT_EQ(h.game.matchedTiles(), 0);
    EXPECT_TRUE(picksCleared(h.game));
    EXPECT_FALSE(h.judgeTimer.enabled());
    // A miss leaves the board's colour alone; only a pair makes it flash.
    EXPECT_TRUE(h.board.colorLog().empty());
}

TEST_F(Evaluation, ATickWithOneTileUpKeepsAnIncompletePickRecord)
{
    const int a = h.tilesOfPair(6)[0];
    h.click(a);
    // Switched on by hand to force a tick while only one tile is picked. That tick must keep the
    // pick and the open tile, yet still turn the timer off.
    h.judgeTimer.setEnabled(true);
    h.clock.advance(500);
    EXPECT_EQ(h.game.firstPick().value_or(0), a);
    EXPECT_EQ(h.state(a), TileState::FaceUp);
    EXPECT_FALSE(h.judgeTimer.enabled());
}

struct WinTime {
    int seconds;
    const char *shown;
};

// GoogleTest prints the parameter with this operator when a case fails. It has to stand in the
// same namespace as the type to be found, otherwise the raw bytes are shown.
std::ostream &operator<<(std::ostream &out, const WinTime &c)
{
    return out << c.seconds << " s";
}

// Evaluation is already a Test, so the parameter comes from WithParamInterface; TestWithParam
// would bring in a second Test base.
class WinAt : public Evaluation, public ::testing::WithParamInterface<WinTime>
{
};

TEST_P(WinAt, StopsTheClockKeepsTheTimeShownAndCountsItInSeconds)
{
    h.game.setRecord({"Velturine", "0"}); // no record to beat
    winAt(h, GetParam().seconds);
    EXPECT_EQ(h.game.matchedTiles(), 12);
    EXPECT_EQ(h.game.finishTime(), GetParam().seconds);
    EXPECT_FALSE(h.clockTimer.enabled());
    // A clock still running would move on here: the 59 second case would read "01:04".
    h.clock.advance(5000);
    EXPECT_EQ(h.board.timeText(), GetParam().shown);
    EXPECT_TRUE(h.dialogs.calls().empty());
}

INSTANTIATE_TEST_SUITE_P(Times, WinAt,
                         ::testing::Values(WinTime{5, "05 seconds"}, WinTime{59, "59 seconds"},
                                           WinTime{65, "01:05"}, WinTime{600, "10:00"}));

// The record is kept as text, as the game holds it, while the new time is a number. An equal time
// does not beat it: 65 against "65" changes nothing, 65 against "66" does.
struct RecordCase {
    const char *record;
    int seconds;
    bool isRecord;
};

std::ostream &operator<<(std::ostream &out, const RecordCase &c)
{
    return out << "record '" << c.record << "', " << c.seconds << " s";
}

class RecordCheck : public Evaluation, public ::testing::WithParamInterface<RecordCase>
{
};

TEST_P(RecordCheck, OnlyAStrictlyShorterTimeIsANewRecord)
{
    h.game.setRecord({"Velturine", GetParam().record});
    winAt(h, GetParam().seconds);
    const auto seconds = std::to_string(GetParam().seconds);
    if (GetParam().isRecord) {
        // A record brings two dialogs, first the message and then the prompt for the name. The
        // message gives the whole time in seconds, so 65 reads "65 seconds" and not "01:05".
        ASSERT_EQ(h.dialogs.calls().size(), 2u);
        EXPECT_EQ(h.dialogs.calls()[0].text, "New record " + seconds + " seconds.");
        EXPECT_EQ(h.dialogs.calls()[0].caption, "Information");
        EXPECT_EQ(h.game.record().seconds, seconds);
    } else {
        EXPECT_TRUE(h.dialogs.calls().empty());
        EXPECT_EQ(h.game.record().seconds, GetParam().record);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RecordCheck,
                         ::testing::Values(RecordCase{"65", 65, false}, RecordCase{"66", 65, true},
                                           RecordCase{"59", 59, false},
                                           RecordCase{"59", 58, true}));

// A cancelled prompt and an empty name are separate inputs with the same outcome, the default
// holder. Other names are kept as typed, with the spaces around them.
struct NameCase {
    std::optional<std::string> typed; // nothing: the prompt was cancelled
    const char *holder;
};

std::ostream &operator<<(std::ostream &out, const NameCase &c)
{
    return out << (c.typed ? "typed '" + *c.typed + "'" : std::string("cancelled"));
}

class RecordHolder : public Evaluation, public ::testing::WithParamInterface<NameCase>
{
};

TEST_P(RecordHolder, IsTheNameAsTypedOrVelturineWhenThereIsNone)
{
    h.game.setRecord({"Old", "59"});
    // The answer has to be queued before the win, because the prompt opens and closes within
    // winAt. The empty first member means that nothing runs while it is open.
    h.dialogs.onNext(DialogKind::inputText, {{}, GetParam().typed});
    winAt(h, 20);
    const auto prompts = h.dialogs.callsOf(DialogKind::inputText);
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0].caption, "Top score");
    EXPECT_EQ(prompts[0].text, "Player name");
    EXPECT_EQ(h.game.record().holder, GetParam().holder);
    EXPECT_EQ(h.game.record().seconds, "20");
}

INSTANTIATE_TEST_SUITE_P(Names, RecordHolder,
                         ::testing::Values(NameCase{std::nullopt, "Velturine"},
                                           NameCase{"", "Velturine"}, NameCase{"Ana", "Ana"},
                                           NameCase{"  Ana ", "  Ana "}));

TEST_F(Evaluation, AWinWithoutARecordTurnsYellowBackToBlueThenFlashesNineMoreTimes)
{
    winAt(h, 70);
    EXPECT_EQ(h.board.colorLog(), (Colors{kYellow, kBlue}));
    h.clock.advance(2250);
    // Ten changes follow the first two. The win blink starts from blue, so an even number of
    // changes brings it back to blue.
    EXPECT_EQ(h.board.colorLog(), (Colors{kYellow, kBlue, kYellow, kBlue, kYellow, kBlue, kYellow,
                                          kBlue, kYellow, kBlue, kYellow, kBlue}));
    EXPECT_EQ(h.board.color(), kBlue);
    EXPECT_FALSE(h.blinkTimer.enabled());
}

// The record dialogs open inside Timer1's own tick while Timer1 is still
// enabled: its handler runs again nested and must find nothing to judge.
TEST_F(Evaluation, TheRecordDialogsRunWhileTheTimersTickOnAndTheWinBlinkFollowsThem)
{
    // Stays 0 unless the callback runs, so the check after the win fails if the message never
    // opened and its expectations were skipped.
    std::int64_t shownAt = 0;
    h.dialogs.onNext(DialogKind::information,
                     {[&] {
                          shownAt = h.clock.now();
                          EXPECT_EQ(h.board.colorLog(), Colors{kYellow});
                          EXPECT_TRUE(h.judgeTimer.enabled());
                          EXPECT_FALSE(h.click(h.tilesOfPair(1)[0]))
                              << "the window takes no clicks";
                          // One second is enough for both timers: the nested judge tick comes
                          // after 500 ms, clears the picks and stops its timer, and the pair's own
                          // blink ends after 750 ms.
                          h.clock.advance(1000);
                          EXPECT_EQ(h.judgeTimer.ticks(), 7) << "one tick per pair and one nested";
                          EXPECT_FALSE(h.judgeTimer.enabled());
                          EXPECT_TRUE(picksCleared(h.game));
                          EXPECT_EQ(h.board.colorLog(), (Colors{kYellow, kBlue, kYellow, kBlue}));
                          EXPECT_FALSE(h.blinkTimer.enabled());
                      },
                      {}});
    h.dialogs.onNext(DialogKind::inputText, {[&] { h.clock.advance(300); }, "Ana"});
    winAt(h, 20);
    ASSERT_GT(shownAt, 0);
    // The time spent in the dialogs is 1000 ms in the message and 300 ms in the name prompt.
    EXPECT_EQ(h.clock.now(), shownAt + 1300);
    // Once both dialogs are closed the outer tick goes on and changes the colour once more, from
    // the blue that the pair's blink left to yellow.
    EXPECT_EQ(h.board.colorLog(), (Colors{kYellow, kBlue, kYellow, kBlue, kYellow}));
    EXPECT_FALSE(h.judgeTimer.enabled());
    EXPECT_TRUE(picksCleared(h.game));

    // This win blink starts from yellow, so nine more changes, an odd number, end on blue.
    h.clock.advance(2250);
    EXPECT_EQ(h.board.colorLog(), (Colors{kYellow, kBlue, kYellow, kBlue, kYellow, kBlue, kYellow,
                                          kBlue, kYellow, kBlue, kYellow, kBlue, kYellow, kBlue}));
    EXPECT_FALSE(h.blinkTimer.enabled());
    EXPECT_EQ(h.game.record().holder, "Ana");
}

TEST_F(Evaluation, ADamagedRecordShowsTheErrorAndSkipsTheRecordAndTheWinBlink)
{
    // This text cannot be read as a number, so comparing the times fails in the middle of the
    // judge's tick.
    h.game.setRecord({"Velturine", "abc"});
    winAt(h, 20);
    EXPECT_EQ(h.dialogs.errors(), std::vector<std::string>{"'abc' is not a valid integer value."});
    EXPECT_EQ(h.dialogs.callsOf(DialogKind::error)[0].caption, "Velturine 1.0");
    EXPECT_TRUE(h.dialogs.callsOf(DialogKind::information).empty());
    // Counting the tiles and stopping the clock come before the record is read, so both are done.
    // Clearing the picks and stopping the judge timer come after it, so both are still open.
    EXPECT_FALSE(h.clockTimer.enabled());
    EXPECT_EQ(h.game.matchedTiles(), 12);
    EXPECT_TRUE(h.judgeTimer.enabled());
    EXPECT_TRUE(h.game.secondPick().has_value());

    // The judge timer was left on, and its next tick finishes the clearing without checking the
    // record again, so the error shows only once.
    h.clock.advance(500);
    EXPECT_TRUE(picksCleared(h.game));
    EXPECT_FALSE(h.judgeTimer.enabled());
    h.clock.advance(3000);
    EXPECT_EQ(h.board.colorLog(), (Colors{kYellow, kBlue, kYellow, kBlue})) << "the pair's only";
    EXPECT_EQ(h.game.record().seconds, "abc");
    EXPECT_EQ(h.dialogs.calls().size(), 1u);
}
