// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile_file_access.h"

#include "profile.h"
#include "profile_document.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace profile
{

namespace
{

[[noreturn]] void fail(const std::filesystem::path &file, std::string_view what, int error)
{
    throw WriteError(std::string(what) + " " + file.string() + ": " + std::strerror(error));
}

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

// Reads an open file to its end; returns the errno of a failed read, or 0.
int readAll(int fd, std::size_t sizeHint, std::string &bytes)
{
    bytes.clear();
    bytes.reserve(sizeHint);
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
            fail(file, "Cannot follow the link", error.value());
        file = target.is_absolute() ? target : file.parent_path() / target;
    }
    fail(file, "Too many links at", ELOOP);
}

bool writeAll(const SaveCalls &calls, int fd, std::string_view bytes, int &error)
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

void replaceFile(const std::filesystem::path &target, std::string_view bytes,
                 std::optional<mode_t> mode, const SaveCalls &calls)
{
    const std::filesystem::path directory =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    // O_EXCL with a name of our own: a stale or foreign file is never reused.
    static unsigned serial = 0;
    std::filesystem::path temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        temporary = directory / ("." + target.filename().string() + ".new-" +
                                 std::to_string(::getpid()) + "-" + std::to_string(++serial));
        // A new file gets the usual 0666 less the umask; a replaced one its old bits.
        fd =
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode ? *mode : 0666);
        if (fd < 0 && (errno != EEXIST || attempt >= 100))
            fail(target, "Cannot create a file beside", errno);
    }
    FileDescriptor file(fd);
    int error = 0;
    const auto removeAndFail = [&](std::string_view what) {
        if (file.get() >= 0)
            file.close();
        ::unlink(temporary.c_str());
        fail(target, what, error);
    };
    // The umask may have taken bits away from the old mode.
    if (mode && ::fchmod(file.get(), *mode) != 0) {
        error = errno;
        removeAndFail("Cannot set the permissions for");
    }
    if (!writeAll(calls, file.get(), bytes, error))
        removeAndFail("Cannot write");
    if (calls.fsync(file.get()) != 0) {
        error = errno;
        removeAndFail("Cannot flush");
    }
    if ((error = file.close()) != 0)
        removeAndFail("Cannot close");
    if (calls.rename(temporary.c_str(), target.c_str()) != 0) {
        error = errno;
        removeAndFail("Cannot replace");
    }
    // The rename itself must reach the disk too.
    FileDescriptor dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0 && calls.fsync(dir.get()) != 0 && errno != EINVAL)
        fail(target, "Cannot flush the folder of", errno);
}

} // namespace

std::optional<std::string> readRegularFile(const std::filesystem::path &file)
{
    // Non-blocking, so that a pipe put in the file's place cannot hang the read.
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0)
        return std::nullopt;
    struct stat info {
    };
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    std::string bytes;
    if (readAll(fd.get(), static_cast<std::size_t>(info.st_size), bytes) != 0)
        return std::nullopt;
    return bytes;
}

void updateFile(const std::filesystem::path &file, const std::function<void(Document &)> &edit,
                const SaveCalls &calls)
{
    const std::filesystem::path target = resolveLinks(file);
    std::optional<mode_t> mode;
    std::string old;
    FileDescriptor fd(::open(target.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() >= 0) {
        struct stat info {
        };
        if (::fstat(fd.get(), &info) != 0)
            fail(target, "Cannot examine", errno);
        if (!S_ISREG(info.st_mode))
            fail(target, "Not a regular file:", EINVAL);
        // Renaming over a file needs only a writable folder; the file's own
        // permission must still count. Root passes access(), so a file that
        // nobody may write counts as read-only for root too.
        if (::access(target.c_str(), W_OK) != 0)
            fail(target, "Cannot write", errno);
        if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
            fail(target, "Read-only file", EACCES);
        if (const int error = readAll(fd.get(), static_cast<std::size_t>(info.st_size), old))
            fail(target, "Cannot read", error);
        mode = info.st_mode & 07777;
    } else if (errno != ENOENT) {
        // An unreadable file must not be replaced by one built without its content.
        fail(target, "Cannot read", errno);
    }
    fd.close();

    Document document(old);
    edit(document);
    if (mode && document.bytes() == old)
        return; // nothing changed: the file is not touched
    replaceFile(target, document.bytes(), mode, calls);
}

} // namespace profile
