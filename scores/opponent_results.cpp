// SPDX-License-Identifier: GPL-3.0-or-later
#include "opponent_results.h"

#include "book_update.h"
#include "common/errors.h"
#include "common/integer_text.h"
#include "score_book.h"

#include <algorithm>
#include <array>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace velturine::scores
{

namespace
{

// Keeps counts of wins, draws and losses per board and level, turns them into lines of text and
// back, and brings new games into a file that other copies may also write. A game goes into the
// results in memory and onto a queue at once. A save replays that queue on the book as it stands
// on disk, and only a written save takes its events off the queue. The reader refuses a whole text
// for one bad line, so what add accepts must stay within what fromText accepts.
constexpr char kHeader[] = "Velturine results against the computer 1";
constexpr char kFileName[] = "computer-results.txt";
constexpr std::array<const char *, 3> kLevels{"Easy", "Medium", "Hard"};

bool isLevel(const std::string &level)
{
    return std::ranges::find(kLevels, level) != kLevels.end();
}

char letterOf(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Won:
        return 'W';
    case Outcome::Drawn:
        return 'D';
    case Outcome::Lost:
        return 'L';
    }
    // Reached only by a value outside the three enumerators; add counts such a value as a loss
    // too.
    return 'L';
}

std::optional<Outcome> outcomeOf(char letter)
{
    switch (letter) {
    case 'W':
        return Outcome::Won;
    case 'D':
        return Outcome::Drawn;
    case 'L':
        return Outcome::Lost;
    default:
        return std::nullopt;
    }
}

// Splits at every single blank and keeps empty words, so "a  b" gives three words and a doubled
// blank upsets the word count that fromText checks.
std::vector<std::string> fields(const std::string &line)
{
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start <= line.size()) {
        // Without a further blank, find gives npos; the minimum turns that into the line's end, so
        // start passes it and the loop stops.
        const std::size_t end = std::min(line.find(' ', start), line.size());
        words.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

} // namespace

void OpponentResults::add(const std::string &board, const std::string &level, Outcome outcome)
{
    // Checked before the map is touched, because operator[] would leave an empty record behind for
    // a refused key.
    if (!isBoardKey(board) || !isLevel(level))
        throw std::invalid_argument("Not a board and level: " + board + " " + level);
    OpponentRecord &record = m_records[{board, level}];
    // Counts are held where a file of ours could still keep them.
    if (record.games == std::numeric_limits<int>::max())
        return;
    ++record.games;
    // Exactly one count goes up with games, which keeps the sum that fromText demands.
    ++(outcome == Outcome::Won     ? record.wins
       : outcome == Outcome::Drawn ? record.draws
                                   : record.losses);
    record.recent.push_back(outcome);
    if (record.recent.size() > kRecent)
        record.recent.erase(record.recent.begin());
}

OpponentRecord OpponentResults::record(const std::string &board, const std::string &level) const
{
    const auto found = m_records.find({board, level});
    return found == m_records.end() ? OpponentRecord{} : found->second;
}

std::string OpponentResults::text() const
{
    std::string text = std::string(kHeader) + "\n";
    for (const auto &[key, record] : m_records) {
        std::string recent;
        for (const Outcome outcome : record.recent)
            recent += letterOf(outcome);
        // Two wins and then a loss on 4x3 at Easy give "4x3 Easy 3 2 0 1 WWL".
        text += key.first + " " + key.second + " " + std::to_string(record.games) + " " +
                std::to_string(record.wins) + " " + std::to_string(record.draws) + " " +
                std::to_string(record.losses) + " " + (recent.empty() ? "-" : recent) + "\n";
    }
    return text;
}

std::optional<OpponentResults> OpponentResults::fromText(const std::string &text)
{
    std::istringstream lines(text);
    std::string line;
    // The first line must match exactly, so changing kHeader makes existing files unreadable and
    // stops saves into them.
    if (!std::getline(lines, line) || line != kHeader)
        return std::nullopt;
    OpponentResults results;
    while (std::getline(lines, line)) {
        if (line.empty())
            continue;
        const std::vector<std::string> words = fields(line);
        if (words.size() != 7 || !isBoardKey(words[0]) || !isLevel(words[1]))
            return std::nullopt;
        std::array<int, 4> counts{};
        for (std::size_t i = 0; i < counts.size(); ++i) {
            const std::optional<std::int32_t> count = parseInteger(words[i + 2]);
            // Only the spelling that text() writes passes: "007" would come back as "7" and is
            // refused.
            if (!count || *count < 0 || std::to_string(*count) != words[i + 2])
                return std::nullopt;
            counts[i] = *count;
        }
        OpponentRecord record{counts[0], counts[1], counts[2], counts[3], {}};
        // Summed as long long, since three counts near the int limit would overflow an int.
        if (static_cast<long long>(record.wins) + record.draws + record.losses != record.games)
            return std::nullopt;
        if (words[6] != "-") {
            if (words[6].size() > kRecent || words[6].size() > std::size_t(record.games))
                return std::nullopt;
            for (const char letter : words[6]) {
                const std::optional<Outcome> outcome = outcomeOf(letter);
                if (!outcome)
                    return std::nullopt;
                record.recent.push_back(*outcome);
            }
        }
        // A second line for the same board and level is not inserted, and the whole text is
        // refused.
        if (!results.m_records.emplace(std::pair{words[0], words[1]}, std::move(record)).second)
            return std::nullopt;
    }
    return results;
}

OpponentResultsFile::OpponentResultsFile(std::filesystem::path file, AtomicFileCalls calls)
    : m_file(std::move(file)), m_calls(calls)
{
}

std::filesystem::path OpponentResultsFile::besideBestTimes(const std::filesystem::path &bestTimes)
{
    return bestTimes.parent_path() / kFileName;
}

OpponentResultsFile::State OpponentResultsFile::load()
{
    const std::optional<std::string> bytes = readRegularFile(m_file);
    std::optional<OpponentResults> results =
        bytes ? OpponentResults::fromText(*bytes) : std::nullopt;
    std::error_code error;
    // The error code overload does not throw; a status that cannot be determined is not not_found,
    // so it counts as unreadable.
    const bool missing = !bytes && std::filesystem::status(m_file, error).type() ==
                                       std::filesystem::file_type::not_found;
    m_state = results ? State::Ok : missing ? State::Missing : State::Unreadable;
    // Without a readable book the results start empty and hold just the unsaved events.
    if (!results)
        results.emplace();
    for (const Event &event : m_unsaved)
        results->add(event.board, event.level, event.outcome);
    m_results = std::move(*results);
    return m_state;
}

void OpponentResultsFile::add(const std::string &board, const std::string &level, Outcome outcome)
{
    // This throws for a bad key before the event is queued, so a save never replays one that add
    // refuses.
    m_results.add(board, level, outcome);
    m_unsaved.push_back({board, level, outcome});
}

void OpponentResultsFile::save()
{
    const SaveResult result = saveJob()();
    // Taken in before the throw, so the state is current for a caller that catches the error.
    saveEnded(result);
    if (!result.error.empty())
        throw Error(result.error);
}

OpponentResultsFile::SaveJob OpponentResultsFile::saveJob() const
{
    // Nothing to save gives a job that touches no file; its unwritten result changes nothing in
    // saveEnded.
    if (m_unsaved.empty())
        return [] { return SaveResult{}; };
    // Everything is captured by value, so events added after this point are not in the job.
    return
        [file = m_file, calls = m_calls, events = m_unsaved] { return write(file, calls, events); };
}

OpponentResultsFile::SaveResult OpponentResultsFile::write(const std::filesystem::path &file,
                                                           const AtomicFileCalls &calls,
                                                           const std::vector<Event> &events)
{
    SaveResult result;
    result.events = events.size();
    const BookUpdate update =
        updateBook(file, calls, result.results, [&](OpponentResults &results) {
            for (const Event &event : events)
                results.add(event.board, event.level, event.outcome);
        });
    // A failed write also gives Ok here; written and error tell it apart.
    result.state = update.unreadable ? State::Unreadable : State::Ok;
    result.written = update.written;
    result.error = update.error;
    return result;
}

void OpponentResultsFile::saveEnded(const SaveResult &result)
{
    if (result.state == State::Unreadable) {
        m_state = State::Unreadable;
        return;
    }
    // The queue stays whole, so the next save tries the same events again.
    if (!result.written)
        return;
    // If the job held three events and two came meanwhile, the first three leave the queue and the
    // other two are replayed on the written book.
    takeWrittenBook(m_unsaved, result.events, m_results, result.results,
                    [](OpponentResults &results, const Event &event) {
                        results.add(event.board, event.level, event.outcome);
                    });
    m_state = State::Ok;
}

} // namespace velturine::scores
