// SPDX-License-Identifier: GPL-3.0-or-later
#include "atomic_file.h"

#include "texts.h"

#include "common/file_update_error.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

// Marks a text for the catalogues: lupdate knows the name, and the file
// stays plain C++.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace velturine
{

namespace
{

/// `what` says what failed, with the file's place as %1; it is translated
/// here, after the caller read errno, and the system's reason follows it.
[[noreturn]] void fail(const std::filesystem::path &file, const char *what, int error,
                       bool unreadable = false)
{
    throw FileUpdateError(fillIn(translate("Files", what), {file.string()}) + ": " +
                              std::strerror(error),
                          unreadable);
}

// Saves of one file by earlier versions of the game used temporary names that
// start with ".<name>.new-"; their leftovers are still cleared away.
std::string temporaryPrefix(const std::filesystem::path &file)
{
    return "." + file.filename().string() + ".new-";
}

// Each save makes its new version in a folder of its own beside the file,
// ".<name>.save-<process id>-<serial>", and renames it from there.
std::string stagingPrefix(const std::filesystem::path &file)
{
    return "." + file.filename().string() + ".save-";
}

// The name of the new version inside a save's folder.
constexpr char kNewVersion[] = "new";

class FileDescriptor
{
  public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int get() const { return m_fd; }
    /// Closes now, so that a failing close can be seen; returns the errno or 0.
    int close()
    {
        const int fd = m_fd;
        m_fd = -1;
        if (fd < 0)
            return 0;
        return ::close(fd) == 0 ? 0 : errno;
    }

  private:
    int m_fd = -1;
};

// Reads an open file to its end; returns the errno of a failed read, EFBIG for
// a file that grows past maxFileSize while it is read, or 0.
int readAll(int fd, std::size_t sizeHint, std::string &bytes)
{
    bytes.clear();
    bytes.reserve(std::min(sizeHint, maxFileSize));
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (got == 0)
            return 0;
        if (static_cast<std::size_t>(got) > maxFileSize - bytes.size())
            return EFBIG;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

// The file a path finally names, following symbolic links so that a write
// replaces the target and keeps the link.
std::filesystem::path resolveLinks(std::filesystem::path file)
{
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code error;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(file, error)))
            return file;
        std::filesystem::path target = std::filesystem::read_symlink(file, error);
        if (error)
            fail(file, QT_TRANSLATE_NOOP("Files", "Cannot follow the link %1"), error.value(),
                 true);
        file = target.is_absolute() ? target : file.parent_path() / target;
    }
    fail(file, QT_TRANSLATE_NOOP("Files", "Too many links at %1"), ELOOP, true);
}

bool writeAll(const AtomicFileCalls &calls, int fd, std::string_view bytes, int &error)
{
    while (!bytes.empty()) {
        const ssize_t done = calls.write(fd, bytes.data(), bytes.size());
        if (done < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            return false;
        }
        if (done == 0) {
            error = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(done));
    }
    return true;
}

// Sets an advisory lock on a save's own temporary file for as long as it is
// open, killed or not: a file nobody holds locked is a dead save's leftover.
bool markLive(int fd)
{
    return ::flock(fd, LOCK_EX | LOCK_NB) == 0;
}

// Opens the new file in the save's folder. Where the file system allows it the
// file has no name yet, so a save killed before the rename leaves nothing
// behind; otherwise it gets its name at once.
int openTemporary(const std::filesystem::path &staging, mode_t mode, bool unnamed,
                  std::filesystem::path &named)
{
    named.clear();
    if (unnamed) {
        const int fd = ::open(staging.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
        if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL))
            return fd;
    }
    named = staging / kNewVersion;
    return ::open(named.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
}

// Gives an unnamed file its name in the save's folder; returns the errno of a
// failure, or 0.
int nameTemporary(const std::filesystem::path &staging, int fd, const AtomicFileCalls &calls,
                  std::filesystem::path &named)
{
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    named = staging / kNewVersion;
    if (calls.linkat(AT_FDCWD, self.c_str(), AT_FDCWD, named.c_str(), AT_SYMLINK_FOLLOW) == 0)
        return 0;
    named.clear();
    return errno;
}

