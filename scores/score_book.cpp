// SPDX-License-Identifier: GPL-3.0-or-later
#include "score_book.h"

#include "line_text.h"

#include "common/atomic_file.h"

#include <algorithm>
#include <charconv>
#include <numeric>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace velturine::scores
{

namespace
{

// Ranks finished games per board, sums up their statistics, and turns both into line-based text
// and back, with the slips in a second text of their own. An event first goes through
// boardForEvent, which checks the key and finds or makes room; its entry is then cleaned by
// recorded before counters and table change. Reading checks each line against the same limits, and
// one mismatch refuses the whole text. The two maps share their keys, and slips are attached only
// to boards already in the book, so the best times must be read before takeSlips is called.
constexpr std::string_view header = "# Velturine best times, version 1";
constexpr std::string_view slipsHeader = "# Velturine slips, version 1";
// Written where a date or a number is none, so that no field is ever empty
// but a name or a picture set.
constexpr std::string_view none = "-";

// Counts and totals stop here instead of overflowing; no player gets there.
constexpr long long maxCount = 1'000'000'000;
// A billion games of 999999 seconds come to 999,999,000,000,000, just below this. The cap has 16
// digits, so number(), which takes up to 18, can read it back.
constexpr long long maxTotalSeconds = 1'000'000'000'000'000;

// Lower time first, then fewer moves, then the earlier date; an empty date
// sorts before every date, and dates in their fixed form sort as text.
bool ranksBefore(const Entry &a, const Entry &b)
{
    // Name, pictures and slips take no part, so games that differ only there are ties. 95 seconds
    // with 20 moves ranks before 95 seconds with 22 moves, whatever the dates.
    return std::tie(a.seconds, a.moves, a.date) < std::tie(b.seconds, b.moves, b.date);
}

// Where an entry goes in a table: after every entry that ranks before it or
// ties with it, so that the earlier of two equal games keeps its place.
std::size_t insertionPoint(const std::vector<Entry> &best, const Entry &entry)
{
    // The binary search needs a table already sorted by ranksBefore, which enter keeps and
    // consistent checks on reading. With times 60, 80, 80 and all else equal, another 80 gets
    // index 3; lower_bound would give 1 and push the older games down.
    return static_cast<std::size_t>(std::upper_bound(best.begin(), best.end(), entry, ranksBefore) -
                                    best.begin());
}

// Puts a recorded entry in its place in a table; the eleventh falls out.
std::optional<int> enter(std::vector<Entry> &best, const Entry &entry)
{
    const std::size_t place = insertionPoint(best, entry);
    // In a full table the place can be 0 to 10, and 10 means behind all ten entries.
    if (place >= maxBest)
        return std::nullopt;
    best.insert(best.begin() + static_cast<std::ptrdiff_t>(place), entry);
    // The table holds eleven entries only between the insertion and this line. The new entry sits
    // at index 9 or lower, so it is never the one dropped.
    if (best.size() > maxBest)
        best.pop_back();
    return static_cast<int>(place);
}

// Negative values become 0 and 1200000 becomes 999999, so whatever is recorded passes the range
// checks on reading.
int held(int value, int max)
{
    return std::clamp(value, 0, max);
}

void countOne(int &count)
{
    // The sum is taken as long long, and maxCount fits an int, so the cast back keeps the value.
    count = static_cast<int>(std::min<long long>(count + 1LL, maxCount));
}

// Callers pass amounts already held to 0..999999 and the total never exceeds its cap, so the sum
// cannot overflow before std::min sees it.
void addCapped(long long &total, long long amount)
{
    total = std::min(total + amount, maxTotalSeconds);
}

// Running this on an entry it has already treated must change nothing: readEntry and readSlips
// accept an entry only if it comes back from here equal.
Entry recorded(const Entry &entry)
{
    Entry kept{lineText(entry.name, maxTextBytes), held(entry.seconds, maxSeconds),
               held(entry.moves, maxMoves), lineText(entry.pictures, maxTextBytes),
               isDate(entry.date) ? entry.date : std::string()};
    // Slips that were not counted stay absent; a 0 here would claim a game without a single slip.
    if (entry.slips)
        kept.slips = held(*entry.slips, maxMoves);
    return kept;
}

// Called before anything is changed, so a refused key leaves the book as it was.
void requireKey(const std::string &key)
{
    if (!isBoardKey(key))
        throw std::invalid_argument("Not a board key: " + key);
}

// std::isdigit is undefined for negative char values, which the bytes of UTF-8 text can be.
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// ---------------------------------------------------------------------------
// Writing

void appendLine(std::string &text, std::string_view name, long long value)
{
    text += name;
    text += '\t';
    text += std::to_string(value);
    text += '\n';
}

// The order of the lines is part of the format: readStatistics asks for them one after the other
// by name, so a line added or moved here must be added or moved there too.
void appendBoard(std::string &text, const std::string &key, const BoardRecords &records)
{
    const Statistics &s = records.statistics;
    text += "\n[";
    text += key;
    text += "]\n";
    appendLine(text, "started", s.started);
    appendLine(text, "finished", s.finished);
    appendLine(text, "given-up", s.givenUp);
    appendLine(text, "seconds-played", s.secondsPlayed);
    appendLine(text, "seconds-finished", s.secondsFinished);
    text += "fewest-moves\t";
    text += s.fewestMoves ? std::to_string(*s.fewestMoves) : std::string(none);
    text += "\nrecent-times\t";
    if (s.recentTimes.empty())
        text += none;
    for (std::size_t i = 0; i < s.recentTimes.size(); ++i) {
        // Blanks go only between the times. A trailing one would give fields() an empty last part,
        // which number() refuses, and the book could not be read again.
        if (i > 0)
            text += ' ';
        text += std::to_string(s.recentTimes[i]);
    }
    text += '\n';
    for (const Entry &entry : records.best) {
        text += "best\t";
        text += std::to_string(entry.seconds);
        text += '\t';
        text += std::to_string(entry.moves);
        text += '\t';
        text += entry.pictures;
        text += '\t';
        text += entry.date.empty() ? none : entry.date;
        text += '\t';
        text += entry.name;
        text += '\n';
    }
}

// ---------------------------------------------------------------------------
// Reading: only what appendBoard writes, byte for byte, is accepted.

// The lines of a text in which every line, the last one too, ends in '\n'.
class Lines
{
  public:
    // Only a view is kept, so the text must outlive this object and the lines it hands out.
    explicit Lines(std::string_view text) : m_text(text) {}
    bool atEnd() const { return m_text.empty(); }
    /// The next line without its '\n', or nothing when no whole line is left.
    std::optional<std::string_view> next()
    {
        // A last line without its '\n' is not consumed: atEnd() stays false while next() gives
        // nothing, and the reading loops then refuse the text instead of taking a cut-off line for
        // whole.
        const std::size_t end = m_text.find('\n');
        if (end == std::string_view::npos)
            return std::nullopt;
        const std::string_view line = m_text.substr(0, end);
        m_text.remove_prefix(end + 1);
        return line;
    }
    /// Whether the next line starts with `prefix`.
    bool nextStartsWith(std::string_view prefix) const { return m_text.starts_with(prefix); }
    /// The name of the next section, an empty line followed by "[name]", or
    /// nothing when the next lines are not that.
    std::optional<std::string> nextSection()
    {
        const std::optional<std::string_view> gap = next();
        const std::optional<std::string_view> title = next();
        // A missing gap is an empty optional and so also differs from "". One character cannot be
        // both '[' and ']', so the title has at least two and the size below cannot wrap around;
        // "[]" gives an empty name, which isBoardKey refuses.
        if (gap != "" || !title || !title->starts_with('[') || !title->ends_with(']'))
            return std::nullopt;
        return std::string(title->substr(1, title->size() - 2));
    }

  private:
    std::string_view m_text;
};

// Empty fields are kept: "a\t\tb" gives "a", "" and "b", and an empty line gives one empty field.
// An entry with an empty name therefore still has its six fields. The parts are views into the
// line.
std::vector<std::string_view> fields(std::string_view line, char separator)
{
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t end = line.find(separator);
        parts.push_back(line.substr(0, end));
        if (end == std::string_view::npos)
            return parts;
        line.remove_prefix(end + 1);
    }
}

// A number as std::to_string writes it: digits, no sign, no leading zero.
std::optional<long long> number(std::string_view text, long long max)
{
    // Eighteen digits always fit a long long, so the conversion below cannot fail and its result
    // needs no check. "0" passes, while "007", "-1" and "" do not.
    if (text.empty() || text.size() > 18 || (text.size() > 1 && text[0] == '0') ||
        !std::all_of(text.begin(), text.end(), isDigit))
        return std::nullopt;
    long long value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    if (value > max)
        return std::nullopt;
    return value;
}

// The value is left alone on failure. The caller's max must fit the type of the value, since the
// cast below does not check: maxCount goes with int, maxTotalSeconds with long long.
template <typename Number>
bool readLine(Lines &lines, std::string_view name, long long max, Number &value)
{
    const std::optional<std::string_view> line = lines.next();
    if (!line)
        return false;
    const std::vector<std::string_view> parts = fields(*line, '\t');
    if (parts.size() != 2 || parts[0] != name)
        return false;
    const std::optional<long long> read = number(parts[1], max);
    if (!read)
        return false;
    value = static_cast<Number>(*read);
    return true;
}

// On failure some fields may already be filled, so the caller has to drop the whole record.
bool readStatistics(Lines &lines, Statistics &s)
{
    if (!readLine(lines, "started", maxCount, s.started) ||
        !readLine(lines, "finished", maxCount, s.finished) ||
        !readLine(lines, "given-up", maxCount, s.givenUp) ||
        !readLine(lines, "seconds-played", maxTotalSeconds, s.secondsPlayed) ||
        !readLine(lines, "seconds-finished", maxTotalSeconds, s.secondsFinished))
        return false;

    std::optional<std::string_view> line = lines.next();
    if (!line || !line->starts_with("fewest-moves\t"))
        return false;
    line->remove_prefix(std::string_view("fewest-moves\t").size());
    // With "-" the optional stays unset, which consistent then accepts only for a board with no
    // finished game.
    if (*line != none) {
        const std::optional<long long> moves = number(*line, maxMoves);
        if (!moves)
            return false;
        s.fewestMoves = static_cast<int>(*moves);
    }

    line = lines.next();
    if (!line || !line->starts_with("recent-times\t"))
        return false;
    line->remove_prefix(std::string_view("recent-times\t").size());
    if (*line != none) {
        for (std::string_view part : fields(*line, ' ')) {
            const std::optional<long long> seconds = number(part, maxSeconds);
            // The size is tested before the time is added, so 50 times are read and a 51st refuses
            // the text.
            if (!seconds || s.recentTimes.size() == maxRecentTimes)
                return false;
            s.recentTimes.push_back(static_cast<int>(*seconds));
        }
    }
    return true;
}

std::optional<Entry> readEntry(std::string_view line)
{
    const std::vector<std::string_view> parts = fields(line, '\t');
    // The fields are the word, seconds, moves, pictures, date and name. A tab within a name would
    // make a seventh and is refused.
    if (parts.size() != 6 || parts[0] != "best")
        return std::nullopt;
    const std::optional<long long> seconds = number(parts[1], maxSeconds);
    const std::optional<long long> moves = number(parts[2], maxMoves);
    if (!seconds || !moves || (parts[4] != none && !isDate(parts[4])))
        return std::nullopt;
    Entry entry{std::string(parts[5]), static_cast<int>(*seconds), static_cast<int>(*moves),
                std::string(parts[3]), parts[4] == none ? std::string() : std::string(parts[4])};
    // Names and picture sets are kept only as recording leaves them.
    if (recorded(entry) != entry)
        return std::nullopt;
    return entry;
}

// What recording keeps true of a board; a file that breaks it was edited.
// (Entries added without a game make no claim on the statistics.)
bool consistent(const BoardRecords &records)
{
    // With 3 finished games there must be exactly 3 recent times, with 60 exactly 50. Their sum is
    // part of secondsFinished, which is itself part of secondsPlayed. A board without any records
    // is refused too, because each event that creates a board also puts something in it. The
    // started count is not compared, as gameFinished does not ask for a gameStarted before it.
    const Statistics &s = records.statistics;
    const auto finished = static_cast<std::size_t>(s.finished);
    const long long recentSum = std::accumulate(s.recentTimes.begin(), s.recentTimes.end(), 0LL);
    return records != BoardRecords{} &&
           s.recentTimes.size() == std::min(finished, maxRecentTimes) &&
           s.fewestMoves.has_value() == (s.finished > 0) && s.secondsFinished <= s.secondsPlayed &&
           recentSum <= s.secondsFinished &&
           std::is_sorted(records.best.begin(), records.best.end(), ranksBefore);
}

// ---------------------------------------------------------------------------
// The slips beside the best times

struct SlipsOfBoard {
    SlipRecords counts;
    // These entries carry slips but no picture set, as the slips text has no field for it, so they
    // are not equal to the book's entries as a whole.
    std::vector<Entry> best;
};

// The fourth field of a "best" line is the slips here, where appendBoard writes the pictures; the
// two kinds of line cannot be read by the same function.
void appendSlips(std::string &text, const std::string &key, const SlipRecords &counts,
                 const std::vector<Entry> &best)
{
    text += "\n[";
    text += key;
    text += "]\n";
    appendLine(text, "games", counts.games);
    appendLine(text, "slips", counts.slips);
    for (const RecentGame &game : counts.recent) {
        text += "game\t" + std::to_string(game.seconds) + '\t' + std::to_string(game.slips) + '\t';
        text += game.date.empty() ? none : game.date;
        text += '\n';
    }
    for (const Entry &entry : best) {
        if (!entry.slips)
            continue;
        text += "best\t" + std::to_string(entry.seconds) + '\t' + std::to_string(entry.moves) +
                '\t' + std::to_string(*entry.slips) + '\t';
        text += entry.date.empty() ? none : entry.date;
        text += '\t';
        text += entry.name;
        text += '\n';
    }
}

// Tells no date from a bad one: "-" gives an empty string, "2027-13-01 10:00" gives nothing.
std::optional<std::string> dateField(std::string_view field)
{
    if (field == none)
        return std::string();
    if (!isDate(field))
        return std::nullopt;
    return std::string(field);
}

// The boards of a slips text, or nothing when it is damaged.
std::optional<std::map<std::string, SlipsOfBoard>> readSlips(std::string_view text)
{
    if (text.size() > maxFileSize || !isUtf8(text))
        return std::nullopt;
    Lines lines(text);
    // An empty text gives no line at all, which also differs from the header and is refused.
    if (lines.next() != slipsHeader)
        return std::nullopt;
    std::map<std::string, SlipsOfBoard> boards;
    while (!lines.atEnd()) {
        const std::optional<std::string> section = lines.nextSection();
        if (!section)
            return std::nullopt;
        const std::string &key = *section;
        // Each board may come only once, but unlike in fromText the order of the sections is free.
        // The 65th section refuses the text.
        if (!isBoardKey(key) || boards.count(key) != 0 || boards.size() == maxBoards)
            return std::nullopt;
        SlipsOfBoard &board = boards[key];
        if (!readLine(lines, "games", maxCount, board.counts.games) ||
            !readLine(lines, "slips", maxTotalSeconds, board.counts.slips))
            return std::nullopt;
        // The "game" lines must precede the "best" lines. One that comes later ends both loops and
        // is then refused by nextSection, which expects an empty line there.
        while (lines.nextStartsWith("game\t")) {
            const std::optional<std::string_view> line = lines.next();
            const std::vector<std::string_view> parts =
                line ? fields(*line, '\t') : std::vector<std::string_view>{};
            // A line cut off before its '\n' arrives here as no parts at all and fails the same
            // test.
            if (parts.size() != 4 || board.counts.recent.size() == maxRecentTimes)
                return std::nullopt;
            const std::optional<long long> seconds = number(parts[1], maxSeconds);
            const std::optional<long long> slips = number(parts[2], maxMoves);
            const std::optional<std::string> date = dateField(parts[3]);
            if (!seconds || !slips || !date)
                return std::nullopt;
            board.counts.recent.push_back(
                {static_cast<int>(*seconds), static_cast<int>(*slips), *date});
        }
        while (lines.nextStartsWith("best\t")) {
            const std::optional<std::string_view> line = lines.next();
            const std::vector<std::string_view> parts =
                line ? fields(*line, '\t') : std::vector<std::string_view>{};
            if (parts.size() != 6 || board.best.size() == maxBest)
                return std::nullopt;
            const std::optional<long long> seconds = number(parts[1], maxSeconds);
            const std::optional<long long> moves = number(parts[2], maxMoves);
            const std::optional<long long> slips = number(parts[3], maxMoves);
            const std::optional<std::string> date = dateField(parts[4]);
            if (!seconds || !moves || !slips || !date)
                return std::nullopt;
            Entry entry{std::string(parts[5]),
                        static_cast<int>(*seconds),
                        static_cast<int>(*moves),
                        {},
                        *date,
                        static_cast<int>(*slips)};
            if (recorded(entry) != entry)
                return std::nullopt;
            board.best.push_back(std::move(entry));
        }
        // Fewer recent games than counted ones are normal, since the older ones drop out after 50;
        // more cannot come from gameFinished, which adds to both together.
        if (board.counts.recent.size() > static_cast<std::size_t>(board.counts.games))
            return std::nullopt;
    }
    return boards;
}

} // namespace

