// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/score_file.h"

#include "common/atomic_file.h"
#include "common/errors.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace
{

namespace fs = std::filesystem;
namespace scores = velturine::scores;
using scores::Entry;
using scores::ScoreBook;
using scores::ScoreFile;
using State = scores::ScoreFile::State;
using velturine::test::readBytes;
using velturine::test::TempDir;
using velturine::test::writeBytes;

// Checks how a ScoreFile moves a score book between memory and disk, using real files in a fresh
// folder for each test. Events are recorded in memory and stay pending until a save joins them
// with what the file holds by then. The tests go through the default path, a first save, files
// that cannot be read, saves that fail half way, and two ScoreFile objects that share one file.
// Results are mostly judged from outside, by the bytes on disk, by file status, or by loading the
// file with another object.
const std::string board = "4x4";

// Moves, picture and date are fixed, so the time alone decides the order of these entries.
Entry game(std::string name, int seconds)
{
    return Entry{std::move(name), seconds, 20, "Photos", "2026-12-16 11:47"};
}

// A file another copy of the game saved: Ana finished one 4x4 game in 30 seconds.
std::string savedText()
{
    // Made by ScoreBook directly, so a file written by ScoreFile can be compared with a text that
    // did not pass through it.
    ScoreBook book;
    book.gameStarted(board);
    book.gameFinished(board, game("Ana", 30));
    return book.text();
}

// The files in a folder but the lock file, which stays there for good.
std::vector<std::string> namesIn(const fs::path &dir)
{
    // Besides the score file this shows leftovers, such as a temporary file that a save did not
    // remove.
    std::vector<std::string> names;
    for (const fs::directory_entry &entry : fs::directory_iterator(dir)) {
        if (entry.path().filename() != ".best-times.txt.lock")
            names.push_back(entry.path().filename().string());
    }
    // A directory iterator gives no particular order, and the callers compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
}

// Keeps the order of the table, best first, so comparing the names checks the ranking as well.
std::vector<std::string> namesInBest(const ScoreBook &book)
{
    std::vector<std::string> names;
    for (const Entry &entry : book.board(board).best)
        names.push_back(entry.name);
    return names;
}

// ---------------------------------------------------------------------------
// Where the file goes.

struct PathCase {
    const char *name;
    // Empty when there is no data folder to use; defaultPath then falls back to .local/share under
    // the home folder.
    const char *xdgDataHome;
    const char *home;
    const char *path;
};

void PrintTo(const PathCase &c, std::ostream *os)
{
    *os << c.name;
}

class DefaultPath : public testing::TestWithParam<PathCase>
{
};

TEST_P(DefaultPath, FollowsTheXdgRules)
{
    EXPECT_EQ(ScoreFile::defaultPath(GetParam().xdgDataHome, GetParam().home),
              fs::path(GetParam().path));
}

INSTANTIATE_TEST_SUITE_P(
    Environments, DefaultPath,
    testing::Values(
        PathCase{"DataHome", "/data", "/home/ana", "/data/velturine/best-times.txt"},
        PathCase{"DataHomeWithSlash", "/data/", "/home/ana", "/data/velturine/best-times.txt"},
        PathCase{"NoDataHome", "", "/home/ana", "/home/ana/.local/share/velturine/best-times.txt"},
        PathCase{"RelativeDataHomeIsIgnored", "data", "/home/ana",
                 "/home/ana/.local/share/velturine/best-times.txt"}),
    [](const testing::TestParamInfo<PathCase> &p) { return p.param.name; });

TEST(DefaultPath, ReadsTheEnvironment)
{
    // A variable that was not set has to be unset again. Setting it to an empty string would leave
    // a different environment for later tests.
    const auto restore = [](const char *name, const char *old) {
        if (old)
            ::setenv(name, old, 1);
        else
            ::unsetenv(name);
    };
    const char *oldData = std::getenv("XDG_DATA_HOME");
    // Copied at once, because the setenv calls below may overwrite or free what getenv points to.
    // Afterwards the old pointer serves only to tell set from unset.
    const std::string savedData = oldData ? oldData : "";
    const char *oldHome = std::getenv("HOME");
    const std::string savedHome = oldHome ? oldHome : "";
    ::setenv("XDG_DATA_HOME", "/data", 1);
    ::setenv("HOME", "/home/ana", 1);
    const fs::path withData = ScoreFile::defaultPath();
    ::unsetenv("XDG_DATA_HOME");
    const fs::path withoutData = ScoreFile::defaultPath();
    // The environment belongs to the whole process, so it is put back before the results are
    // checked.
    restore("XDG_DATA_HOME", oldData ? savedData.c_str() : nullptr);
    restore("HOME", oldHome ? savedHome.c_str() : nullptr);
    EXPECT_EQ(withData, fs::path("/data/velturine/best-times.txt"));
    EXPECT_EQ(withoutData, fs::path("/home/ana/.local/share/velturine/best-times.txt"));
}

// ---------------------------------------------------------------------------
// Loading and saving.

TEST(ScoreFileSave, AMissingFileIsAnEmptyBookAndASaveCreatesItsFolderAndIt)
{
    TempDir dir;
    const fs::path file = dir / "data/velturine/best-times.txt";
    ScoreFile scores(file);
    EXPECT_EQ(scores.load(), State::Missing);
    EXPECT_EQ(scores.book(), ScoreBook());

    scores.save(); // nothing to save: nothing is created
    // The outermost missing folder is checked, so a save that creates folders before it knows it
    // has something to write would be noticed.
    EXPECT_FALSE(fs::exists(dir / "data"));

    scores.gameStarted(board);
    EXPECT_EQ(scores.gameFinished(board, game("Ana", 30)), 0);
    scores.save();
    EXPECT_EQ(scores.state(), State::Ok);
    EXPECT_FALSE(scores.hasUnsavedEvents());
    // The same two events went into savedText, so the files must agree byte for byte.
    EXPECT_EQ(readBytes(file), savedText());
    // Folders the save creates are open to their owner only.
    EXPECT_EQ(fs::status(dir / "data").permissions(), fs::perms(0700));
    EXPECT_EQ(namesIn(file.parent_path()), std::vector<std::string>{"best-times.txt"});
    EXPECT_TRUE(fs::exists(file.parent_path() / ".best-times.txt.lock"));

    // A second object has no memory of the events, so what it loads can only come from the disk.
    ScoreFile again(file);
    EXPECT_EQ(again.load(), State::Ok);
    EXPECT_EQ(again.book(), scores.book());
}

TEST(ScoreFileSave, AFolderThatCannotBeCreatedIsAnError)
{
    TempDir dir;
    // A plain file takes the name of a folder on the path, so nothing can exist below it. Loading
    // sees that as a missing file; only saving, which needs the folder, fails.
    writeBytes(dir / "data", "a file where the folder should be");
    ScoreFile scores(dir / "data/velturine/best-times.txt");
    EXPECT_EQ(scores.load(), State::Missing);
    scores.gameStarted(board);
    EXPECT_THROW(scores.save(), velturine::Error);
    // The failed save must keep the events pending, so that a later one can still write them.
    EXPECT_TRUE(scores.hasUnsavedEvents());
    EXPECT_EQ(readBytes(dir / "data"), "a file where the folder should be");
}

// ---------------------------------------------------------------------------
// A file the game cannot read as its own is never changed.

struct UnreadableCase {
    const char *name;
    // Puts the unreadable thing at the given path. Nothing may be there yet, because creating a
    // directory or a pipe fails if the name is taken.
    std::function<void(const fs::path &file)> make;
    // Set where unreadability rests on the file mode, which does not stop root.
    bool needsNonRoot = false;
};

// Also used when GoogleTest prints the tuple parameter, since it prints a tuple element by
// element.
void PrintTo(const UnreadableCase &c, std::ostream *os)
{
    *os << c.name;
}

// Whether the file is found unreadable at load or only becomes so before the save.
class UnreadableFile : public testing::TestWithParam<std::tuple<UnreadableCase, bool>>
{
};

// Catches a save that replaces a file it could not read with one that lost
// the player's times, and one that goes on saving after it found one.
TEST_P(UnreadableFile, IsLeftByteForByteAndSavingTurnsOff)
{
    const auto &[kind, atLoad] = GetParam();
    if (kind.needsNonRoot && ::geteuid() == 0)
        GTEST_SKIP() << "root reads files whatever their mode";
    TempDir dir;
    const fs::path file = dir / "best-times.txt";
    ScoreFile scores(file);
    if (atLoad) {
        kind.make(file);
        EXPECT_EQ(scores.load(), State::Unreadable);
    } else {
        writeBytes(file, savedText());
        EXPECT_EQ(scores.load(), State::Ok);
        // The good file has been loaded and now gives way to the bad one, so the save has to find
        // the damage by looking at the file again.
        fs::remove(file);
        kind.make(file);
    }
    struct stat before {
    };
    // lstat looks at the entry without opening it, so it works for a directory and does not block
    // on a pipe.
    ASSERT_EQ(::lstat(file.c_str(), &before), 0);
    const std::vector<std::string> names = namesIn(dir.path());

    scores.gameStarted(board);
    // If the load found the file unreadable, this is the one finished game in the book. Otherwise
    // Ana's loaded game is there too, which makes two.
    scores.gameFinished(board, game("Bo", 25));
    // An unreadable file is reported through the state and not as an exception, unlike a failed
    // write.
    EXPECT_NO_THROW(scores.save());
    EXPECT_EQ(scores.state(), State::Unreadable);
    // This run's games still show.
    EXPECT_EQ(scores.book().board(board).statistics.finished, atLoad ? 1 : 2);
    // Looked at again, the file is still unreadable and still left alone.
    scores.gameStarted(board);
    scores.save();
    EXPECT_EQ(scores.state(), State::Unreadable);

    struct stat after {
    };
    ASSERT_EQ(::lstat(file.c_str(), &after), 0);
    // Replacing the file by a rename would give it another inode even with the same bytes; the
    // times of modification below reveal a rewrite in place.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_size, before.st_size);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    // No temporary file or backup copy may appear beside it either.
    EXPECT_EQ(namesIn(dir.path()), names);
}

std::string foreignText()
{
    return "[TFprincipal]\r\ntoprecordname_Caption=Ana\r\ntoprecord_Caption=42\r\n";
}

// Combine runs each kind twice, with true for damage found at load and false for damage before the
// save. The pipe has no writer, so a plain blocking open for reading would hang the test.
INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableFile,
    testing::
        Combine(
            testing::Values(
                UnreadableCase{"Foreign", [](const fs::path &f) { writeBytes(f, foreignText()); }},
                UnreadableCase{"Damaged",
                               [](const fs::path &f) {
                                   std::string text = savedText();
                                   // Adds an entry line with no fields in front of the real one;
                                   // the rest of the text stays valid.
                                   text.insert(text.find("best\t"), "best\t\n");
                                   writeBytes(f, text);
                               }},
                UnreadableCase{"InvalidUtf8",
                               [](const fs::path &f) {
                                   std::string text = savedText();
                                   // Goes in before the final line break, at the end of the
                                   // player's name. The byte FF never occurs in UTF-8.
                                   text.insert(text.size() - 1, "\xFF");
                                   writeBytes(f, text);
                               }},
                UnreadableCase{"OverTheSizeLimit",
                               [](const fs::path &f) {
                                   writeBytes(f, savedText());
                                   // Extends the file with zero bytes to one byte more than the
                                   // limit.
                                   fs::resize_file(f, velturine::maxFileSize + 1);
                               }},
                UnreadableCase{"Empty", [](const fs::path &f) { writeBytes(f, ""); }},
                UnreadableCase{"Directory", [](const fs::path &f) { fs::create_directory(f); }},
                UnreadableCase{"Pipe", [](const fs::path &f) { ::mkfifo(f.c_str(), 0600); }},
                UnreadableCase{
                    "NoReadPermission",
                    [](const fs::path &f) {
                        writeBytes(f, savedText());
                        fs::permissions(f, fs::perms(0200));
                    },
                    true}),
            testing::Bool()),
    [](const testing::TestParamInfo<std::tuple<UnreadableCase, bool>> &p) {
        // Test names must be unique, so the suffix tells the two runs of a kind apart, as in
        // "EmptyAtLoad" and "EmptyBeforeTheSave".
        return std::string(std::get<0>(p.param).name) +
               (std::get<1>(p.param) ? "AtLoad" : "BeforeTheSave");
    });