// A save's own folder beside the file, where it makes its new version and
// renames it from. It is there, and locked, before the save waits for its
// turn, and stays locked for as long as the save runs, killed or not. A save
// that finds another's folder unlocked removes it as a dead save's leftover;
// one it finds held by a copy of the game that is stopped it takes away, so
// that this copy, waited out, can never land its version later over newer
// ones: its naming or its rename then fails, and it starts over.
class StagingFolder
{
  public:
    StagingFolder(const std::filesystem::path &target, const std::filesystem::path &directory)
    {
        static std::atomic<unsigned> serial{0};
        for (int attempt = 0;; ++attempt) {
            m_name =
                stagingPrefix(target) + std::to_string(::getpid()) + "-" + std::to_string(++serial);
            m_path = directory / m_name;
            if (::mkdir(m_path.c_str(), 0700) == 0)
                break;
            // Where no folder can be made, no new version can be either; the
            // save says so if it has anything to write.
            if (errno != EEXIST || attempt >= 100) {
                m_error = errno;
                m_path.clear();
                m_name.clear();
                return;
            }
        }
        m_fd = ::open(m_path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (m_fd < 0 || !markLive(m_fd)) {
            m_error = m_fd < 0 ? errno : ENOLCK;
            ::rmdir(m_path.c_str());
            m_path.clear();
            m_name.clear();
        }
    }
    StagingFolder(const StagingFolder &) = delete;
    StagingFolder &operator=(const StagingFolder &) = delete;
    ~StagingFolder()
    {
        // A folder another save took away is that save's to remove.
        if (!m_path.empty() && stillOurs()) {
            std::error_code ignored;
            std::filesystem::remove_all(m_path, ignored);
        }
        if (m_fd >= 0)
            ::close(m_fd);
    }
    /// Whether the folder was made; if not, why (an errno).
    bool made() const { return !m_path.empty(); }
    int error() const { return m_error; }
    const std::filesystem::path &path() const { return m_path; }
    const std::string &name() const { return m_name; }
    /// Whether the folder is still where it was made, not taken away by another save.
    bool stillOurs() const
    {
        struct stat here {
        };
        struct stat held {
        };
        return ::lstat(m_path.c_str(), &here) == 0 && ::fstat(m_fd, &held) == 0 &&
               here.st_dev == held.st_dev && here.st_ino == held.st_ino;
    }

  private:
    std::filesystem::path m_path;
    std::string m_name;
    int m_fd = -1;
    int m_error = 0;
};

// This save was waited out by another, which took its folder away: it starts over.
struct Overtaken {
};

void replaceFile(const std::filesystem::path &target, const StagingFolder &staging,
                 std::string_view bytes, std::optional<mode_t> mode, const AtomicFileCalls &calls,
                 bool unnamed = true)
{
    if (!staging.made())
        fail(target, QT_TRANSLATE_NOOP("Files", "Cannot create a file beside %1"), staging.error());
    const std::filesystem::path directory =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    std::filesystem::path temporary;
    // A new file gets the usual 0666 less the umask; a replaced one its old bits.
    FileDescriptor file(openTemporary(staging.path(), mode ? *mode : 0666, unnamed, temporary));
    int error = file.get() < 0 ? errno : 0;
    const auto removeAndFail = [&](const char *what) {
        if (file.get() >= 0)
            file.close();
        if (!staging.stillOurs())
            throw Overtaken{};
        if (!temporary.empty())
            ::unlink(temporary.c_str());
        fail(target, what, error);
    };
    if (file.get() < 0)
        removeAndFail(QT_TRANSLATE_NOOP("Files", "Cannot create a file beside %1"));
    // The umask may have taken bits away from the old mode.
    if (mode && ::fchmod(file.get(), *mode) != 0) {
        error = errno;
        removeAndFail(QT_TRANSLATE_NOOP("Files", "Cannot set the permissions for %1"));
    }
    if (!writeAll(calls, file.get(), bytes, error))
        removeAndFail(QT_TRANSLATE_NOOP("Files", "Cannot write %1"));
    if (calls.fsync(file.get()) != 0) {
        error = errno;
        removeAndFail(QT_TRANSLATE_NOOP("Files", "Cannot flush %1"));
    }
    // The name comes only now.
    if (temporary.empty() &&
        (error = nameTemporary(staging.path(), file.get(), calls, temporary)) != 0) {
        // Without /proc an unnamed file cannot be given a name: write a named one.
        if (error == ENOENT && staging.stillOurs()) {
            file.close();
            replaceFile(target, staging, bytes, mode, calls, false);
            return;
        }
        removeAndFail(QT_TRANSLATE_NOOP("Files", "Cannot name the new version of %1"));
    }
    if (calls.rename(temporary.c_str(), target.c_str()) != 0) {
        error = errno;
        removeAndFail(QT_TRANSLATE_NOOP("Files", "Cannot replace %1"));
    }
    file.close();
    // The rename itself must reach the disk too.
    FileDescriptor dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0 && calls.fsync(dir.get()) != 0 && errno != EINVAL)
        fail(target, QT_TRANSLATE_NOOP("Files", "Cannot flush the folder of %1"), errno);
}