std::optional<double> SlipRecords::averageSlips() const
{
    if (games <= 0)
        return std::nullopt;
    // The cast comes before the division to keep the fraction: 7 slips in 2 games give 3.5.
    return static_cast<double>(slips) / games;
}

bool isDayKey(std::string_view key)
{
    const std::size_t dot = key.find('.');
    // The date must fill the first ten characters. A time is appended because isDate knows only
    // the full form. At 16 characters in all, at most five are left after the dot.
    if (!isBoardKey(key) || dot != 10 || !isDate(std::string(key.substr(0, dot)) + " 00:00"))
        return false;
    // isDate has already found digits at these places, so the conversion cannot fail, and a month
    // of 1 to 12 keeps the index into days within bounds.
    const auto part = [&](std::size_t at, std::size_t size) {
        int value = 0;
        std::from_chars(key.data() + at, key.data() + at + size, value);
        return value;
    };
    const int year = part(0, 4);
    const int month = part(5, 2);
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // isDate lets any month have 31 days, so its length is checked here: "2027-02-29.4x3" fails
    // with 29 over 28, while in 2028, a leap year, the limit is 29.
    return part(8, 2) <= days[month - 1] + (month == 2 && leap ? 1 : 0);
}

std::optional<double> Statistics::averageSeconds() const
{
    if (finished <= 0)
        return std::nullopt;
    return static_cast<double>(secondsFinished) / finished;
}