// What takes the place of an unreadable file while the game runs.
struct MendCase {
    const char *name;
    // Puts the new file in place; nothing for a file that was only removed.
    std::function<void(const fs::path &)> make;
    // The 4x4 games the next save leaves in the file.
    int finished;
};

void PrintTo(const MendCase &c, std::ostream *os)
{
    *os << c.name;
}

class MendedFile : public testing::TestWithParam<MendCase>
{
};

// Catches saving left off for the rest of the run once a file was found
// unreadable, although it has gone or been mended since.
TEST_P(MendedFile, TheNextSaveBringsInTheGamesKeptMeanwhile)
{
    TempDir dir;
    const fs::path file = dir / "best-times.txt";
    writeBytes(file, foreignText());
    ScoreFile scores(file);
    ASSERT_EQ(scores.load(), State::Unreadable);
    scores.gameStarted(board);
    scores.gameFinished(board, game("Bo", 25));
    scores.save();
    ASSERT_EQ(scores.state(), State::Unreadable);
    ASSERT_EQ(readBytes(file), foreignText());

    fs::remove(file);
    if (GetParam().make)
        GetParam().make(file);
    scores.gameGivenUp(board, 7);
    scores.save();
    EXPECT_EQ(scores.state(), State::Ok);
    EXPECT_FALSE(scores.hasUnsavedEvents());
    ScoreFile reread(file);
    ASSERT_EQ(reread.load(), State::Ok);
    EXPECT_EQ(reread.book().board(board).statistics.finished, GetParam().finished);
    EXPECT_EQ(reread.book().board(board).statistics.givenUp, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Files, MendedFile,
    testing::Values(MendCase{"Removed", nullptr, 1},
                    MendCase{"Mended", [](const fs::path &f) { writeBytes(f, savedText()); }, 2}),
    [](const testing::TestParamInfo<MendCase> &p) { return p.param.name; });

// Catches a load that keeps saving off after the file it found unreadable
// was removed.
TEST(MendedFile, ALoadSeesTheFileAsItIsNow)
{
    TempDir dir;
    const fs::path file = dir / "best-times.txt";
    writeBytes(file, foreignText());
    ScoreFile scores(file);
    ASSERT_EQ(scores.load(), State::Unreadable);
    fs::remove(file);
    EXPECT_EQ(scores.load(), State::Missing);
    writeBytes(file, savedText());
    EXPECT_EQ(scores.load(), State::Ok);
    EXPECT_EQ(scores.book().board(board).statistics.finished, 1);
}

// ---------------------------------------------------------------------------
// A save that fails leaves the old file, and its events wait for the next one.

bool s_failNext = false;

// Each fails once when s_failNext is set, as a full disk or a removed USB
// stick would, and works from then on.
ssize_t writeFailingOnce(int fd, const void *data, std::size_t size)
{
    // exchange clears the flag as it reads it, so the fault strikes a single call. Half of the
    // data really is written first, to leave a partial file for the save to deal with.
    if (std::exchange(s_failNext, false) && size > 1) {
        (void)::write(fd, data, size / 2);
        // Set after the real write, which may change errno itself.
        errno = ENOSPC;
        return -1;
    }
    return ::write(fd, data, size);
}

int fsyncFailingOnce(int fd)
{
    if (std::exchange(s_failNext, false)) {
        errno = EIO;
        return -1;
    }
    return ::fsync(fd);
}

int renameFailingOnce(const char *from, const char *to)
{
    if (std::exchange(s_failNext, false)) {
        // The error a rename gives when source and target are on different file systems.
        errno = EXDEV;
        return -1;
    }
    return ::rename(from, to);
}

struct Fault {
    const char *name;
    // The system calls a save goes through, in the order write, fsync, rename.
    velturine::AtomicFileCalls calls;
};

void PrintTo(const Fault &c, std::ostream *os)
{
    *os << c.name;
}

class FailedSave : public testing::TestWithParam<Fault>
{
};

// Catches a half-written file, events lost with the failed save, and events
// counted twice when the next save brings them in.
TEST_P(FailedSave, LeavesTheOldFileAndTheNextSaveBringsTheEventsInOnce)
{
    TempDir dir;
    const fs::path file = dir / "best-times.txt";
    writeBytes(file, savedText());
    ScoreFile scores(file, GetParam().calls);
    ASSERT_EQ(scores.load(), State::Ok);
    scores.gameStarted(board);
    scores.gameFinished(board, game("Bo", 25));

    // Set only now, after loading and recording, so the fault is spent in the save.
    s_failNext = true;
    EXPECT_THROW(scores.save(), velturine::Error);
    EXPECT_EQ(readBytes(file), savedText());
    // The failed save has to clear away whatever it had written beside the file.
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"best-times.txt"});
    EXPECT_EQ(scores.state(), State::Ok);
    EXPECT_TRUE(scores.hasUnsavedEvents());

    // The fault cleared its own flag, so the same calls now work and the pending events go
    // through.
    scores.save();
    ScoreFile reread(file);
    ASSERT_EQ(reread.load(), State::Ok);
    // One game started in the file and one in this run. Events brought in twice would make it
    // three.
    EXPECT_EQ(reread.book().board(board).statistics.started, 2);
    EXPECT_EQ(reread.book().board(board).statistics.finished, 2);
    EXPECT_EQ(namesInBest(reread.book()), (std::vector<std::string>{"Bo", "Ana"}));
}

