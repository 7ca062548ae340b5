// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/atomic_file.h"

#include <cstddef>
#include <filesystem>
#include <functional>

namespace velturine::profile
{

class Document;

/// The largest record file that is read or rewritten, in bytes. The game's own
/// section is well under a kilobyte and grows by two short lines per screen
/// size it was ever closed under, so a larger file is not one the game wrote.
constexpr std::size_t maxFileSize = velturine::maxFileSize;

/// The system calls a save of the record file goes through.
using SaveCalls = AtomicFileCalls;

/// Loads the file (following symbolic links to the real file), lets edit change
/// it, and saves the result atomically if anything changed (see
/// velturine::updateFile). A file we may not write, a read-only file even for
/// root, a file larger than maxFileSize, or any failed step throws WriteError
/// and leaves the old file as it was.
void updateFile(const std::filesystem::path &file, const std::function<void(Document &)> &edit,
                const SaveCalls &calls);

} // namespace velturine::profile
