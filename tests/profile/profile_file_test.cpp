// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile/profile.h"
#include "profile/profile_file_access.h"
#include "profile_fuzz_checks.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace
{

namespace profile = velturine::profile;

namespace fs = std::filesystem;
using velturine::test::readBytes;
using velturine::test::TempDir;
using velturine::test::writeBytes;

// Runs the profile's file functions on real files, each test in a temporary folder of its own, and
// looks at both the content and the names left in the folder. Reads must fall back to the default,
// and saves must replace the file as a whole or throw WriteError. To reach the middle of a save,
// tests hand updateFile a SaveCalls whose write, fsync, rename or link function fails, counts,
// stalls or kills the process. Those functions keep their state in file-level variables, which a
// test resets before it uses them in its own process.
constexpr const char *section = "TFprincipal";
// Ana and 42 differ from the defaults used in the tests, Velturine and 59, so a value that was
// read can be told from a fallback. Failed saves are checked against these exact bytes.
const std::string recordFile =
    "[TFprincipal]\r\ntoprecordname_Caption=Ana\r\ntoprecord_Caption=42\r\n";

// Uses the effective user, as that is the one whose rights count when a file is opened. Cases that
// rely on permission bits are skipped for root, whom the bits do not stop.
bool runningAsRoot()
{
    return ::geteuid() == 0;
}

// The files in a folder, leaving out the lock file that saves set up beside
// the record file and that stays there for good.
std::vector<std::string> namesIn(const fs::path &dir)
{
    std::vector<std::string> names;
    for (const fs::directory_entry &entry : fs::directory_iterator(dir)) {
        // Temporary files of a save stay in the list on purpose, since finding them is how the
        // tests notice leftovers.
        if (entry.path().filename() != ".velturine.ini.lock")
            names.push_back(entry.path().filename().string());
    }
    // The order in which a directory is listed is unspecified, and the tests compare with fixed
    // lists.
    std::sort(names.begin(), names.end());
    return names;
}

std::string garbage(std::size_t size)
{
    // The seed is fixed and the output of mt19937 is laid down by the standard, so every run gets
    // the same bytes and a failure can be repeated.
    std::mt19937 random(12345);
    std::string bytes(size, '\0');
    for (char &c : bytes)
        c = static_cast<char>(random() & 0xFF);
    return bytes;
}

// ---------------------------------------------------------------------------
// Reads never fail: whatever is wrong with the file gives the default.

struct ReadCase {
    // prepare receives a path in a fresh folder where nothing exists yet, and puts there whatever
    // the case needs. needsNonRoot marks cases that permission bits make work.
    const char *name;
    std::function<void(const fs::path &file)> prepare;
    std::string expected;
    bool needsNonRoot = false;
};

// GoogleTest finds this by its name when it prints a parameter. Without it the struct would be
// shown as a dump of its raw bytes.
void PrintTo(const ReadCase &c, std::ostream *os)
{
    *os << c.name;
}

class ReadsNeverFail : public testing::TestWithParam<ReadCase>
{
};

TEST_P(ReadsNeverFail, GiveTheDefaultOrTheRuleResult)
{
    if (GetParam().needsNonRoot && runningAsRoot())
        GTEST_SKIP() << "root reads files whatever their mode, so this cannot be unreadable";
    TempDir dir;
    const fs::path file = dir / "velturine.ini";
    GetParam().prepare(file);
    EXPECT_EQ(profile::readString(file, section, "toprecordname_Caption", "Velturine"),
              GetParam().expected);
    // The expected name decides the expected number too: the default name means nothing was read,
    // so 59, and any other name means the record was found, so 42.
    EXPECT_EQ(profile::readInteger(file, section, "toprecord_Caption", 59),
              GetParam().expected == "Velturine" ? 59 : 42);
}

// PipeInPlace has no writer, and a plain blocking open for reading would wait for one for ever, so
// the case hangs unless the reader avoids that. In RecordAfterGarbage the added line feed ends the
// last garbage line, which lets the section header start a line of its own.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadsNeverFail,
    testing::Values(
        ReadCase{"MissingFile", [](const fs::path &) {}, "Velturine"},
        ReadCase{"DirectoryInPlace", [](const fs::path &f) { fs::create_directory(f); },
                 "Velturine"},
        ReadCase{"PipeInPlace", [](const fs::path &f) { ::mkfifo(f.c_str(), 0600); }, "Velturine"},
        ReadCase{"BinaryGarbage", [](const fs::path &f) { writeBytes(f, garbage(1 << 16)); },
                 "Velturine"},
        ReadCase{"Unreadable",
                 [](const fs::path &f) {
                     writeBytes(f, recordFile);
                     // Comes after the write, which would otherwise be refused. It takes the
                     // rights from the owner as well, under whose account the test runs.
                     fs::permissions(f, fs::perms::none);
                 },
                 "Velturine", true},
        ReadCase{"RecordAfterGarbage",
                 [](const fs::path &f) { writeBytes(f, garbage(4096) + "\n" + recordFile); },
                 "Ana"}),
    [](const testing::TestParamInfo<ReadCase> &p) { return p.param.name; });