// Each case swaps one call for a failing one and leaves the other two real, so the three steps of
// a save are broken one at a time.
INSTANTIATE_TEST_SUITE_P(
    Steps, FailedSave,
    testing::Values(Fault{"WriteFailsHalfWay", {&writeFailingOnce, &::fsync, &::rename}},
                    Fault{"FlushFails", {&::write, &fsyncFailingOnce, &::rename}},
                    Fault{"RenameFails", {&::write, &::fsync, &renameFailingOnce}}),
    [](const testing::TestParamInfo<Fault> &p) { return p.param.name; });

// Catches a file the game may read but not write taken for a foreign one,
// which would turn saving off for good.
TEST(FailedSave, AReadOnlyFileIsAnErrorNotAnUnreadableFile)
{
    TempDir dir;
    const fs::path file = dir / "best-times.txt";
    writeBytes(file, savedText());
    // A rename needs write permission on the folder and not on the file it replaces, so the rename
    // alone would not stop a save here.
    fs::permissions(file, fs::perms(0444));
    ScoreFile scores(file);
    ASSERT_EQ(scores.load(), State::Ok);
    scores.gameGivenUp(board, 12);
    EXPECT_THROW(scores.save(), velturine::Error);
    EXPECT_EQ(scores.state(), State::Ok);
    EXPECT_EQ(readBytes(file), savedText());

    fs::permissions(file, fs::perms(0644));
    scores.save();
    EXPECT_FALSE(scores.hasUnsavedEvents());
    // The saved file must come out with the permissions it had before.
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0644));
}