bool isBoardKey(std::string_view key)
{
    // Brackets and line breaks are not among the allowed characters, so a key can stand in a
    // section title without escaping.
    return !key.empty() && key.size() <= 16 && std::all_of(key.begin(), key.end(), [](char c) {
        return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.' ||
               c == '-' || c == '_';
    });
}

bool isDate(std::string_view text)
{
    static constexpr std::string_view form = "dddd-dd-dd dd:dd";
    if (text.size() != form.size())
        return false;
    for (std::size_t i = 0; i < form.size(); ++i) {
        // A 'd' in the form asks for a digit, any other character for itself. Only after this loop
        // may twoDigits do arithmetic on the characters.
        if (form[i] == 'd' ? !isDigit(text[i]) : text[i] != form[i])
            return false;
    }
    const auto twoDigits = [&](std::size_t at) {
        return (text[at] - '0') * 10 + text[at + 1] - '0';
    };
    const int month = twoDigits(5);
    const int day = twoDigits(8);
    return month >= 1 && month <= 12 && day >= 1 && day <= 31 && twoDigits(11) <= 23 &&
           twoDigits(14) <= 59;
}

// Asking for an unknown board does not create it; an empty board in the map would be written by
// text() and then refused by fromText. A reference to a kept board survives the adding of others
// but ends when reset or boardForEvent erases the board.
const BoardRecords &ScoreBook::board(const std::string &key) const
{
    static const BoardRecords empty;
    const auto found = m_boards.find(key);
    return found == m_boards.end() ? empty : found->second;
}

