// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scores/score_book.h"

#include "common/atomic_file.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velturine::scores
{

/// Creates `folder` and those above it that are missing; new ones are the
/// player's own (0700), as the XDG rules ask for. Throws Error when one
/// cannot be made.
void createFolder(const std::filesystem::path &folder);

/// The best times file of the player, and the book it holds.
///
/// The slips of the games are kept in a file of their own beside it
/// (slipsPath()), so that the best times file stays one that earlier versions
/// of the game read and write. A slips file that is damaged or missing gives
/// no slips and changes nothing else; one that cannot be written loses the
/// slips of that save only.
///
/// Events change the book at once and are kept until save() brings them into
/// the file, on top of whatever other copies of the game saved meanwhile. A
/// file that cannot be read as one this program wrote is never changed: while
/// it is there, saving is off and state() says so; every load() and every save
/// looks at the file again, so that once it is mended or removed the events
/// kept meanwhile are saved.
///
/// A save can wait a long time for the lock of another copy's save, so it can
/// be run on another thread: saveJob() takes what it needs, and the object
/// hears how it ended through saveEnded(), on its own thread.
class ScoreFile
{
  public:
    /// What load() or the last save() found in the file's place.
    enum class State {
        /// No file yet: the book starts empty, and a save creates the file.
        Missing,
        /// The file was read.
        Ok,
        /// The file is damaged, too large, not one of ours, not a regular file
        /// or cannot be read: it is left alone, and nothing is saved.
        Unreadable,
    };

    /// How a save ended.
    struct SaveResult {
        /// Ok when the file was written or there was nothing to write;
        /// Unreadable when the file in place could not be read and was left alone.
        State state = State::Ok;
        /// Why the file could not be written; empty when nothing failed.
        std::string error;
        /// Whether `book` was written to the file.
        bool written = false;
        /// The book as written: the file as it was, with the events brought in.
        ScoreBook book;
        /// How many of the unsaved events, the oldest first, it brought in.
        std::size_t events = 0;
    };
    /// A save that uses nothing of the object that made it, for any thread.
    using SaveJob = std::function<SaveResult()>;

    /// The file at `file`; it is not read before load(). Tests pass their own
    /// system calls in `calls`.
    explicit ScoreFile(std::filesystem::path file, AtomicFileCalls calls = {});

    /// Where the file goes for these values of XDG_DATA_HOME and the home
    /// folder: a relative or empty XDG_DATA_HOME is ignored, as the XDG rules say.
    static std::filesystem::path defaultPath(std::string_view xdgDataHome, std::string_view home);
    /// Where the file goes for this process's environment.
    static std::filesystem::path defaultPath();

    /// The file's path as given.
    const std::filesystem::path &path() const { return m_file; }
    /// The slips file beside it: "best-times-slips.txt" beside "best-times.txt".
    static std::filesystem::path slipsPath(const std::filesystem::path &file);
    /// What the file was found to be.
    State state() const { return m_state; }
    /// The book: the file's content as last read or saved, with the events since.
    const ScoreBook &book() const { return m_book; }
    /// Whether there are events that save() has not yet brought into the file.
    bool hasUnsavedEvents() const { return !m_unsaved.empty(); }

    /// Reads the file into the book (the events not yet saved are kept on top).
    /// Not while a save job runs: it may have brought some of them in already.
    State load();

    /// Counts a started game (see ScoreBook).
    void gameStarted(const std::string &key);
    /// Counts a finished game; returns its place in the table or nothing.
    std::optional<int> gameFinished(const std::string &key, const Entry &entry);
    /// Counts a game given up after `seconds` on the clock.
    void gameGivenUp(const std::string &key, int seconds);
    /// Puts an entry in the table without counting a game (see ScoreBook).
    std::optional<int> addEntry(const std::string &key, const Entry &entry);
    /// Clears the table and the statistics of one board in the file at once
    /// (the unsaved events are saved with it). Throws Error when the file
    /// cannot be written or read; nothing is then cleared, now or later.
    void reset(const std::string &key);

    /// Brings the unsaved events into the file: under the save lock it reads
    /// the file as it is now, applies them to it and replaces it atomically;
    /// the book becomes what was written. Does nothing when there is nothing
    /// to save; turns saving off when the file is unreadable, and on again
    /// when it no longer is. Throws Error when the file cannot be written; it
    /// is then as it was, and the events wait for the next save.
    void save();

    /// The save of the unsaved events as a job; hand its result to saveEnded().
    SaveJob saveJob() const;
    /// The save of the unsaved events and then the clearing of board `key`.
    /// When it fails, the board stays as it is: the clearing does not wait for
    /// a later save.
    SaveJob resetJob(const std::string &key) const;
    /// Takes in how a job of this object ended. No other job may have ended
    /// since this one was made, and no load() may have run meanwhile.
    void saveEnded(const SaveResult &result);

  private:
    using Event = std::function<void(ScoreBook &)>;
    void record(Event event);
    // Brings `events` and then `last` (when given) into the file; any thread.
    static SaveResult write(const std::filesystem::path &file, const AtomicFileCalls &calls,
                            const std::vector<Event> &events, const Event *last);
    // Brings the slips of `events` into the slips file beside the best times
    // file `bestTimes`, which `book` has just been saved to, and the slips kept
    // there into `book`.
    static void writeSlips(const std::filesystem::path &bestTimes, const AtomicFileCalls &calls,
                           const std::vector<Event> &events, const Event *last, ScoreBook &book);

    std::filesystem::path m_file;
    AtomicFileCalls m_calls;
    State m_state = State::Missing;
    ScoreBook m_book;
    std::vector<Event> m_unsaved;
};

} // namespace velturine::scores