// Catches a reset that fails, says nothing and clears the board later, when
// the file can be written again.
TEST(FailedSave, AResetThatCannotBeWrittenIsAnErrorAndIsNotKeptForLater)
{
    TempDir dir;
    const fs::path file = dir / "best-times.txt";
    writeBytes(file, savedText());
    fs::permissions(file, fs::perms(0444));
    ScoreFile scores(file);
    ASSERT_EQ(scores.load(), State::Ok);
    scores.gameGivenUp(board, 12);
    EXPECT_THROW(scores.reset(board), velturine::Error);
    EXPECT_EQ(scores.book().board(board).statistics.finished, 1);
    EXPECT_EQ(readBytes(file), savedText());

    fs::permissions(file, fs::perms(0644));
    scores.save();
    ScoreFile reread(file);
    ASSERT_EQ(reread.load(), State::Ok);
    EXPECT_EQ(reread.book().board(board).statistics.finished, 1);
    EXPECT_EQ(reread.book().board(board).statistics.givenUp, 1);
}

// Catches a reset that clears a file it cannot read.
TEST(FailedSave, AResetOfAnUnreadableFileIsAnErrorAndLeavesIt)
{
    TempDir dir;
    const fs::path file = dir / "best-times.txt";
    writeBytes(file, foreignText());
    ScoreFile scores(file);
    ASSERT_EQ(scores.load(), State::Unreadable);
    EXPECT_THROW(scores.reset(board), velturine::Error);
    EXPECT_EQ(readBytes(file), foreignText());
}

