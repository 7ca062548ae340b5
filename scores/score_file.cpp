// SPDX-License-Identifier: GPL-3.0-or-later
#include "score_file.h"

#include "book_update.h"
#include "common/errors.h"
#include "common/texts.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace velturine::scores
{

namespace
{

// Holds the book in memory and keeps it in step with its files. Each game event changes the book
// at once and is also queued as a function, so that loading or saving can replay it on what the
// file holds by then. Save and reset jobs work on copies and return a result, which saveEnded must
// bring back into the object. The best times are written first, and the slips follow in a second
// file only when that succeeded.
constexpr char kFolderName[] = "velturine";
constexpr char kFileName[] = "best-times.txt";

// Lets resetJob throw in its caller when the job is made, not later when it runs.
void requireBoardKey(const std::string &key)
{
    if (!isBoardKey(key))
        throw std::invalid_argument("Not a board key: " + key);
}

// With an error code, status does not throw. A file that cannot be looked at, for lack of rights
// for example, does not count as missing.
bool isMissing(const std::filesystem::path &file)
{
    std::error_code error;
    return std::filesystem::status(file, error).type() == std::filesystem::file_type::not_found;
}

} // namespace

void createFolder(const std::filesystem::path &folder)
{
    std::error_code error;
    // The recursion ends at an existing folder, at an empty path, or at the root, which is its own
    // parent.
    if (folder.empty() || folder == folder.parent_path() ||
        std::filesystem::is_directory(folder, error))
        return;
    // mkdir makes one level only, so the parents come first: with only /a there, /a/b/c makes /a/b
    // and then /a/b/c.
    createFolder(folder.parent_path());
    // Another process may create the folder after the check above, so EEXIST is no error. Mode
    // 0700 keeps the folder to its owner.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        // Building the message may change errno, so it is kept first.
        const int reason = errno;
        throw Error(fillIn(translate("Files", "Cannot create the folder %1"), {folder.string()}) +
                    ": " + std::strerror(reason));
    }
}

ScoreFile::ScoreFile(std::filesystem::path file, AtomicFileCalls calls)
    : m_file(std::move(file)), m_calls(calls)
{
}

std::filesystem::path ScoreFile::defaultPath(std::string_view xdgDataHome, std::string_view home)
{
    // A relative folder would put the file wherever the game was started from.
    const std::filesystem::path data(xdgDataHome);
    // "/data" gives "/data/velturine/best-times.txt"; an empty value is not absolute and so also
    // leads to the home folder.
    const std::filesystem::path root =
        data.is_absolute() ? data : std::filesystem::path(home) / ".local/share";
    return root / kFolderName / kFileName;
}

std::filesystem::path ScoreFile::defaultPath()
{
    const char *data = std::getenv("XDG_DATA_HOME");
    const char *home = std::getenv("HOME");
    // An empty HOME is treated like none: the user database is asked, and "/" is the last resort.
    if (home == nullptr || *home == '\0') {
        const passwd *user = ::getpwuid(::getuid());
        home = user != nullptr && user->pw_dir != nullptr ? user->pw_dir : "/";
    }
    return defaultPath(data != nullptr ? data : "", home);
}

// "best-times.txt" becomes "best-times-slips.txt" in the same folder.
std::filesystem::path ScoreFile::slipsPath(const std::filesystem::path &file)
{
    return file.parent_path() / (file.stem().string() + "-slips" + file.extension().string());
}

ScoreFile::State ScoreFile::load()
{
    const std::optional<std::string> bytes = readRegularFile(m_file);
    std::optional<ScoreBook> book = bytes ? ScoreBook::fromText(*bytes) : std::nullopt;
    State found = State::Ok;
    if (!book) {
        // Missing takes both no bytes and no file. A file whose content is refused is Unreadable.
        found = !bytes && isMissing(m_file) ? State::Missing : State::Unreadable;
        book.emplace();
    } else if (const std::optional<std::string> slips = readRegularFile(slipsPath(m_file))) {
        // The slips come before the unsaved events, because takeSlips replaces the counts and
        // would wipe out what the events had added. Damaged slips are passed over, and the best
        // times still load.
        book->takeSlips(*slips);
    }
    for (const Event &event : m_unsaved)
        event(*book);
    // Unreadable, the file gives nothing: the book holds this run's events.
    m_book = std::move(*book);
    m_state = found;
    return m_state;
}

void ScoreFile::record(Event event)
{
    // Applied before it is queued: an event with a bad key throws here and never reaches
    // m_unsaved, where it would throw again at each replay.
    event(m_book);
    m_unsaved.push_back(std::move(event));
}

void ScoreFile::gameStarted(const std::string &key)
{
    record([key](ScoreBook &book) { book.gameStarted(key); });
}

std::optional<int> ScoreFile::gameFinished(const std::string &key, const Entry &entry)
{
    const std::optional<int> place = m_book.gameFinished(key, entry);
    // Key and entry are captured by value, since the event may run long after the caller's own are
    // gone.
    m_unsaved.push_back([key, entry](ScoreBook &book) { book.gameFinished(key, entry); });
    return place;
}