std::vector<std::string> ScoreBook::keys() const
{
    // The order is that of the bytes, not of board sizes: "10x10" comes before "4x3".
    std::vector<std::string> keys;
    keys.reserve(m_boards.size());
    for (const auto &board : m_boards)
        keys.push_back(board.first);
    return keys;
}

std::optional<int> ScoreBook::placeFor(const std::string &key, int seconds, int moves,
                                       const std::string &date) const
{
    // The values pass through recorded first, so they are ranked just as gameFinished would rank
    // them. The key is not checked, and a board without records gives place 0.
    const std::size_t place =
        insertionPoint(board(key).best, recorded({{}, seconds, moves, {}, date}));
    if (place >= maxBest)
        return std::nullopt;
    return static_cast<int>(place);
}

// Gives null when the book is full and the key may not push out another board. Callers must add
// something to a board created here, or the text written from the book is refused on reading.
BoardRecords *ScoreBook::boardForEvent(const std::string &key)
{
    requireKey(key);
    if (const auto found = m_boards.find(key); found != m_boards.end())
        return &found->second;
    if (m_boards.size() >= maxBoards) {
        // A day's table takes the place of the oldest day's; boards keep theirs.
        const auto oldest = std::find_if(m_boards.begin(), m_boards.end(),
                                         [](const auto &board) { return isDayKey(board.first); });
        // In a full book a new "5x4" gets no room, while "2027-03-01.4x3" replaces
        // "2027-01-02.4x3". A day before the oldest one kept is refused, since it would push out a
        // newer day.
        if (!isDayKey(key) || oldest == m_boards.end() || oldest->first > key)
            return nullptr;
        // The slips go first, because the key they are found by is destroyed with the board.
        m_slips.erase(oldest->first);
        m_boards.erase(oldest);
    }
    return &m_boards[key];
}