// Catches a save run as a job that loses or repeats the events of a game
// that ended while it ran.
TEST(SaveJob, EventsRecordedWhileItRunsWaitForTheNextSave)
{
    TempDir dir;
    const fs::path file = dir / "best-times.txt";
    ScoreFile scores(file);
    scores.load();
    scores.gameFinished(board, game("Ana", 30));
    const ScoreFile::SaveJob job = scores.saveJob();
    scores.gameFinished(board, game("Bo", 25));
    scores.saveEnded(job());
    EXPECT_TRUE(scores.hasUnsavedEvents());
    EXPECT_EQ(namesInBest(scores.book()), (std::vector<std::string>{"Bo", "Ana"}));
    scores.save();
    ScoreFile reread(file);
    ASSERT_EQ(reread.load(), State::Ok);
    EXPECT_EQ(reread.book().board(board).statistics.finished, 2);
    EXPECT_EQ(namesInBest(reread.book()), (std::vector<std::string>{"Bo", "Ana"}));
}

// ---------------------------------------------------------------------------
// Two copies of the game on one file.

// Catches a save that writes its own book over what the other copy saved,
// and one that brings its own events in twice.
TEST(TwoCopies, SavingInTurnKeepsBothCopiesGamesAndCounts)
{
    TempDir dir;
    const fs::path file = dir / "best-times.txt";
    ScoreFile first(file);
    ScoreFile second(file);
    // Both load before there is a file, so each starts empty and knows nothing of the other.
    first.load();
    second.load();

    first.gameStarted(board);
    first.gameFinished(board, game("Ana", 30));
    second.gameStarted(board);
    second.gameFinished(board, game("Bo", 25));
    second.gameStarted("6x6");
    second.gameGivenUp("6x6", 100);
    first.save();
    second.save();
    // By saving, the second copy has also taken the first one's game into its own book.
    EXPECT_EQ(namesInBest(second.book()), (std::vector<std::string>{"Bo", "Ana"}));

    first.gameStarted(board);
    first.gameGivenUp(board, 40);
    first.save();

    ScoreFile third(file);
    ASSERT_EQ(third.load(), State::Ok);
    // Equal only if the first copy's last save picked up Bo's game and the 6x6 board from the
    // file.
    EXPECT_EQ(third.book(), first.book());
    const scores::Statistics &s = third.book().board(board).statistics;
    EXPECT_EQ(s.started, 3);
    EXPECT_EQ(s.finished, 2);
    EXPECT_EQ(s.givenUp, 1);
    // 30 + 25 finished and 40 given up make 95. The 100 seconds on 6x6 belong to another board.
    EXPECT_EQ(s.secondsPlayed, 95);
    // Recent times follow the order of saving, so Ana's 30 comes first, while the table puts Bo's
    // 25 on top.
    EXPECT_EQ(s.recentTimes, (std::vector<int>{30, 25}));
    EXPECT_EQ(namesInBest(third.book()), (std::vector<std::string>{"Bo", "Ana"}));
    EXPECT_EQ(third.book().board("6x6").statistics.givenUp, 1);
}