std::optional<int> ScoreFile::addEntry(const std::string &key, const Entry &entry)
{
    const std::optional<int> place = m_book.addEntry(key, entry);
    m_unsaved.push_back([key, entry](ScoreBook &book) { book.addEntry(key, entry); });
    return place;
}

void ScoreFile::gameGivenUp(const std::string &key, int seconds)
{
    record([key, seconds](ScoreBook &book) { book.gameGivenUp(key, seconds); });
}

void ScoreFile::reset(const std::string &key)
{
    const SaveResult result = resetJob(key)();
    // The result is taken in before anything is thrown, so the state is right even after a
    // failure.
    saveEnded(result);
    if (result.state == State::Unreadable)
        throw Error(fillIn(translate("Files", "Cannot read %1"), {m_file.string()}));
    if (!result.error.empty())
        throw Error(result.error);
}

void ScoreFile::save()
{
    if (m_unsaved.empty())
        return;
    const SaveResult result = saveJob()();
    saveEnded(result);
    if (!result.error.empty())
        throw Error(result.error);
}

ScoreFile::SaveJob ScoreFile::saveJob() const
{
    if (m_unsaved.empty())
        return [] { return SaveResult{}; };
    // The job copies all it needs and holds no pointer to this object, so games recorded after
    // this point are not part of it.
    return [file = m_file, calls = m_calls, events = m_unsaved] {
        return write(file, calls, events, nullptr);
    };
}

ScoreFile::SaveJob ScoreFile::resetJob(const std::string &key) const
{
    requireBoardKey(key);
    return [file = m_file, calls = m_calls, events = m_unsaved, key] {
        // The clearing runs after the pending events, so games of this board not yet saved are
        // cleared with the rest.
        const Event clear = [key](ScoreBook &book) { book.reset(key); };
        return write(file, calls, events, &clear);
    };
}

ScoreFile::SaveResult ScoreFile::write(const std::filesystem::path &file,
                                       const AtomicFileCalls &calls,
                                       const std::vector<Event> &events, const Event *last)
{
    SaveResult result;
    // Tells saveEnded how many of the queued events the written book already holds.
    result.events = events.size();
    const BookUpdate update = updateBook(file, calls, result.book, [&](ScoreBook &book) {
        for (const Event &event : events)
            event(book);
        if (last)
            (*last)(book);
    });
    result.state = update.unreadable ? State::Unreadable : State::Ok;
    result.written = update.written;
    result.error = update.error;
    if (result.written)
        writeSlips(file, calls, events, last, result.book);
    else
        result.book = ScoreBook();
    return result;
}

void ScoreFile::writeSlips(const std::filesystem::path &bestTimes, const AtomicFileCalls &calls,
                           const std::vector<Event> &events, const Event *last, ScoreBook &book)
{
    // The best times are saved: a failure here loses this save's slips, and
    // must not bring the same games into the best times again.
    try {
        const std::filesystem::path file = slipsPath(bestTimes);
        // A player with no slips file and no slips to save gets none, nor its lock.
        ScoreBook brought;
        // Replayed on an empty book, the events show whether they bring any slips of their own.
        for (const Event &event : events)
            event(brought);
        if (brought.slipsText() == ScoreBook().slipsText() && isMissing(file))
            return;
        updateFile(
            file,
            [&](const std::optional<std::string> &present) -> std::optional<std::string> {
                // The counts as the file has them, with the events brought in.
                ScoreBook counts;
                if (present) {
                    // text() leaves the slips out, so this copy has the boards and finished counts
                    // but no slips, and takes its counts from the file alone.
                    std::optional<ScoreBook> kept = ScoreBook::fromText(book.text());
                    if (!kept || !kept->takeSlips(*present))
                        return std::nullopt; // damaged: left as it is
                    book.takeSlips(*present);
                    counts = std::move(*kept);
                }
                // If the file counts 4 games with 9 slips and an event adds one with 2, this gives
                // 5 and 11. For a file already there, the copy's statistics count the events
                // twice, but only its slip counts are used below.
                for (const Event &event : events)
                    event(counts);
                if (last)
                    (*last)(counts);
                book.takeSlipCounts(counts);
                std::string text = book.slipsText();
                // An unchanged text is not written again, and no file is created for the header
                // alone.
                if (present ? text == *present : text == ScoreBook().slipsText())
                    return std::nullopt;
                return text;
            },
            calls);
    } catch (const std::exception &) {
    }
}

void ScoreFile::saveEnded(const SaveResult &result)
{
    // The events stay queued, so a later save can try them again.
    if (result.state == State::Unreadable) {
        m_state = State::Unreadable;
        return;
    }
    if (!result.written)
        return;
    takeWrittenBook(m_unsaved, result.events, m_book, result.book,
                    [](ScoreBook &book, const Event &event) { event(book); });
    m_state = State::Ok;
}

} // namespace velturine::scores