TEST(ReadsNeverFail, ReadOfAFileInAMissingFolder)
{
    TempDir dir;
    EXPECT_EQ(profile::readString(dir / "nowhere/velturine.ini", section, "k", "d"), "d");
}

TEST(ReadsNeverFail, LongValueIsCutTo2047)
{
    TempDir dir;
    const fs::path file = dir / "velturine.ini";
    // The second key follows the long line, so reading it shows that the limit shortens only the
    // value given back and does not make the parser lose its place.
    writeBytes(file, "[TFprincipal]\ntoprecordname_Caption=" + std::string(100000, 'n') +
                         "\ntoprecord_Caption=42\n");
    EXPECT_EQ(profile::readString(file, section, "toprecordname_Caption", ""),
              std::string(2047, 'n'));
    EXPECT_EQ(profile::readInteger(file, section, "toprecord_Caption", 59), 42);
}

// A file filled up to the size limit, with the record at its very end.
std::string fileOfSize(std::size_t size)
{
    // The size must be at least that of the record, or the unsigned subtraction below wraps
    // around. Whole fillers go in while the record still fits behind them, and line feeds make up
    // the rest. With a size of 200, a filler of 54 bytes and a record of 64, two fillers give 108,
    // then 28 line feeds and the record make exactly 200.
    const std::string filler = "[Filler]\nsome_key = some value that fills the file up\n";
    std::string bytes;
    bytes.reserve(size);
    while (bytes.size() + filler.size() + recordFile.size() <= size)
        bytes += filler;
    bytes.append(size - bytes.size() - recordFile.size(), '\n');
    return bytes + recordFile;
}

// readable decides both halves of the test: whether the record is found, and whether a save goes
// through or is refused.
struct SizeCase {
    const char *name;
    std::uintmax_t size;
    bool sparse; // made with truncate, so that even tens of gigabytes cost no disk
    bool readable;
};

void PrintTo(const SizeCase &c, std::ostream *os)
{
    *os << c.name;
}

class FileSizeLimit : public testing::TestWithParam<SizeCase>
{
};

// Catches a read that tries to hold a file of any size (bad_alloc thrown at the
// player, or minutes of scanning), a limit that is off by one, and a save that
// replaces a file it could not read whole with one that lost its content.
TEST_P(FileSizeLimit, BeyondItAFileReadsAsNoneAndIsNotRewritten)
{
    TempDir dir;
    const fs::path file = dir / "velturine.ini";
    if (GetParam().sparse) {
        // The record stands at the front here, so a reader that took only the first part of an
        // oversized file would find Ana and fail the case.
        writeBytes(file, recordFile);
        // Growing a file this way adds zero bytes without writing them, on file systems that
        // support holes.
        fs::resize_file(file, GetParam().size);
    } else {
        writeBytes(file, fileOfSize(GetParam().size));
    }
    // The clock covers both reads below, the single value and the whole document.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(profile::readString(file, section, "toprecordname_Caption", "Velturine"),
              GetParam().readable ? "Ana" : "Velturine");
    EXPECT_EQ(profile::Document::readFile(file).bytes().empty(), !GetParam().readable);
    // Generous, for sanitizer builds on a busy machine; a quadratic scan takes minutes.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));

    // Taken after the reads and before the save, so any difference later on comes from the save.
    const auto modified = fs::last_write_time(file);
    if (GetParam().readable) {
        // Replacing 42 by 7 makes the file one byte shorter, so the file at the limit stays within
        // it and can be read again.
        profile::writeString(file, section, "toprecord_Caption", "7");
        EXPECT_EQ(profile::readInteger(file, section, "toprecord_Caption", 59), 7);
    } else {
        EXPECT_THROW(profile::writeString(file, section, "toprecord_Caption", "7"),
                     profile::WriteError);
        // The content of the huge file is not compared, as that would mean reading all of it. Size
        // and time of last change show that it was left alone.
        EXPECT_EQ(fs::file_size(file), GetParam().size);
        EXPECT_EQ(fs::last_write_time(file), modified);
    }
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"velturine.ini"});
}

// The first two sizes pin the limit from both sides. The third needs the wide type, since 30 << 30
// does not fit in an int.
INSTANTIATE_TEST_SUITE_P(
    Sizes, FileSizeLimit,
    testing::Values(SizeCase{"AtTheLimit", profile::maxFileSize, false, true},
                    SizeCase{"OneByteOver", profile::maxFileSize + 1, false, false},
                    SizeCase{"ThirtyGigabytes", std::uintmax_t{30} << 30, true, false}),
    [](const testing::TestParamInfo<SizeCase> &p) { return p.param.name; });

// ---------------------------------------------------------------------------
// Writes that cannot be done throw WriteError and leave everything as it was.

struct WriteCase {
    // prepare sets the folder up and returns the path to save to, which need not exist: for some
    // cases its absence is the point.
    const char *name;
    std::function<fs::path(const fs::path &dir)> prepare; // returns the file to write
    bool needsNonRoot = false;
};

void PrintTo(const WriteCase &c, std::ostream *os)
{
    *os << c.name;
}

