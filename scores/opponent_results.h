// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/atomic_file.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velturine::scores
{

/// How a game against the computer ended, for the person.
enum class Outcome { Won, Drawn, Lost };

/// The games against the computer at one level on one board.
struct OpponentRecord {
    int games = 0;
    int wins = 0;
    int draws = 0;
    int losses = 0;
    /// The last ten outcomes, the oldest first.
    std::vector<Outcome> recent;

    friend bool operator==(const OpponentRecord &, const OpponentRecord &) = default;
};

/// The results against the computer per board and level. A plain value: the
/// file it is kept in is OpponentResultsFile's business.
class OpponentResults
{
  public:
    /// The most outcomes a record keeps.
    static constexpr std::size_t kRecent = 10;

    /// Counts a game on board `board` ("4x3") against the computer at `level`
    /// ("Easy", "Medium", "Hard"); throws std::invalid_argument for a key the
    /// file cannot keep.
    void add(const std::string &board, const std::string &level, Outcome outcome);
    /// The record of `board` at `level`; an empty one when none was played.
    OpponentRecord record(const std::string &board, const std::string &level) const;

    /// The text of the file: a first line naming it, then one line a record:
    /// "4x3 Easy <games> <wins> <draws> <losses> <recent>", the recent
    /// outcomes as W, D and L, "-" for none.
    std::string text() const;
    /// The results a text holds; nothing when it is not one this program wrote.
    static std::optional<OpponentResults> fromText(const std::string &text);

    friend bool operator==(const OpponentResults &, const OpponentResults &) = default;

  private:
    std::map<std::pair<std::string, std::string>, OpponentRecord> m_records;
};

/// The file of the results against the computer, beside the best times file,
/// kept with the same care: events change the results at once and wait until
/// save() brings them into the file, on top of whatever another copy of the
/// game saved meanwhile, in one atomic replacement under the file's lock. A
/// file that cannot be read as one of ours is never replaced: saving is off
/// while it is there, and every load() and save() looks at it again.
class OpponentResultsFile
{
  public:
    enum class State { Missing, Ok, Unreadable };

    /// How a save ended.
    struct SaveResult {
        /// Unreadable when the file in place could not be read and was left alone.
        State state = State::Ok;
        /// Why the file could not be written; empty when nothing failed.
        std::string error;
        /// Whether `results` were written to the file.
        bool written = false;
        /// The results as written: the file's, with the events brought in.
        OpponentResults results;
        /// How many of the unsaved events, the oldest first, it brought in.
        std::size_t events = 0;
    };
    /// A save that uses nothing of the object that made it, for any thread.
    using SaveJob = std::function<SaveResult()>;

    explicit OpponentResultsFile(std::filesystem::path file, AtomicFileCalls calls = {});

    /// The file's place beside the best times file `bestTimes`.
    static std::filesystem::path besideBestTimes(const std::filesystem::path &bestTimes);

    const std::filesystem::path &path() const { return m_file; }
    State state() const { return m_state; }
    /// The file's results as last read or saved, with the events since.
    const OpponentResults &results() const { return m_results; }
    bool hasUnsavedEvents() const { return !m_unsaved.empty(); }

    /// Reads the file; the events not yet saved are kept on top.
    State load();
    /// Counts a game (see OpponentResults::add).
    void add(const std::string &board, const std::string &level, Outcome outcome);
    /// Brings the unsaved events into the file. Throws Error when it cannot
    /// be written; the events then wait for the next save. An unreadable file
    /// is left alone, and state() says so.
    void save();
    /// The save of the unsaved events as a job; hand its result to saveEnded().
    SaveJob saveJob() const;
    /// Takes in how a job of this object ended; no other job may have ended
    /// since this one was made, and no load() may have run meanwhile.
    void saveEnded(const SaveResult &result);

  private:
    struct Event {
        std::string board;
        std::string level;
        Outcome outcome;
    };
    static SaveResult write(const std::filesystem::path &file, const AtomicFileCalls &calls,
                            const std::vector<Event> &events);

    std::filesystem::path m_file;
    AtomicFileCalls m_calls;
    State m_state = State::Missing;
    OpponentResults m_results;
    std::vector<Event> m_unsaved;
};

} // namespace velturine::scores