void ScoreBook::gameStarted(const std::string &key)
{
    if (BoardRecords *records = boardForEvent(key))
        countOne(records->statistics.started);
}

// The statistics count the game even when its time is not good enough for the table.
std::optional<int> ScoreBook::gameFinished(const std::string &key, const Entry &entry)
{
    BoardRecords *records = boardForEvent(key);
    if (!records)
        return std::nullopt;
    const Entry kept = recorded(entry);
    Statistics &s = records->statistics;
    countOne(s.finished);
    addCapped(s.secondsPlayed, kept.seconds);
    addCapped(s.secondsFinished, kept.seconds);
    // With no fewest moves yet, the game's own stand in, so the first game sets the value.
    s.fewestMoves = std::min(s.fewestMoves.value_or(kept.moves), kept.moves);
    // Dropping the oldest before adding keeps the size at the smaller of finished and 50, as
    // consistent demands.
    if (s.recentTimes.size() == maxRecentTimes)
        s.recentTimes.erase(s.recentTimes.begin());
    s.recentTimes.push_back(kept.seconds);
    // Only games with counted slips add here, each after it was added to finished, so slips.games
    // stays at or below finished; takeSlips relies on that.
    if (kept.slips) {
        SlipRecords &slips = m_slips[key];
        countOne(slips.games);
        addCapped(slips.slips, *kept.slips);
        if (slips.recent.size() == maxRecentTimes)
            slips.recent.erase(slips.recent.begin());
        slips.recent.push_back({kept.seconds, *kept.slips, kept.date});
    }

    return enter(records->best, kept);
}