class FailedWrites : public testing::TestWithParam<WriteCase>
{
};

TEST_P(FailedWrites, ThrowAndChangeNothing)
{
    if (GetParam().needsNonRoot && runningAsRoot())
        GTEST_SKIP() << "root may write here whatever the mode says";
    TempDir dir;
    const fs::path file = GetParam().prepare(dir.path());
    // Listed after prepare, so that files the case itself made are not taken for leftovers of the
    // save.
    const std::vector<std::string> before = namesIn(dir.path());

    EXPECT_THROW(profile::writeString(file, section, "toprecord_Caption", "7"),
                 profile::WriteError);
    // The function for several keys must refuse in the same way as the one for a single key.
    EXPECT_THROW(profile::writeStrings(file, section, {{"a", "1"}, {"b", "2"}}),
                 profile::WriteError);

    // Gives the owner the rights back that a case may have taken, so that the folder can be listed
    // and emptied again.
    fs::permissions(dir.path(), fs::perms::owner_all, fs::perm_options::add);
    EXPECT_EQ(namesIn(dir.path()), before);
    // Some cases have no file, or a directory, at this path. For those the list of names is the
    // whole check.
    if (fs::is_regular_file(file)) {
        // The UnreadableFile case left the owner without the right to read, which the comparison
        // needs.
        fs::permissions(file, fs::perms::owner_read, fs::perm_options::add);
        EXPECT_EQ(readBytes(file), recordFile);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, FailedWrites,
    testing::Values(WriteCase{"ReadOnlyFileEvenForRoot",
                              [](const fs::path &dir) {
                                  writeBytes(dir / "velturine.ini", recordFile);
                                  // This case runs for root too, whom the system would let write
                                  // despite the mode. The save therefore has to respect the
                                  // missing write bits itself.
                                  fs::permissions(dir / "velturine.ini", fs::perms(0444));
                                  return dir / "velturine.ini";
                              }},
                    WriteCase{"MissingFolder",
                              [](const fs::path &dir) { return dir / "nowhere/velturine.ini"; }},
                    WriteCase{"FolderIsAFile",
                              [](const fs::path &dir) {
                                  // An ordinary file where the path needs a folder, so nothing can
                                  // be created beneath it.
                                  writeBytes(dir / "folder", "x");
                                  return dir / "folder/velturine.ini";
                              }},
                    WriteCase{"DirectoryInPlace",
                              [](const fs::path &dir) {
                                  fs::create_directory(dir / "velturine.ini");
                                  return dir / "velturine.ini";
                              }},
                    WriteCase{"UnwritableFolder",
                              [](const fs::path &dir) {
                                  writeBytes(dir / "velturine.ini", recordFile);
                                  // The file itself stays writable, but replacing it means making
                                  // a new name in the folder, and that needs the right to write
                                  // there.
                                  fs::permissions(dir, fs::perms(0555));
                                  return dir / "velturine.ini";
                              },
                              true},
                    WriteCase{"NewFileInUnwritableFolder",
                              [](const fs::path &dir) {
                                  fs::permissions(dir, fs::perms(0555));
                                  return dir / "velturine.ini";
                              },
                              true},
                    WriteCase{"UnreadableFile",
                              [](const fs::path &dir) {
                                  writeBytes(dir / "velturine.ini", recordFile);
                                  // Write-only: the save could store new bytes but cannot see the
                                  // old ones it has to keep, so it must refuse instead of starting
                                  // from an empty document.
                                  fs::permissions(dir / "velturine.ini", fs::perms(0200));
                                  return dir / "velturine.ini";
                              },
                              true}),
    [](const testing::TestParamInfo<WriteCase> &p) { return p.param.name; });

// ---------------------------------------------------------------------------
// A save that fails part way leaves the old file whole and no litter behind.

bool s_halfWritten = false;

// Stands in for a disk that fills up during the save. The first call stores half and reports a
// short count, which is no error yet; the caller has to come back with the rest and is then told
// that no space is left.
ssize_t writeHalfThenFail(int fd, const void *data, std::size_t size)
{
    // Half of a single byte would be a write of nothing, so such a call fails at once.
    if (!s_halfWritten && size > 1) {
        s_halfWritten = true;
        return ::write(fd, data, size / 2);
    }
    errno = ENOSPC;
    return -1;
}

// A save that ignored this result would replace a good file by one whose bytes may not have
// reached the disk.
int failingFsync(int)
{
    errno = EIO;
    return -1;
}

// By this time the new file is complete, so the save has to throw and also remove it.
int failingRename(const char *, const char *)
{
    errno = EXDEV;
    return -1;
}

// The set of system calls for one save, with one of them replaced by a failing one.
struct Fault {
    const char *name;
    profile::SaveCalls calls;
};

void PrintTo(const Fault &c, std::ostream *os)
{
    *os << c.name;
}

class MidSaveFailure : public testing::TestWithParam<Fault>
{
};

TEST_P(MidSaveFailure, LeavesTheOldFileIntact)
{
    // Left true by an earlier run in the same process, it would make the first write fail outright
    // and the half-written state would not be tested.
    s_halfWritten = false;
    TempDir dir;
    const fs::path file = dir / "velturine.ini";
    writeBytes(file, recordFile);
    EXPECT_THROW(profile::updateFile(
                     file,
                     [](profile::Document &d) {
                         // A long value gives the failing write a large part to leave behind,
                         // which would stand out in the old file or beside it.
                         d.set(section, "toprecordname_Caption", std::string(100000, 'z'));
                         d.set(section, "toprecord_Caption", "7");
                     },
                     GetParam().calls),
                 profile::WriteError);
    EXPECT_EQ(readBytes(file), recordFile);
    // The unfinished temporary file must be gone as soon as the failed save has thrown, without
    // waiting for the next one.
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"velturine.ini"});
}

