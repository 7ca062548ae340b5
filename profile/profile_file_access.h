// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <cstdio>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace profile
{

class Document;

/// The system calls a save goes through. Tests replace one of them to make a
/// save fail part way and check that the old file survives.
struct SaveCalls {
    ssize_t (*write)(int fd, const void *data, std::size_t size) = &::write;
    int (*fsync)(int fd) = &::fsync;
    int (*rename)(const char *from, const char *to) = &::rename;
};

/// The whole content of a regular file, or nothing if it is missing, is not a
/// regular file (a directory, a pipe) or cannot be read. Never throws but bad_alloc.
std::optional<std::string> readRegularFile(const std::filesystem::path &file);

/// Loads the file (following symbolic links to the real file), lets edit change
/// it, and saves the result atomically if anything changed: the new content goes
/// to a temporary file beside it, is flushed to disk and renamed over the old
/// one, which keeps its permission bits. A file we may not write, a read-only
/// file even for root, or any failed step throws WriteError and leaves the old
/// file as it was.
void updateFile(const std::filesystem::path &file, const std::function<void(Document &)> &edit,
                const SaveCalls &calls);

} // namespace profile
