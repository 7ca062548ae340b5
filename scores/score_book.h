// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The best times and the statistics of the games played, per board size.
namespace velturine::scores
{

/// The most best times a board keeps.
constexpr std::size_t maxBest = 10;
/// The most finishing times a board's statistics remember.
constexpr std::size_t maxRecentTimes = 50;
/// The most boards a book keeps; events of further boards are not recorded,
/// but that a day's table takes the place of the oldest day's.
/// With the limits below, a full book stays far below the largest file read.
constexpr std::size_t maxBoards = 64;
/// The longest name and picture set name recorded, in bytes.
constexpr std::size_t maxTextBytes = 256;
/// The longest game's time (in seconds) and its moves that are recorded as
/// they are; larger ones are recorded as these.
constexpr int maxSeconds = 999999;
constexpr int maxMoves = 999999;

/// One finished game in a board's table.
struct Entry {
    /// The player's name, UTF-8.
    std::string name;
    /// The finishing time in whole seconds.
    int seconds = 0;
    /// The moves: turns of two tiles.
    int moves = 0;
    /// The picture set played, UTF-8.
    std::string pictures;
    /// Local date and time as "YYYY-MM-DD HH:MM", or empty for none.
    std::string date;
    /// The turns a player who forgot nothing would not have played, when
    /// they were counted (not in games kept by earlier versions of the game).
    std::optional<int> slips = std::nullopt;

    friend bool operator==(const Entry &, const Entry &) = default;
};

/// One of the last finished games whose slips were counted.
struct RecentGame {
    int seconds = 0;
    int slips = 0;
    /// As Entry::date.
    std::string date;

    friend bool operator==(const RecentGame &, const RecentGame &) = default;
};

/// What a board's counted slips add up to.
struct SlipRecords {
    /// The finished games whose slips were counted, and their slips in all.
    int games = 0;
    long long slips = 0;
    /// The last of them, oldest first, at most maxRecentTimes.
    std::vector<RecentGame> recent;

    /// The average slips of a game, once one was counted.
    std::optional<double> averageSlips() const;

    friend bool operator==(const SlipRecords &, const SlipRecords &) = default;
};

/// What a board's games add up to.
struct Statistics {
    int started = 0;
    int finished = 0;
    int givenUp = 0;
    /// Clock seconds of finished and given-up games.
    long long secondsPlayed = 0;
    /// Clock seconds of finished games, for the average.
    long long secondsFinished = 0;
    /// The fewest moves of a finished game, once there is one.
    std::optional<int> fewestMoves;
    /// The times of the last finished games, oldest first, at most maxRecentTimes.
    std::vector<int> recentTimes;

    /// The average finishing time in seconds, once a game was finished.
    std::optional<double> averageSeconds() const;

    friend bool operator==(const Statistics &, const Statistics &) = default;
};

/// A board's table, best first, and its statistics.
struct BoardRecords {
    std::vector<Entry> best;
    Statistics statistics;

    friend bool operator==(const BoardRecords &, const BoardRecords &) = default;
};

/// Whether `key` can name a board: 1 to 16 ASCII letters, digits, '.', '-'
/// or '_', such as "4x3".
bool isBoardKey(std::string_view key);
/// Whether `text` is a date as entries keep it: "YYYY-MM-DD HH:MM".
bool isDate(std::string_view text);
/// Whether `key` names the table of a day's deal: "2027-01-02.4x3".
bool isDayKey(std::string_view key);

/// The best times and statistics of all boards. A plain value: the file it is
/// kept in is ScoreFile's business.
///
/// An event whose key fails isBoardKey throws std::invalid_argument. Entries
/// are recorded as the file can keep them: tabs, line breaks and other control
/// characters become blanks, broken UTF-8 becomes U+FFFD, texts are cut to
/// maxTextBytes at a character, times and moves are held to 0..maxSeconds and
/// 0..maxMoves, and a malformed date is recorded as none.
class ScoreBook
{
  public:
    /// The records of the board, empty for a board never played.
    const BoardRecords &board(const std::string &key) const;
    /// The boards that have records, in sorted order.
    std::vector<std::string> keys() const;

    /// The place (0-based) a finish would take in the table, or nothing when it
    /// would not enter. Lower time first; ties go to fewer moves, then to the
    /// earlier date (no date counts as earliest), then to the earlier entry.
    std::optional<int> placeFor(const std::string &key, int seconds, int moves,
                                const std::string &date) const;

    /// Counts a started game.
    void gameStarted(const std::string &key);
    /// Counts a finished game; returns its place in the table or nothing.
    std::optional<int> gameFinished(const std::string &key, const Entry &entry);
    /// Counts a game given up after `seconds` on the clock.
    void gameGivenUp(const std::string &key, int seconds);
    /// Puts an entry in the table without counting a game, for a record kept
    /// from before there were statistics; returns its place or nothing.
    std::optional<int> addEntry(const std::string &key, const Entry &entry);
    /// Clears the table and the statistics of one board.
    void reset(const std::string &key);

    /// The counted slips of the board, empty for a board never played so.
    const SlipRecords &slips(const std::string &key) const;

    /// The book as the file's content. The slips are not in it: earlier
    /// versions of the game read the file, and it stays as they wrote it.
    std::string text() const;
    /// The book a file's content holds, or nothing when it is damaged or not
    /// one text() wrote.
    static std::optional<ScoreBook> fromText(std::string_view text);

    /// The slips of the book, for a file of their own beside the best times:
    /// each board's counted slips and the slips of its entries that have them.
    std::string slipsText() const;
    /// Takes the slips `text` (as slipsText() wrote it) holds for the boards
    /// of this book: each entry without slips gets those of the first entry
    /// kept there of the same time, moves, date and name; the counts replace
    /// the book's. Boards the book has not, and entries it no longer has, are
    /// passed over. False, taking nothing, when the text is damaged.
    bool takeSlips(std::string_view text);
    /// The counted slips of `other` in place of this book's, for the boards
    /// this book has.
    void takeSlipCounts(const ScoreBook &other);

    friend bool operator==(const ScoreBook &, const ScoreBook &) = default;

  private:
    // The board's records, created if there is room for another board.
    BoardRecords *boardForEvent(const std::string &key);

    std::map<std::string, BoardRecords, std::less<>> m_boards;
    std::map<std::string, SlipRecords, std::less<>> m_slips;
};

} // namespace velturine::scores
