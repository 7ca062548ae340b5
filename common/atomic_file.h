// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

/// Files the game keeps for the player, read whole and replaced atomically.
namespace velturine
{

/// The largest file that is read or rewritten, in bytes. The game's files are
/// a few kilobytes at most, so a larger one is not one the game wrote; holding
/// it whole (a save keeps the old and the new content) would only put the
/// player's memory at the mercy of whatever is in the file's place.
constexpr std::size_t maxFileSize = std::size_t{1} << 20;

/// The system calls a save goes through. Tests replace one of them to make a
/// save fail part way and check that the old file survives.
struct AtomicFileCalls {
    ssize_t (*write)(int fd, const void *data, std::size_t size) = &::write;
    int (*fsync)(int fd) = &::fsync;
    int (*rename)(const char *from, const char *to) = &::rename;
    /// Gives the unnamed new file its temporary name, just before the rename.
    int (*linkat)(int fromDir, const char *from, int toDir, const char *to, int flags) = &::linkat;
    /// How long a save waits for another copy of the game to finish its own
    /// when that copy is stopped or cannot be seen; a running one is waited
    /// for as long as its save takes.
    std::chrono::milliseconds lockWait{2000};
};

/// What a save makes of the file's present content (nothing when there is no
/// file): the new content, or nothing to leave the file untouched.
using FileChange = std::function<std::optional<std::string>(const std::optional<std::string> &)>;

/// The whole content of a regular file, or nothing if it is missing, is not a
/// regular file (a directory, a pipe), is larger than maxFileSize or cannot be
/// read. Never throws but bad_alloc.
std::optional<std::string> readRegularFile(const std::filesystem::path &file);

/// Reads the file (following symbolic links to the real file), lets change
/// make the new content from it, and saves that atomically: it goes to a
/// temporary file in a hidden folder of the save's own beside the old one
/// (".<name>.save-<pid>-<n>"), is flushed to disk and renamed over it, and
/// the file keeps its permission bits. A file we may not write, a read-only
/// file even for root, a file we cannot read whole, or any failed step throws
/// FileUpdateError and leaves the old file as it was.
///
/// Saves by several processes are serialised by an advisory lock on a hidden
/// file beside the file (".<name>.lock"), so change always sees what the save
/// before it wrote and the later save lands last. A save waits for a running
/// holder of the lock however long it takes; a lock whose holder is stopped or
/// unknown, not had within calls.lockWait, does not stop the save, which then
/// goes ahead unserialised. It first takes away the folders of saves by
/// stopped processes, so that such a save, continued, cannot land its version
/// over newer ones: it starts over instead, and change may be called again
/// with what the file then holds. A save also removes what saves killed part
/// way left behind.
void updateFile(const std::filesystem::path &file, const FileChange &change,
                const AtomicFileCalls &calls);

/// The program is ending and must not wait: from about kHurriedWait after
/// this call on, a save that waits for the lock, behind a running holder too,
/// waits no more and goes ahead as it does behind a stopped one. Safe from any
/// thread; there is no way back.
void hurrySaves();
inline constexpr std::chrono::milliseconds kHurriedWait{300};

} // namespace velturine