// The calls are listed in the order write, flush, rename. Each case leaves the other two real, so
// the save gets as far as the failing step.
INSTANTIATE_TEST_SUITE_P(
    Steps, MidSaveFailure,
    testing::Values(Fault{"WriteFailsHalfWay", {&writeHalfThenFail, &::fsync, &::rename}},
                    Fault{"FlushFails", {&::write, &failingFsync, &::rename}},
                    Fault{"RenameFails", {&::write, &::fsync, &failingRename}}),
    [](const testing::TestParamInfo<Fault> &p) { return p.param.name; });

int s_renames = 0;

// Does the real rename as well, so that the result can be read back afterwards.
int countingRename(const char *from, const char *to)
{
    ++s_renames;
    return ::rename(from, to);
}

// Ten changes in one updateFile must end in a single rename. With one for each key, a reader could
// see the file with only some of them.
TEST(AtomicSave, ManyKeysAreOneReplacement)
{
    s_renames = 0;
    TempDir dir;
    const fs::path file = dir / "velturine.ini";
    profile::updateFile(file,
                        [](profile::Document &d) {
                            for (int i = 0; i < 10; ++i)
                                d.set(section, "key" + std::to_string(i), std::to_string(i));
                        },
                        {&::write, &::fsync, &countingRename});
    EXPECT_EQ(s_renames, 1);
    EXPECT_EQ(profile::readInteger(file, section, "key9", -1), 9);
}

TEST(AtomicSave, WriteStringsStoresAllKeys)
{
    TempDir dir;
    const fs::path file = dir / "velturine.ini";
    writeBytes(file, recordFile);
    profile::writeStrings(
        file, section,
        {{"toprecordname_Caption", "Bea"}, {"toprecord_Caption", "30"}, {"Visible", "0"}});
    // Keys that exist keep their places and the new one goes to the end of the section.
    EXPECT_EQ(
        readBytes(file),
        "[TFprincipal]\r\ntoprecordname_Caption=Bea\r\ntoprecord_Caption=30\r\nVisible=0\r\n");
}

TEST(AtomicSave, ReaderOfTheOldFileKeepsSeeingItWhole)
{
    TempDir dir;
    const fs::path file = dir / "velturine.ini";
    writeBytes(file, recordFile);
    // The open descriptor stays tied to the old file even after the name has been given to another
    // one.
    const int old = ::open(file.c_str(), O_RDONLY);
    ASSERT_GE(old, 0);
    profile::writeString(file, section, "toprecord_Caption", "7");
    // Ten bytes more than the old file holds, so content that had grown would show up in the
    // comparison as well.
    std::string seen(recordFile.size() + 10, '\0');
    const ssize_t got = ::pread(old, seen.data(), seen.size(), 0);
    ::close(old);
    ASSERT_GE(got, 0);
    // Cuts the buffer to what was really read, or the spare zero bytes would make the comparison
    // fail.
    seen.resize(static_cast<std::size_t>(got));
    EXPECT_EQ(seen, recordFile); // a rewrite in place would show the new bytes here
    EXPECT_EQ(profile::readInteger(file, section, "toprecord_Caption", 0), 7);
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"velturine.ini"});
}

TEST(AtomicSave, UnchangedValueDoesNotTouchTheFile)
{
    TempDir dir;
    const fs::path file = dir / "velturine.ini";
    writeBytes(file, recordFile);
    struct stat before {
    };
    ::stat(file.c_str(), &before);
    // The value is the one already stored, so the document does not change and there is nothing to
    // save.
    profile::writeString(file, section, "toprecord_Caption", "42");
    struct stat after {
    };
    ::stat(file.c_str(), &after);
    // A replacement is a new file with another inode number, even if its bytes are the same.
    // Comparing the content would not notice it.
    EXPECT_EQ(before.st_ino, after.st_ino);
}

TEST(AtomicSave, KeepsThePermissionBits)
{
    TempDir dir;
    const fs::path file = dir / "velturine.ini";
    writeBytes(file, recordFile);
    // An unusual mode, readable for others but not for the group. A new file made with the common
    // umask 022 would get 0644, so only copying the bits passes.
    fs::permissions(file, fs::perms(0604));
    profile::writeString(file, section, "toprecord_Caption", "7");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0604));
}