// Slips given with the entry stay with it in the table but are not added to the board's slip
// counts.
std::optional<int> ScoreBook::addEntry(const std::string &key, const Entry &entry)
{
    BoardRecords *records = boardForEvent(key);
    if (!records)
        return std::nullopt;
    return enter(records->best, recorded(entry));
}

void ScoreBook::gameGivenUp(const std::string &key, int seconds)
{
    if (BoardRecords *records = boardForEvent(key)) {
        countOne(records->statistics.givenUp);
        // The time goes into secondsPlayed alone, so averageSeconds is not changed by games given
        // up.
        addCapped(records->statistics.secondsPlayed, held(seconds, maxSeconds));
    }
}

void ScoreBook::reset(const std::string &key)
{
    requireKey(key);
    m_boards.erase(key);
    m_slips.erase(key);
}

const SlipRecords &ScoreBook::slips(const std::string &key) const
{
    static const SlipRecords empty;
    const auto found = m_slips.find(key);
    return found == m_slips.end() ? empty : found->second;
}

// Boards with neither counts nor entry slips are left out, so a book without slips gives the
// header line alone. ScoreFile compares with that text to see whether there is anything to save.
std::string ScoreBook::slipsText() const
{
    std::string text(slipsHeader);
    text += '\n';
    for (const auto &[key, records] : m_boards) {
        const SlipRecords &counts = slips(key);
        const bool anyEntry = std::any_of(records.best.begin(), records.best.end(),
                                          [](const Entry &entry) { return entry.slips; });
        if (counts != SlipRecords{} || anyEntry)
            appendSlips(text, key, counts, records.best);
    }
    return text;
}