// Removes what saves of `target` killed between naming their new file and the
// rename left behind. A live save holds its file locked, so only files nobody
// holds are removed.
void removeLeftovers(const std::filesystem::path &target, const std::filesystem::path &directory)
{
    DIR *listing = ::opendir(directory.c_str());
    if (!listing)
        return;
    const std::string prefix = temporaryPrefix(target);
    while (const dirent *entry = ::readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (!name.starts_with(prefix))
            continue;
        const std::filesystem::path path = directory / std::string(name);
        FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat info {
        };
        if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode))
            continue;
        if (markLive(fd.get()))
            ::unlink(path.c_str());
    }
    ::closedir(listing);
}

// Whether the process `pid` is there and not stopped: a save it holds the lock
// for will end. A process this one cannot see (in another PID namespace, say)
// counts as not known.
bool runningProcess(pid_t pid)
{
    FileDescriptor stat(
        ::open(("/proc/" + std::to_string(pid) + "/stat").c_str(), O_RDONLY | O_CLOEXEC));
    char buffer[512];
    const ssize_t got = stat.get() < 0 ? -1 : ::read(stat.get(), buffer, sizeof buffer - 1);
    if (got <= 0)
        return false;
    // "pid (name) state ...": the name may hold anything, ")" included.
    const std::string_view line(buffer, static_cast<std::size_t>(got));
    const std::size_t close = line.rfind(')');
    if (close == std::string_view::npos || close + 2 >= line.size())
        return false;
    const char state = line[close + 2];
    return state != 'T' && state != 't' && state != 'Z' && state != 'X';
}

// The process that made a save's folder, from its name; nothing for a name
// of another form.
std::optional<pid_t> folderOwner(std::string_view name, std::string_view prefix)
{
    name.remove_prefix(prefix.size());
    long pid = 0;
    std::size_t at = 0;
    for (; at < name.size() && name[at] != '-'; ++at) {
        if (name[at] < '0' || name[at] > '9' || pid > 99999999)
            return std::nullopt;
        pid = pid * 10 + (name[at] - '0');
    }
    if (at == 0 || at == name.size() || pid <= 0)
        return std::nullopt;
    return static_cast<pid_t>(pid);
}