TEST(AtomicSave, NewFileFollowsTheUmask)
{
    TempDir dir;
    // The umask belongs to the whole process, so it is put back right after the save. With 027 the
    // usual 0666 for a new file becomes 0640.
    const mode_t old = ::umask(027);
    profile::writeString(dir / "velturine.ini", section, "toprecord_Caption", "7");
    ::umask(old);
    EXPECT_EQ(fs::status(dir / "velturine.ini").permissions(), fs::perms(0640));
}

TEST(AtomicSave, WritesThroughASymbolicLink)
{
    TempDir dir;
    fs::create_directory(dir / "real");
    writeBytes(dir / "real/velturine.ini", recordFile);
    // The target is relative and counts from the folder of the link, not from the directory the
    // test runs in, so the save has to resolve it that way.
    fs::create_symlink("real/velturine.ini", dir / "velturine.ini");
    profile::writeString(dir / "velturine.ini", section, "toprecord_Caption", "7");
    // Asks about the link itself without following it. A rename onto the link's own path would
    // have put an ordinary file here.
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir / "velturine.ini")));
    EXPECT_EQ(profile::readInteger(dir / "real/velturine.ini", section, "toprecord_Caption", 0), 7);
}

TEST(AtomicSave, DanglingLinkCreatesItsTarget)
{
    TempDir dir;
    // The target does not exist yet, so the save has to create it there and leave the link
    // standing.
    fs::create_symlink(dir / "target.ini", dir / "velturine.ini");
    profile::writeString(dir / "velturine.ini", section, "toprecord_Caption", "7");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir / "velturine.ini")));
    EXPECT_EQ(readBytes(dir / "target.ini"), "[TFprincipal]\r\ntoprecord_Caption=7\r\n");
}

TEST(AtomicSave, LinkLoopIsAWriteError)
{
    TempDir dir;
    // The two links point at each other, so following them reaches no file. The save has to report
    // that as WriteError, while a read gives the default as for any other unreadable path.
    fs::create_symlink(dir / "b.ini", dir / "a.ini");
    fs::create_symlink(dir / "a.ini", dir / "b.ini");
    EXPECT_THROW(profile::writeString(dir / "a.ini", section, "k", "v"), profile::WriteError);
    EXPECT_EQ(profile::readString(dir / "a.ini", section, "k", "d"), "d");
}

// ---------------------------------------------------------------------------
// Values that would break the file's lines, through the file functions.

TEST(RecordFileSafety, PastedNameCannotForgeTheRecordTime)
{
    TempDir dir;
    const fs::path file = dir / "velturine.ini";
    writeBytes(file, recordFile);
    // Each line break in the name becomes a blank, so the whole text stays on the name's line and
    // the 42 below remains the only record time.
    profile::writeString(file, section, "toprecordname_Caption",
                         "x\n[TFprincipal]\ntoprecord_Caption=1");
    EXPECT_EQ(profile::readString(file, section, "toprecord_Caption", ""), "42");
}

TEST(RecordFileSafety, NulInANameKeepsTheRestOfTheFile)
{
    TempDir dir;
    const fs::path file = dir / "velturine.ini";
    writeBytes(file, recordFile);
    // The length is given because a string made from the bare literal would end before the NUL.
    profile::writeString(file, section, "toprecordname_Caption", std::string("A\0B", 3));
    EXPECT_EQ(profile::readString(file, section, "toprecordname_Caption", ""), "A B");
    EXPECT_EQ(profile::readString(file, section, "toprecord_Caption", ""), "42");
}

// ---------------------------------------------------------------------------
// A save killed at any step leaves the old or the new file whole, and its
// leftovers go with the next save; saves of several processes do not overlap.

[[noreturn]] void killed()
{
    ::kill(::getpid(), SIGKILL);
    // The compiler cannot know that the signal ends the process, so this keeps the promise of
    // noreturn for the path behind it.
    std::abort();
}
// Dies before any byte of the new content is written.
ssize_t killedWrite(int, const void *, std::size_t)
{
    killed();
}
// Dies with the new content written but not flushed, and the old file still in place.
int killedFsync(int)
{
    killed();
}
// Takes the parameters of linkat, the call that gives an open file a name. The old file must still
// be the one in place when the save dies here.
int killedLink(int, const char *, int, const char *, int)
{
    killed();
}
// Dies at the last moment at which the old version is still the valid one.
int killedRename(const char *, const char *)
{
    killed();
}
// Killed after the rename, while the folder is flushed.
int s_fsyncs = 0;
int fsyncThenKilled(int fd)
{
    // The first flush is for the new file and the second for the folder. The count rises only in
    // the forked child, which has its own copy of the variable, so the parent's stays at 0 and
    // needs no reset between cases.
    if (++s_fsyncs == 2)
        killed();
    return ::fsync(fd);
}

// The calls for the save in the child process, one of which kills it, and which version must be
// found afterwards.
struct KillCase {
    const char *name;
    profile::SaveCalls calls;
    bool newVersion; // whether the new version was in place when the save died
};

void PrintTo(const KillCase &c, std::ostream *os)
{
    *os << c.name;
}