bool ScoreBook::takeSlips(std::string_view text)
{
    // The whole text is read before the book is touched, so a damaged one changes nothing.
    const std::optional<std::map<std::string, SlipsOfBoard>> read = readSlips(text);
    if (!read)
        return false;
    for (auto &[key, records] : m_boards) {
        const auto found = read->find(key);
        if (found == read->end())
            continue;
        // More games counted than finished: the board was cleared by a copy
        // of the game that keeps no slips, and its counts are of no game now.
        if (found->second.counts.games <= records.statistics.finished)
            m_slips[key] = found->second.counts;
        // Each kept entry serves one entry of the book. Of two equal games with 3 and 5 slips, the
        // first gets 3 and the second 5, instead of both getting 3.
        std::vector<bool> used(found->second.best.size(), false);
        for (Entry &entry : records.best) {
            if (entry.slips)
                continue;
            for (std::size_t i = 0; i < used.size(); ++i) {
                const Entry &kept = found->second.best[i];
                // The pictures are not compared, because the slips text does not hold them.
                if (!used[i] && std::tie(kept.seconds, kept.moves, kept.date, kept.name) ==
                                    std::tie(entry.seconds, entry.moves, entry.date, entry.name)) {
                    used[i] = true;
                    entry.slips = kept.slips;
                    break;
                }
            }
        }
    }
    return true;
}

void ScoreBook::takeSlipCounts(const ScoreBook &other)
{
    // The other book must not be this one, whose counts are gone after this line. Boards without
    // counts get no empty record, which would make otherwise equal books compare unequal.
    m_slips.clear();
    for (const auto &board : m_boards)
        if (const SlipRecords &counts = other.slips(board.first); counts != SlipRecords{})
            m_slips[board.first] = counts;
}

std::string ScoreBook::text() const
{
    std::string text(header);
    text += '\n';
    // The map's order makes equal books give equal bytes, and is the strictly rising order of keys
    // fromText insists on.
    for (const auto &[key, records] : m_boards)
        appendBoard(text, key, records);
    return text;
}

std::optional<ScoreBook> ScoreBook::fromText(std::string_view text)
{
    if (text.size() > maxFileSize || !isUtf8(text))
        return std::nullopt;
    Lines lines(text);
    if (lines.next() != header)
        return std::nullopt;
    ScoreBook book;
    while (!lines.atEnd()) {
        const std::optional<std::string> section = lines.nextSection();
        if (!section)
            return std::nullopt;
        const std::string &key = *section;
        // Boards come in the order text() writes them, each once.
        if (!isBoardKey(key) || (!book.m_boards.empty() && book.m_boards.rbegin()->first >= key) ||
            book.m_boards.size() == maxBoards)
            return std::nullopt;
        BoardRecords records;
        if (!readStatistics(lines, records.statistics))
            return std::nullopt;
        while (lines.nextStartsWith("best\t")) {
            const std::optional<std::string_view> line = lines.next();
            // A line without its '\n' gives no entry, so a file cut off within its last entry is
            // refused.
            const std::optional<Entry> entry = line ? readEntry(*line) : std::nullopt;
            if (!entry || records.best.size() == maxBest)
                return std::nullopt;
            records.best.push_back(*entry);
        }
        // Checked only when the section is complete, since the statistics must fit together as a
        // whole.
        if (!consistent(records))
            return std::nullopt;
        book.m_boards.emplace(key, std::move(records));
    }
    return book;
}

} // namespace velturine::scores