// Clears the folders of other saves of `target` that will never finish on
// their own: those of dead saves go, and those of saves by a copy of the
// game that is stopped (or that this one cannot see) are taken away first,
// so that such a save cannot land after this one. Running saves keep theirs.
void clearStalledSaves(const std::filesystem::path &target, const std::filesystem::path &directory,
                       const std::string &own)
{
    DIR *listing = ::opendir(directory.c_str());
    if (!listing)
        return;
    static std::atomic<unsigned> serial{0};
    const std::string prefix = stagingPrefix(target);
    std::vector<std::string> names;
    while (const dirent *entry = ::readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (name.starts_with(prefix) && name != own)
            names.emplace_back(name);
    }
    ::closedir(listing);
    for (const std::string &name : names) {
        const std::filesystem::path path = directory / name;
        std::error_code ignored;
        FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (fd.get() < 0)
            continue;
        if (markLive(fd.get())) {
            std::filesystem::remove_all(path, ignored); // nobody holds it: a dead save's
            continue;
        }
        if (const std::optional<pid_t> owner = folderOwner(name, prefix);
            owner && runningProcess(*owner))
            continue;
        // Taken away in one step: the stopped save's paths all lead nowhere now.
        const std::filesystem::path away =
            directory /
            (prefix + "gone-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
        if (::rename(path.c_str(), away.c_str()) == 0)
            std::filesystem::remove_all(away, ignored);
    }
}

// When saves stop waiting for the lock, on the steady clock; 0 while they wait.
std::atomic<std::chrono::steady_clock::rep> s_hurriedFrom{0};

bool hurried(std::chrono::steady_clock::time_point now)
{
    const auto from = s_hurriedFrom.load();
    return from != 0 && now.time_since_epoch().count() >= from;
}

// The lock that serialises saves between processes, on a file of its own: the
// file itself is replaced by every save, so a lock on it would be lost. The
// holder writes its process id into the lock file, so that a save waiting
// behind it can tell a slow save, which it waits for however long it takes
// (the later save must land last), from a stopped one, which it waits for
// only so long.
class SaveLock
{
  public:
    SaveLock(const std::filesystem::path &target, const std::filesystem::path &directory,
             std::chrono::milliseconds wait)
        : m_fd(openLockFile(directory / ("." + target.filename().string() + ".lock")))
    {
        struct stat info {
        };
        if (m_fd.get() < 0 || ::fstat(m_fd.get(), &info) != 0 || !S_ISREG(info.st_mode))
            return;
        // Polled, so that a copy of the game stopped in the middle of its save
        // cannot hang this one's close.
        auto deadline = std::chrono::steady_clock::now() + wait;
        for (;;) {
            if (::flock(m_fd.get(), LOCK_EX | LOCK_NB) == 0) {
                m_held = true;
                const std::string pid = std::to_string(::getpid()) + "\n";
                if (::ftruncate(m_fd.get(), 0) == 0)
                    m_pidWritten = ::pwrite(m_fd.get(), pid.data(), pid.size(), 0) ==
                                   static_cast<ssize_t>(pid.size());
                return;
            }
            if (errno != EWOULDBLOCK && errno != EINTR)
                return;
            const auto now = std::chrono::steady_clock::now();
            if (hurried(now))
                return;
            if (const std::optional<pid_t> holder = holderPid(); holder && runningProcess(*holder))
                deadline = now + wait;
            if (now >= deadline)
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    SaveLock(const SaveLock &) = delete;
    SaveLock &operator=(const SaveLock &) = delete;
    ~SaveLock()
    {
        // The id goes before the lock, so that it never names a process that
        // holds nothing any more.
        if (m_pidWritten && ::ftruncate(m_fd.get(), 0) != 0) {
            // Left behind, the id is read only while another save holds the lock.
        }
    }
    bool held() const { return m_held; }

  private:
    static int openLockFile(const std::filesystem::path &path)
    {
        const int flags = O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
        const int fd = ::open(path.c_str(), O_RDWR | flags, 0666);
        // A lock file we may not write still serves as a lock.
        return fd >= 0 ? fd : ::open(path.c_str(), O_RDONLY | flags, 0666);
    }

    std::optional<pid_t> holderPid() const
    {
        char buffer[24] = {};
        const ssize_t got = ::pread(m_fd.get(), buffer, sizeof buffer - 1, 0);
        if (got <= 0)
            return std::nullopt;
        long pid = 0;
        for (ssize_t i = 0; i < got && buffer[i] != '\n'; ++i) {
            if (buffer[i] < '0' || buffer[i] > '9' || pid > 99999999)
                return std::nullopt;
            pid = pid * 10 + (buffer[i] - '0');
        }
        if (pid <= 0)
            return std::nullopt;
        return static_cast<pid_t>(pid);
    }

    FileDescriptor m_fd;
    bool m_held = false;
    bool m_pidWritten = false;
};

} // namespace

std::optional<std::string> readRegularFile(const std::filesystem::path &file)
{
    // Non-blocking, so that a pipe put in the file's place cannot hang the read.
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0)
        return std::nullopt;
    struct stat info {
    };
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) ||
        static_cast<std::uintmax_t>(info.st_size) > maxFileSize)
        return std::nullopt;
    std::string bytes;
    if (readAll(fd.get(), static_cast<std::size_t>(info.st_size), bytes) != 0)
        return std::nullopt;
    return bytes;
}