// Another copy of the game, in a child process, saving `value` as the record
// time through `calls`; it ends with 3 unless one of the calls kills or stops
// it. Gives the child's id, or -1 when it could not be started.
pid_t saveInAnotherCopy(const fs::path &file, const char *value, const profile::SaveCalls &calls)
{
    const pid_t child = ::fork();
    // Returns in the parent with the child's id, and also when fork failed with -1. Only the
    // child, which gets 0, goes on.
    if (child != 0)
        return child;
    // No exception may leave this block, or the child would carry on as a second copy of the test
    // program. It ends through _exit for the same reason: exit handlers and output buffers
    // inherited from the parent must not run or be written twice.
    try {
        profile::updateFile(
            file, [value](profile::Document &d) { d.set(section, "toprecord_Caption", value); },
            calls);
    } catch (...) {
    }
    ::_exit(3);
}

class KilledSave : public testing::TestWithParam<KillCase>
{
};

// Catches a half-written file after a crash, and temporary files that stay in
// the configuration folder for ever.
TEST_P(KilledSave, LeavesAWholeFileAndTheNextSaveLeavesNoLitter)
{
    TempDir dir;
    const fs::path file = dir / "velturine.ini";
    writeBytes(file, recordFile);
    const pid_t child = saveInAnotherCopy(file, "7", GetParam().calls);
    ASSERT_GE(child, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child that ended with 3 did not die in the replaced call, so the checks below would say
    // nothing about a killed save.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;

    EXPECT_EQ(profile::readInteger(file, section, "toprecord_Caption", 59),
              GetParam().newVersion ? 7 : 42);
    EXPECT_EQ(profile::readString(file, section, "toprecordname_Caption", ""), "Ana");
    // The new name differs from the stored one on purpose: a save that changes nothing leaves the
    // folder untouched, and the leftovers are to be removed by one that writes.
    profile::writeString(file, section, "toprecordname_Caption", "Bo");
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"velturine.ini"});
}

// The new version counts only once the rename is done, so just the last case expects it.
// WhileNaming is the one case that sets the fourth call; the others take its default.
INSTANTIATE_TEST_SUITE_P(
    Steps, KilledSave,
    testing::Values(KillCase{"WhileWriting", {&killedWrite, &::fsync, &::rename}, false},
                    KillCase{"WhileFlushing", {&::write, &killedFsync, &::rename}, false},
                    KillCase{"WhileNaming", {&::write, &::fsync, &::rename, &killedLink}, false},
                    KillCase{"BeforeTheRename", {&::write, &::fsync, &killedRename}, false},
                    KillCase{"AfterTheRename", {&::write, &fsyncThenKilled, &::rename}, true}),
    [](const testing::TestParamInfo<KillCase> &p) { return p.param.name; });

