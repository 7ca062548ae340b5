// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scores/score_file.h"

#include "common/atomic_file.h"
#include "common/file_update_error.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velturine::scores
{

/// How bringing changes into a book's file ended.
struct BookUpdate {
    /// The file in place could not be read as a book of its kind and was left alone.
    bool unreadable = false;
    /// Whether the book was written to the file.
    bool written = false;
    /// Why the file could not be written; empty when nothing failed.
    std::string error;
};

/// Brings changes into the book kept in `file`, in one atomic replacement
/// under the file's lock: reads the book as the file has it now (an empty one
/// when there is no file), lets `apply` change it and writes its text. `book`
/// is left as what was written. A file that does not read as a book of its
/// kind is left alone. Makes the file's folder when it is missing. For any
/// thread: nothing it meets leaves it, the update says it.
///
/// `Book` is a value read by `Book::fromText(text)` (nothing when the text is
/// not one) and written by `book.text()`.
template <typename Book, typename Apply>
BookUpdate updateBook(const std::filesystem::path &file, const AtomicFileCalls &calls, Book &book,
                      const Apply &apply)
{
    BookUpdate update;
    try {
        createFolder(file.parent_path());
        bool unreadable = false;
        updateFile(
            file,
            [&](const std::optional<std::string> &present) -> std::optional<std::string> {
                book = Book();
                if (present) {
                    std::optional<Book> onDisk = Book::fromText(*present);
                    if (!onDisk) {
                        unreadable = true;
                        return std::nullopt;
                    }
                    book = std::move(*onDisk);
                }
                apply(book);
                return book.text();
            },
            calls);
        update.unreadable = unreadable;
        update.written = !unreadable;
    } catch (const FileUpdateError &failure) {
        if (failure.unreadable())
            update.unreadable = true;
        else
            update.error = failure.what();
    } catch (const std::exception &failure) {
        // On another thread nothing may escape; the changes wait for the next update.
        update.error = failure.what();
    }
    return update;
}

/// What a landed save leaves: the first `saved` of the `unsaved` events are
/// in the file, whose book is `written`; the book becomes it, with the events
/// that came while the save ran laid on top again by `replay(book, event)`,
/// for the next save.
template <typename Book, typename Event, typename Replay>
void takeWrittenBook(std::vector<Event> &unsaved, std::size_t saved, Book &book,
                     const Book &written, const Replay &replay)
{
    unsaved.erase(unsaved.begin(),
                  unsaved.begin() + static_cast<std::ptrdiff_t>(std::min(saved, unsaved.size())));
    book = written;
    for (const Event &event : unsaved)
        replay(book, event);
}

} // namespace velturine::scores
