// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/opponent_results.h"

#include "common/errors.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <ostream>
#include <string>

namespace
{

namespace scores = velturine::scores;
using scores::OpponentResults;
using scores::OpponentResultsFile;
using scores::Outcome;
using State = OpponentResultsFile::State;
using velturine::test::readBytes;
using velturine::test::TempDir;
using velturine::test::writeBytes;

// Checks the record of games against the computer in two layers: the text form, which has to
// survive a round trip or be refused whole, and the file that holds it. The file tests follow one
// path: load, add games, save, then compare the bytes on disk with the exact expected text. Games
// added but not yet written count as unsaved events, and a save merges them into what the file
// holds at that moment. Each test that touches the disk works in its own TempDir. Expected texts
// start with this line, whose final digit is part of what the reader checks.
const std::string kHeader = "Velturine results against the computer 1\n";

TEST(OpponentResults, countsEachGameAndKeepsTheLastTen)
{
    OpponentResults results;
    // Games 0 to 8 are won, 9 is drawn, 10 and 11 are lost. The last ten are games 2 to 11, oldest
    // first, hence WWWWWWWDLL, while the totals still count all twelve.
    for (int i = 0; i < 12; ++i)
        results.add("4x3", "Easy", i < 9 ? Outcome::Won : i == 9 ? Outcome::Drawn : Outcome::Lost);
    results.add("6x6", "Hard", Outcome::Lost);
    const scores::OpponentRecord easy = results.record("4x3", "Easy");
    EXPECT_EQ(easy.games, 12);
    EXPECT_EQ(easy.wins, 9);
    EXPECT_EQ(easy.draws, 1);
    EXPECT_EQ(easy.losses, 2);
    ASSERT_EQ(easy.recent.size(), 10u);
    EXPECT_EQ(easy.recent.front(), Outcome::Won);
    EXPECT_EQ(easy.recent.back(), Outcome::Lost);
    // A level never played on this board gives a record of zero games, not an error.
    EXPECT_EQ(results.record("4x3", "Hard").games, 0);
    EXPECT_EQ(results.text(), kHeader + "4x3 Easy 12 9 1 2 WWWWWWWDLL\n6x6 Hard 1 0 0 1 L\n");
    EXPECT_EQ(OpponentResults::fromText(results.text()), results);
    // Fields in the text are separated by spaces, so a board name containing spaces could not be
    // read back.
    EXPECT_THROW(results.add("4 x 3", "Easy", Outcome::Won), std::invalid_argument);
    EXPECT_THROW(results.add("4x3", "Expert", Outcome::Won), std::invalid_argument);
}

// A text this program did not write is refused whole.
struct BadText {
    const char *name;
    std::string text;
    // GoogleTest finds this by argument-dependent lookup and prints the short name in its messages
    // instead of the whole struct.
    friend void PrintTo(const BadText &c, std::ostream *out) { *out << c.name; }
};

class RefusedText : public testing::TestWithParam<BadText>
{
};

TEST_P(RefusedText, readsAsNone)
{
    EXPECT_EQ(OpponentResults::fromText(GetParam().text), std::nullopt);
}

// Several texts break one rule while satisfying its neighbours. In "negative" the counts still add
// up, -1 = -1 + 0 + 0, and in "elevenRecent" the eleven letters match eleven games but exceed the
// limit of ten. The names become part of the test names, so they must be unique and free of spaces
// and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Texts, RefusedText,
    testing::Values(BadText{"noHeader", "4x3 Easy 1 1 0 0 W\n"},
                    BadText{"otherVersion", "Velturine results against the computer 2\n"},
                    BadText{"unknownLevel", kHeader + "4x3 Expert 1 1 0 0 W\n"},
                    BadText{"countsThatDoNotAddUp", kHeader + "4x3 Easy 2 1 0 0 W\n"},
                    BadText{"negative", kHeader + "4x3 Easy -1 -1 0 0 -\n"},
                    BadText{"moreRecentThanGames", kHeader + "4x3 Easy 1 1 0 0 WW\n"},
                    BadText{"elevenRecent", kHeader + "4x3 Easy 11 11 0 0 WWWWWWWWWWW\n"},
                    BadText{"otherLetter", kHeader + "4x3 Easy 1 1 0 0 X\n"},
                    BadText{"twice", kHeader + "4x3 Easy 1 1 0 0 W\n4x3 Easy 1 1 0 0 W\n"},
                    BadText{"missingField", kHeader + "4x3 Easy 1 1 0 0\n"}),
    [](const testing::TestParamInfo<BadText> &param) { return std::string(param.param.name); });

TEST(OpponentResultsFile, livesBesideTheBestTimes)
{
    EXPECT_EQ(OpponentResultsFile::besideBestTimes("/home/a/.local/share/velturine/best-times.txt"),
              std::filesystem::path("/home/a/.local/share/velturine/computer-results.txt"));
}