// Catches a sweep that removes the file of a save still running in another
// copy of the game, and one that misses a dead save's file.
TEST(KilledSave, OnlyFilesNoSaveHoldsAreRemoved)
{
    TempDir dir;
    const fs::path file = dir / "velturine.ini";
    writeBytes(file, recordFile);
    // Follows the pattern of a save's temporary files, and nobody holds a lock on it.
    const fs::path dead = dir / ".velturine.ini.new-999999-1";
    const fs::path live = dir / ".velturine.ini.new-1-1";
    // Lacks the leading dot, so it is not a temporary file of a save and must survive both saves.
    const fs::path foreign = dir / "velturine.ini.new-999999-1";
    for (const fs::path &path : {dead, live, foreign})
        writeBytes(path, "[TFprincipal]\r\n");
    const int held = ::open(live.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    // The lock belongs to this open descriptor. A save in the same process that opens the file
    // again is therefore refused the lock, just as another process would be.
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    // Must remove the dead file and keep the locked one, although their names have the same form.
    profile::writeString(file, section, "toprecord_Caption", "7");
    EXPECT_EQ(namesIn(dir.path()),
              (std::vector<std::string>{".velturine.ini.new-1-1", "velturine.ini",
                                        "velturine.ini.new-999999-1"}));
    ::close(held);
    // Closing the descriptor released the lock, so the same file now counts as abandoned. The
    // value changes again so that this save really writes.
    profile::writeString(file, section, "toprecord_Caption", "8");
    EXPECT_EQ(namesIn(dir.path()),
              (std::vector<std::string>{"velturine.ini", "velturine.ini.new-999999-1"}));
}

// Set in the thread of the earlier save and read in the test's own thread, hence atomic.
std::atomic<bool> s_stalled{false};

// A save that stops for a while just before its rename, as a copy of the game
// the system has stopped would.
int stallingRename(const char *from, const char *to)
{
    // Set before the sleep, so that the later save can start while this one is still waiting to
    // rename.
    s_stalled = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    return ::rename(from, to);
}

// Catches an earlier save that, finishing late, overwrites the save that came
// after it: the copy of the game that closes last must win.
TEST(SavesOfSeveralCopies, TheLaterSaveWinsOverAStalledEarlierOne)
{
    TempDir dir;
    const fs::path file = dir / "velturine.ini";
    writeBytes(file, recordFile);
    // Must be reset before the thread starts, or a value from an earlier run would let the later
    // save begin first.
    s_stalled = false;
    std::thread earlier([&] {
        profile::updateFile(file,
                            [](profile::Document &d) {
                                d.set(section, "toprecordname_Caption", "Earlier");
                                // Only the earlier save sets this key. It shows afterwards whether
                                // the later one read the file after the earlier rename or before
                                // it.
                                d.set(section, "toprecord_Caption", "30");
                            },
                            {&::write, &::fsync, &stallingRename});
    });
    // Once the flag is set the earlier save has reached its rename, so from here on the two really
    // overlap.
    while (!s_stalled)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // However short its own patience: the earlier save is running, not stuck.
    profile::SaveCalls patient;
    // Shorter than the 300 ms stall, so the later save must go on waiting beyond its own limit as
    // long as the holder is running.
    patient.lockWait = std::chrono::milliseconds(50);
    profile::updateFile(
        file, [](profile::Document &d) { d.set(section, "toprecordname_Caption", "Later"); },
        patient);
    // Joined before the checks, so that a rename that came too late would already have done its
    // damage and be seen.
    earlier.join();
    EXPECT_EQ(profile::readString(file, section, "toprecordname_Caption", ""), "Later");
    // The later save was made on top of the earlier one.
    EXPECT_EQ(profile::readInteger(file, section, "toprecord_Caption", 59), 30);
}

// The whole process stops here, in the middle of its save. The value after it would matter only if
// the process were continued, and the test kills it instead.
int stoppingRename(const char *, const char *)
{
    ::raise(SIGSTOP);
    return -1;
}

// Catches a close that hangs for ever behind a copy of the game the system
// has stopped in the middle of its save.
TEST(SavesOfSeveralCopies, ACopyStoppedInItsSaveDoesNotStopTheSave)
{
    TempDir dir;
    const fs::path file = dir / "velturine.ini";
    writeBytes(file, recordFile);
    const pid_t child = saveInAnotherCopy(file, "5", {&::write, &::fsync, &stoppingRename});
    ASSERT_GE(child, 0);
    int status = 0;
    // WUNTRACED makes the wait end when the child is stopped. Without it the call would return
    // only at the child's death, which does not come by itself.
    ASSERT_EQ(::waitpid(child, &status, WUNTRACED), child);
    ASSERT_TRUE(WIFSTOPPED(status)) << status;

    profile::SaveCalls calls;
    calls.lockWait = std::chrono::milliseconds(200);
    const auto start = std::chrono::steady_clock::now();
    profile::updateFile(
        file, [](profile::Document &d) { d.set(section, "toprecord_Caption", "7"); }, calls);
    // Measured before the child is killed, so the time is what the save needed while the stopped
    // copy was still there.
    const auto took = std::chrono::steady_clock::now() - start;
    ::kill(child, SIGKILL);
    // SIGKILL ends a stopped process too, and this wait collects it so that no dead child is left
    // behind.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The save must use up its whole patience before it goes ahead, and the bound below, wide
    // enough for a busy machine, shows that it does not hang.
    EXPECT_GE(took, std::chrono::milliseconds(200));
    EXPECT_LT(took, std::chrono::seconds(5));
    // The stopped copy wanted to store 5 and did not get to its rename, so 7 must be the value in
    // place.
    EXPECT_EQ(profile::readInteger(file, section, "toprecord_Caption", 59), 7);
}

// Catches a close that hangs behind a lock whose holder cannot be known (an
// earlier version of the game, another PID namespace), and a save that gives
// up instead of going ahead once the wait is over.
TEST(SavesOfSeveralCopies, ALockHeldTooLongDoesNotStopTheSave)
{
    TempDir dir;
    const fs::path file = dir / "velturine.ini";
    writeBytes(file, recordFile);
    const fs::path lockFile = dir / ".velturine.ini.lock";
    // No save has run in this folder yet, so the lock file has to be created here. It stays empty,
    // so nothing in it tells who holds the lock.
    const int held = ::open(lockFile.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(held, 0);
    // Held until after the save has returned, so the save cannot succeed by getting the lock in
    // the end.
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    profile::SaveCalls calls;
    calls.lockWait = std::chrono::milliseconds(200);
    const auto start = std::chrono::steady_clock::now();
    profile::updateFile(
        file, [](profile::Document &d) { d.set(section, "toprecord_Caption", "7"); }, calls);
    const auto took = std::chrono::steady_clock::now() - start;
    ::close(held);
    // Less than this would mean that the save passed over the lock without waiting for its holder.
    EXPECT_GE(took, std::chrono::milliseconds(200));
    EXPECT_LT(took, std::chrono::seconds(5));
    EXPECT_EQ(profile::readInteger(file, section, "toprecord_Caption", 59), 7);
}

// Steps at which a copy of the game stops once (as under a debugger, or by
// SIGSTOP) and, continued, carries on.
bool s_stopped = false;
void stopOnce()
{
    if (!std::exchange(s_stopped, true))
        ::raise(SIGSTOP);
}
ssize_t stoppingWrite(int fd, const void *data, std::size_t size)
{
    stopOnce();
    return ::write(fd, data, size);
}
int stoppingFsync(int fd)
{
    stopOnce();
    return ::fsync(fd);
}
int stoppingLink(int fromDir, const char *from, int toDir, const char *to, int flags)
{
    stopOnce();
    return ::linkat(fromDir, from, toDir, to, flags);
}
int stoppedThenRename(const char *from, const char *to)
{
    stopOnce();
    return ::rename(from, to);
}

struct StopCase {
    const char *name;
    profile::SaveCalls calls;
};

void PrintTo(const StopCase &c, std::ostream *os)
{
    *os << c.name;
}

class WaitedOutSave : public testing::TestWithParam<StopCase>
{
};

// Catches a copy of the game that, stopped in its save long enough for
// another copy to go ahead without it, lands its version afterwards over the
// other's, built from what the file held before.
TEST_P(WaitedOutSave, CannotLandOverTheSaveThatWentAhead)
{
    TempDir dir;
    const fs::path file = dir / "velturine.ini";
    writeBytes(file, recordFile);
    s_stopped = false;
    const pid_t child = saveInAnotherCopy(file, "5", GetParam().calls);
    ASSERT_GE(child, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, WUNTRACED), child);
    ASSERT_TRUE(WIFSTOPPED(status)) << status;

    profile::SaveCalls calls;
    calls.lockWait = std::chrono::milliseconds(200);
    profile::updateFile(
        file, [](profile::Document &d) { d.set("Game", "Board", "6x4"); }, calls);
    EXPECT_EQ(profile::readString(file, "Game", "Board", ""), "6x4");
    ::kill(child, SIGCONT);
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << status;

    // The stopped copy's change is made again, on top of the other's.
    EXPECT_EQ(profile::readString(file, "Game", "Board", ""), "6x4");
    EXPECT_EQ(profile::readInteger(file, section, "toprecord_Caption", 59), 5);
    EXPECT_EQ(profile::readString(file, section, "toprecordname_Caption", ""), "Ana");
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"velturine.ini"});
}