// A reset clears what was saved before it, by any copy, and nothing after it.
TEST(TwoCopies, AResetClearsTheOtherCopysSavedGamesOfThatBoardOnly)
{
    TempDir dir;
    const fs::path file = dir / "best-times.txt";
    writeBytes(file, savedText());
    ScoreFile first(file);
    ScoreFile second(file);
    first.load();
    second.load();
    second.gameFinished(board, game("Bo", 25));
    second.gameFinished("6x6", game("Bo", 90));
    // Saved after the first copy loaded, so that copy has not seen either of Bo's games when it
    // resets.
    second.save();

    // Pending events keep their order: the reset has to be applied to the file's contents before
    // Cy's game, or that game would be wiped too.
    first.reset(board);
    first.gameFinished(board, game("Cy", 50));
    first.save();
    // Ana was in the file at load and Bo came later from the other copy; the reset clears both.
    EXPECT_EQ(namesInBest(first.book()), std::vector<std::string>{"Cy"});
    EXPECT_EQ(first.book().board(board).statistics.finished, 1);
    // Bo's game on 6x6 reaches the first copy through its save, untouched by the reset of 4x4.
    EXPECT_EQ(first.book().board("6x6").statistics.finished, 1);
}

// ---------------------------------------------------------------------------
// The slips, in a file of their own beside the best times.

