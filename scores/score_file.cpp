// SPDX-License-Identifier: GPL-3.0-or-later
#include "score_file.h"

#include "common/errors.h"
#include "common/file_update_error.h"
#include "common/texts.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <utility>

namespace velturine::scores
{

namespace
{

// Holds a score book in memory together with the events not yet written, and merges them into the
// file. Changes are applied to m_book at once and queued in m_unsaved; load() and save() replay
// the queue on the content they find, so results stored by another running game are kept. Content
// that cannot be read as a book sets m_state to Unreadable, which turns save() into a no-op from
// then on.
constexpr char kFolderName[] = "velturine";
constexpr char kFileName[] = "best-times.txt";

// Creates the folder and those above it that are missing; new ones are the
// player's own (0700), as the XDG rules ask for.
void createFolder(const std::filesystem::path &folder)
{
    std::error_code error;
    if (folder.empty() || folder == folder.parent_path() ||
        std::filesystem::is_directory(folder, error))
        return;
    // mkdir makes one level only, so the parents come first. The recursion ends at an existing
    // folder, at the root or at the empty parent of a relative path.
    createFolder(folder.parent_path());
    // Another process may create the folder between the test and this call, so EEXIST is no
    // failure.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        // Kept at once, as building the message may change errno.
        const int reason = errno;
        throw Error(fillIn(translate("Files", "Cannot create the folder %1"), {folder.string()}) +
                    ": " + std::strerror(reason));
    }
}

bool isMissing(const std::filesystem::path &file)
{
    std::error_code error;
    // A failure such as a folder that may not be searched gives another type, so it does not count
    // as missing.
    return std::filesystem::status(file, error).type() == std::filesystem::file_type::not_found;
}

} // namespace

ScoreFile::ScoreFile(std::filesystem::path file, AtomicFileCalls calls)
    : m_file(std::move(file)), m_calls(calls)
{
}

std::filesystem::path ScoreFile::defaultPath(std::string_view xdgDataHome, std::string_view home)
{
    // A relative folder would put the file wherever the game was started from.
    const std::filesystem::path data(xdgDataHome);
    // An empty path is not absolute, so an unset and an empty XDG_DATA_HOME both lead to the home
    // folder.
    const std::filesystem::path root =
        data.is_absolute() ? data : std::filesystem::path(home) / ".local/share";
    return root / kFolderName / kFileName;
}

std::filesystem::path ScoreFile::defaultPath()
{
    const char *data = std::getenv("XDG_DATA_HOME");
    const char *home = std::getenv("HOME");
    if (home == nullptr || *home == '\0') {
        const passwd *user = ::getpwuid(::getuid());
        home = user != nullptr && user->pw_dir != nullptr ? user->pw_dir : "/";
    }
    return defaultPath(data != nullptr ? data : "", home);
}

ScoreFile::State ScoreFile::load()
{
    const std::optional<std::string> bytes = readRegularFile(m_file);
    std::optional<ScoreBook> book = bytes ? ScoreBook::fromText(*bytes) : std::nullopt;
    State found = State::Ok;
    if (!book) {
        // Bytes that were read but do not parse are Unreadable; the file system is asked only when
        // nothing was read.
        found = !bytes && isMissing(m_file) ? State::Missing : State::Unreadable;
        book.emplace();
    }
    for (const Event &event : m_unsaved)
        event(*book);
    m_book = std::move(*book);
    // Once off, saving stays off: the file may be read again, but not trusted.
    if (m_state != State::Unreadable)
        m_state = found;
    return m_state;
}

void ScoreFile::record(Event event)
{
    // Applied before it is queued: an event that throws, as for a bad key, never enters the queue
    // to throw again at each save.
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
    // The event holds copies, as key and entry may be gone when it is replayed. Its place is not
    // kept, since the table on disk may differ.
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
    record([key](ScoreBook &book) { book.reset(key); });
}

void ScoreFile::save()
{
    if (m_state == State::Unreadable || m_unsaved.empty())
        return;
    createFolder(m_file.parent_path());
    bool unreadable = false;
    ScoreBook merged;
    try {
        updateFile(
            m_file,
            [&](const std::optional<std::string> &present) -> std::optional<std::string> {
                // The merge starts from the file's content, not from m_book, which already
                // contains the queued events and would count them twice.
                merged = ScoreBook();
                if (present) {
                    std::optional<ScoreBook> onDisk = ScoreBook::fromText(*present);
                    if (!onDisk) {
                        unreadable = true;
                        return std::nullopt;
                    }
                    merged = std::move(*onDisk);
                }
                for (const Event &event : m_unsaved)
                    event(merged);
                return merged.text();
            },
            m_calls);
    } catch (const FileUpdateError &error) {
        // Other failures go to the caller with the queue untouched, so a later save can try again.
        if (!error.unreadable())
            throw;
        unreadable = true;
    }
    if (unreadable) {
        m_state = State::Unreadable;
        return;
    }
    // Reached only after the update succeeded, so no event leaves the queue before it is stored.
    m_book = std::move(merged);
    m_unsaved.clear();
    m_state = State::Ok;
}

} // namespace velturine::scores