void updateFile(const std::filesystem::path &file, const FileChange &change,
                const AtomicFileCalls &calls)
{
    const std::filesystem::path target = resolveLinks(file);
    const std::filesystem::path directory =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    // A save waited out by another starts over from what that one wrote; a
    // few times at most, in case the other copies keep taking turns stopping.
    constexpr int kTries = 5;
    for (int tries = 1;; ++tries) {
        const StagingFolder staging(target, directory);
        const SaveLock lock(target, directory, calls.lockWait);
        clearStalledSaves(target, directory, staging.name());
        if (lock.held())
            removeLeftovers(target, directory);
        std::optional<mode_t> mode;
        std::optional<std::string> old;
        FileDescriptor fd(::open(target.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
        if (fd.get() >= 0) {
            struct stat info {
            };
            if (::fstat(fd.get(), &info) != 0)
                fail(target, QT_TRANSLATE_NOOP("Files", "Cannot examine %1"), errno, true);
            if (!S_ISREG(info.st_mode))
                fail(target, QT_TRANSLATE_NOOP("Files", "Not a regular file: %1"), EINVAL, true);
            // Its content must survive the save, and it cannot be read whole.
            if (static_cast<std::uintmax_t>(info.st_size) > maxFileSize)
                fail(target, QT_TRANSLATE_NOOP("Files", "Too large to rewrite: %1"), EFBIG, true);
            // Renaming over a file needs only a writable folder; the file's own
            // permission must still count. Root passes access(), so a file that
            // nobody may write counts as read-only for root too.
            if (::access(target.c_str(), W_OK) != 0)
                fail(target, QT_TRANSLATE_NOOP("Files", "Cannot write %1"), errno);
            if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
                fail(target, QT_TRANSLATE_NOOP("Files", "Read-only file %1"), EACCES);
            old.emplace();
            if (const int error = readAll(fd.get(), static_cast<std::size_t>(info.st_size), *old))
                fail(target, QT_TRANSLATE_NOOP("Files", "Cannot read %1"), error, true);
            mode = info.st_mode & 07777;
        } else if (errno != ENOENT) {
            // An unreadable file must not be replaced by one built without its content.
            fail(target, QT_TRANSLATE_NOOP("Files", "Cannot read %1"), errno, true);
        }
        fd.close();

        const std::optional<std::string> bytes = change(old);
        if (!bytes)
            return;
        try {
            replaceFile(target, staging, *bytes, mode, calls);
            return;
        } catch (const Overtaken &) {
            if (tries == kTries)
                fail(target, QT_TRANSLATE_NOOP("Files", "Cannot replace %1"), EAGAIN);
        }
    }
}

void hurrySaves()
{
    const auto from = (std::chrono::steady_clock::now() + kHurriedWait).time_since_epoch().count();
    std::chrono::steady_clock::rep waiting = 0;
    s_hurriedFrom.compare_exchange_strong(waiting, from);
}

} // namespace velturine
