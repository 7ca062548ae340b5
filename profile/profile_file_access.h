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
#include <string_view>

namespace velturine::profile
{

class Document;

/// The largest record file that is read or rewritten, in bytes. The game's own
/// section is well under a kilobyte and grows by two short lines per screen
/// size it was ever closed under, so a larger file is not one the game wrote;
/// holding it whole (a save keeps the old and the new content) would only put
/// the player's memory at the mercy of whatever is in the file's place.
constexpr std::size_t maxFileSize = std::size_t{1} << 20;

/// The system calls a save goes through. Tests replace one of them to make a
/// save fail part way and check that the old file survives.
struct SaveCalls {
    ssize_t (*write)(int fd, const void *data, std::size_t size) = &::write;
    int (*fsync)(int fd) = &::fsync;
    int (*rename)(const char *from, const char *to) = &::rename;
    /// Gives the unnamed new file its temporary name, just before the rename.
    int (*linkat)(int fromDir, const char *from, int toDir, const char *to, int flags) = &::linkat;
    /// How long a save waits for another copy of the game to finish its own.
    std::chrono::milliseconds lockWait{2000};
};

/// The whole content of a regular file, or nothing if it is missing, is not a
/// regular file (a directory, a pipe), is larger than maxFileSize or cannot be
/// read. Never throws but bad_alloc.
std::optional<std::string> readRegularFile(const std::filesystem::path &file);

/// Loads the file (following symbolic links to the real file), lets edit change
/// it, and saves the result atomically if anything changed: the new content goes
/// to a temporary file beside it, is flushed to disk and renamed over the old
/// one, which keeps its permission bits. A file we may not write, a read-only
/// file even for root, a file larger than maxFileSize, or any failed step throws
/// WriteError and leaves the old file as it was.
///
/// Saves by several processes are serialised by an advisory lock on a hidden
/// file beside the record file (".<name>.lock"), so the one that saves last
/// wins; a lock not had within calls.lockWait does not stop the save, which then
/// goes ahead unserialised. While it holds the lock, a save also removes the
/// temporary files that saves killed part way left beside the file.
void updateFile(const std::filesystem::path &file, const std::function<void(Document &)> &edit,
                const SaveCalls &calls);

/// The temporary name prefix of a save of `file`: ".<name>.new-".
std::string temporaryPrefix(const std::filesystem::path &file);

} // namespace velturine::profile