TEST(OpponentResultsFile, savesInAFolderItMakesAndReadsBack)
{
    TempDir dir;
    // Neither "new" nor "velturine" exists yet, so the save has to create both levels.
    OpponentResultsFile file(dir / "new/velturine/computer-results.txt");
    EXPECT_EQ(file.load(), State::Missing);
    file.add("4x3", "Medium", Outcome::Drawn);
    file.save();
    EXPECT_FALSE(file.hasUnsavedEvents());
    EXPECT_EQ(readBytes(file.path()), kHeader + "4x3 Medium 1 0 1 0 D\n");
    OpponentResultsFile again(file.path());
    EXPECT_EQ(again.load(), State::Ok);
    EXPECT_EQ(again.results().record("4x3", "Medium").draws, 1);
}

TEST(OpponentResultsFile, aSaveBringsItsGamesOnTopOfAnotherCopysSaved)
{
    TempDir dir;
    const auto path = dir / "computer-results.txt";
    OpponentResultsFile mine(path);
    OpponentResultsFile theirs(path);
    // Both copies load before either saves, so neither has seen the other's game.
    mine.load();
    theirs.load();
    theirs.add("4x3", "Easy", Outcome::Lost);
    theirs.save();
    mine.add("4x3", "Easy", Outcome::Won);
    mine.save();
    // The loss was saved first and the win was added to it, giving LW. Writing just what this copy
    // had loaded would have dropped the loss.
    EXPECT_EQ(readBytes(path), kHeader + "4x3 Easy 2 1 0 1 LW\n");
    EXPECT_EQ(mine.results().record("4x3", "Easy").games, 2);
}

TEST(OpponentResultsFile, neverReplacesAFileItCannotRead)
{
    TempDir dir;
    const auto path = dir / "computer-results.txt";
    // Two games but one win and nothing else, so the counts disagree and the text is refused.
    const std::string damaged = kHeader + "4x3 Easy 2 1 0 0 W\n";
    writeBytes(path, damaged);
    OpponentResultsFile file(path);
    EXPECT_EQ(file.load(), State::Unreadable);
    file.add("4x3", "Easy", Outcome::Won);
    // This save does not throw; it leaves the file alone and keeps the game pending.
    file.save();
    EXPECT_EQ(file.state(), State::Unreadable);
    EXPECT_TRUE(file.hasUnsavedEvents());
    EXPECT_EQ(readBytes(path), damaged);
    // Mended, the game kept meanwhile is saved.
    writeBytes(path, kHeader);
    // No second load is needed, because saving reads the file again.
    file.save();
    EXPECT_EQ(file.state(), State::Ok);
    EXPECT_EQ(readBytes(path), kHeader + "4x3 Easy 1 1 0 0 W\n");
}

// A save runs on another thread while games go on: those that ended
// meanwhile wait for the next save and are not lost or counted twice.
TEST(OpponentResultsFile, gamesThatEndWhileASaveRunsWaitForTheNext)
{
    TempDir dir;
    OpponentResultsFile file(dir / "computer-results.txt");
    file.load();
    file.add("4x3", "Easy", Outcome::Won);
    // The job holds the games known at this point. Calling it by hand between the two adds gives a
    // fixed order without a real thread.
    const OpponentResultsFile::SaveJob job = file.saveJob();
    file.add("4x3", "Easy", Outcome::Lost);
    // The job's result has to be handed back here, so that the win stops being pending while the
    // later loss stays so.
    file.saveEnded(job());
    EXPECT_TRUE(file.hasUnsavedEvents());
    EXPECT_EQ(file.results().record("4x3", "Easy").games, 2);
    EXPECT_EQ(readBytes(file.path()), kHeader + "4x3 Easy 1 1 0 0 W\n");
    file.save();
    EXPECT_EQ(readBytes(file.path()), kHeader + "4x3 Easy 2 1 0 1 WL\n");
}

// Stands in for rename and fails as the system call does, with -1 and errno set.
int renameFails(const char *, const char *)
{
    errno = EIO;
    return -1;
}

TEST(OpponentResultsFile, aFailedSaveLeavesTheFileAndKeepsTheGames)
{
    TempDir dir;
    const auto path = dir / "computer-results.txt";
    writeBytes(path, kHeader + "4x3 Hard 1 0 0 1 L\n");
    velturine::AtomicFileCalls calls;
    calls.rename = &renameFails;
    OpponentResultsFile file(path, calls);
    file.load();
    file.add("4x3", "Hard", Outcome::Won);
    EXPECT_THROW(file.save(), velturine::Error);
    EXPECT_TRUE(file.hasUnsavedEvents());
    // The old bytes survive because the new text never took the file's place.
    EXPECT_EQ(readBytes(path), kHeader + "4x3 Hard 1 0 0 1 L\n");
}

} // namespace