Entry counted(std::string name, int seconds, int slips)
{
    Entry entry = game(std::move(name), seconds);
    entry.slips = slips;
    return entry;
}

// Catches slips written into the best times file (which earlier versions of
// the game must go on reading as they wrote it), slips lost between two
// copies, and an entry of an earlier version given another's slips.
TEST(Slips, AreKeptBesideTheBestTimesForEachEntryAndBoard)
{
    TempDir dir;
    const fs::path file = dir / "best-times.txt";
    ScoreFile first(file);
    ScoreFile second(file);
    first.load();
    second.load();
    first.gameFinished(board, counted("Ana", 30, 2));
    first.save();
    second.gameFinished(board, counted("Bo", 25, 0));
    second.gameFinished(board, game("Cy", 40)); // as an earlier version kept it
    second.save();

    ScoreBook withoutSlips;
    for (Entry entry : {counted("Ana", 30, 2), counted("Bo", 25, 0), game("Cy", 40)}) {
        entry.slips.reset();
        withoutSlips.gameFinished(board, entry);
    }
    EXPECT_EQ(readBytes(file), withoutSlips.text());
    EXPECT_EQ(ScoreFile::slipsPath(file), dir / "best-times-slips.txt");

    ScoreFile third(file);
    ASSERT_EQ(third.load(), State::Ok);
    EXPECT_EQ(third.book(), second.book());
    const std::vector<Entry> &best = third.book().board(board).best;
    ASSERT_EQ(best.size(), 3u);
    EXPECT_EQ(best[0].slips, 0);
    EXPECT_EQ(best[1].slips, 2);
    EXPECT_EQ(best[2].slips, std::nullopt);
    const scores::SlipRecords &slips = third.book().slips(board);
    EXPECT_EQ(slips.games, 2);
    EXPECT_EQ(slips.averageSlips(), 1.0);
    EXPECT_EQ(slips.recent, (std::vector<scores::RecentGame>{{30, 2, "2026-12-16 11:47"},
                                                             {25, 0, "2026-12-16 11:47"}}));

    // A reset takes the board's slips with it.
    third.reset(board);
    ScoreFile fourth(file);
    fourth.load();
    EXPECT_EQ(fourth.book().slips(board), scores::SlipRecords{});
}

// Catches a damaged slips file that stops the best times from being saved,
// or that a save writes over.
TEST(Slips, ADamagedSlipsFileIsLeftAndTheBestTimesAreStillSaved)
{
    TempDir dir;
    const fs::path file = dir / "best-times.txt";
    const std::string damaged = "# Velturine slips, version 1\n\n[4x4]\ngames\tmany\n";
    writeBytes(ScoreFile::slipsPath(file), damaged);
    ScoreFile scores(file);
    scores.load();
    scores.gameFinished(board, counted("Ana", 30, 2));
    scores.save();
    EXPECT_EQ(readBytes(ScoreFile::slipsPath(file)), damaged);
    ScoreFile again(file);
    EXPECT_EQ(again.load(), State::Ok);
    ASSERT_EQ(again.book().board(board).best.size(), 1u);
    EXPECT_EQ(again.book().board(board).best[0].slips, std::nullopt);
}

} // namespace