INSTANTIATE_TEST_SUITE_P(
    Steps, WaitedOutSave,
    testing::Values(StopCase{"WhileWriting", {&stoppingWrite, &::fsync, &::rename}},
                    StopCase{"WhileFlushing", {&::write, &stoppingFsync, &::rename}},
                    StopCase{"WhileNaming", {&::write, &::fsync, &::rename, &stoppingLink}},
                    StopCase{"AtTheRename", {&::write, &::fsync, &stoppedThenRename}}),
    [](const testing::TestParamInfo<StopCase> &p) { return p.param.name; });

// ---------------------------------------------------------------------------
// Inputs the fuzz targets once failed on, kept as cases.

TEST(FuzzRegressions, StillPass)
{
    // The folder's path comes from a macro that the build has to define.
    const fs::path folder = VELTURINE_PROFILE_REGRESSIONS;
    // A wrong path stops the test here with the path in its message, before the loop tries to list
    // it.
    ASSERT_TRUE(fs::is_directory(folder)) << folder;
    for (const fs::directory_entry &entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        const std::optional<std::string> input = readBytes(entry.path());
        ASSERT_TRUE(input) << name;
        // The start of the file name picks the check that the input is meant for. Both checks give
        // nullopt when they find nothing wrong.
        if (name.starts_with("reader-")) {
            EXPECT_EQ(velturine::fuzz::checkReader(*input), std::nullopt) << name;
        } else if (name.starts_with("write-")) {
            EXPECT_EQ(velturine::fuzz::checkReadModifyWrite(*input), std::nullopt) << name;
        }
    }
}

} // namespace

namespace
{

ssize_t slowWrite(int fd, const void *data, std::size_t size)
{
    std::this_thread::sleep_for(std::chrono::seconds(20));
    return ::write(fd, data, size);
}

} // namespace

// Catches an end of the program that waits for as long as another copy's slow
// save takes: once saves are hurried, not even a running holder is waited for.
TEST(SavesOfSeveralCopies, AHurriedSaveGoesAheadBehindARunningCopy)
{
    TempDir dir;
    const fs::path file = dir / "velturine.ini";
    writeBytes(file, recordFile);
    const fs::path lockFile = dir / ".velturine.ini.lock";
    const pid_t holder = saveInAnotherCopy(file, "5", {&slowWrite, &::fsync, &::rename});
    ASSERT_GE(holder, 0);
    // The holder writes its id into the lock file once it has the lock.
    for (int i = 0; i < 5000 && (!fs::exists(lockFile) || fs::file_size(lockFile) == 0); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_GT(fs::file_size(lockFile), 0u);

    // Hurried for good: in a process of its own, so no other test is.
    const auto start = std::chrono::steady_clock::now();
    const pid_t saver = ::fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
        velturine::hurrySaves();
        try {
            profile::writeString(file, section, "toprecordname_Caption", "Bo");
        } catch (...) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    int status = -1;
    while (::waitpid(saver, &status, WNOHANG) == 0 &&
           std::chrono::steady_clock::now() - start < std::chrono::seconds(10))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const auto took = std::chrono::steady_clock::now() - start;
    ::kill(saver, SIGKILL);
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_LT(took, std::chrono::seconds(2));
    EXPECT_EQ(profile::readString(file, section, "toprecordname_Caption", ""), "Bo");
}
