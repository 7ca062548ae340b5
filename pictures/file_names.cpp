// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_names.h"

#include <QFile>
#include <QStringDecoder>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velturine
{

namespace
{

constexpr char16_t kEscapeBase = 0xDC00;

// The length of the UTF-8 sequence at `at`, or 0 when the bytes there are not
// one: cut short, overlong, a surrogate or beyond U+10FFFF.
qsizetype sequenceAt(const QByteArray &bytes, qsizetype at)
{
    const auto byte = [&bytes](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return 1;
    qsizetype length = 0;
    char32_t code = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    if (at + length > bytes.size())
        return 0;
    for (qsizetype i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (overlong || surrogate || code > 0x10FFFF)
        return 0;
    return length;
}

// A decoder of UTF-8 that keeps a byte-order mark at the start: in a name it
// is one of its characters (QString::fromUtf8() and a default decoder drop it).
QStringDecoder nameDecoder()
{
    return QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                    QStringDecoder::Flag::ConvertInitialBom);
}

QString fromUtf8(const char *bytes, qsizetype length)
{
    QStringDecoder utf8 = nameDecoder();
    return utf8(QByteArrayView(bytes, length));
}

bool isEscape(QChar c)
{
    return c.unicode() >= kEscapeBase + 0x80 && c.unicode() <= kEscapeBase + 0xFF;
}

} // namespace

QString FileNames::fromBytes(const QByteArray &bytes)
{
    QStringDecoder utf8 = nameDecoder();
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    text.clear();
    qsizetype run = 0; // start of the UTF-8 run not yet added
    for (qsizetype at = 0; at < bytes.size();) {
        const qsizetype length = sequenceAt(bytes, at);
        if (length > 0) {
            at += length;
            continue;
        }
        text += fromUtf8(bytes.constData() + run, at - run);
        text += QChar(static_cast<char16_t>(kEscapeBase + static_cast<unsigned char>(bytes[at])));
        run = ++at;
    }
    text += fromUtf8(bytes.constData() + run, bytes.size() - run);
    return text;
}

QByteArray FileNames::toBytes(const QString &name)
{
    QByteArray bytes;
    qsizetype run = 0;
    for (qsizetype at = 0; at < name.size(); ++at) {
        // The low half of a surrogate pair is part of a character, not a byte.
        if (!isEscape(name[at]) || (at > 0 && name[at - 1].isHighSurrogate()))
            continue;
        bytes += QStringView(name).mid(run, at - run).toUtf8();
        bytes += static_cast<char>(name[at].unicode() - kEscapeBase);
        run = at + 1;
    }
    bytes += QStringView(name).mid(run).toUtf8();
    return bytes;
}

QString FileNames::shown(const QString &name)
{
    return QFile::decodeName(toBytes(name));
}

QStringList FileNames::list(const QString &folder, Kind kind, int limit)
{
    QStringList names;
    DIR *dir = ::opendir(toBytes(folder).constData());
    if (!dir)
        return names;
    const int at = ::dirfd(dir);
    while (names.size() < limit) {
        const dirent *entry = ::readdir(dir);
        if (!entry)
            break;
        // Hidden entries, "." and ".." among them.
        if (entry->d_name[0] == '.')
            continue;
        // Follows links; one that is broken or loops fails here.
        struct stat status = {};
        if (::fstatat(at, entry->d_name, &status, 0) != 0)
            continue;
        const bool wanted =
            kind == Kind::Folders
                ? S_ISDIR(status.st_mode)
                : S_ISREG(status.st_mode) && ::faccessat(at, entry->d_name, R_OK, 0) == 0;
        if (wanted)
            names << fromBytes(QByteArray(entry->d_name));
    }
    ::closedir(dir);
    return names;
}

bool FileNames::isFolder(const QString &path)
{
    struct stat status = {};
    return ::stat(toBytes(path).constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

int FileNames::openFile(const QString &path)
{
    // Not blocking: opening a pipe for reading would wait for a writer.
    const int fd = ::open(toBytes(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return -1;
    struct stat status = {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return -1;
    }
    // A regular file reads the same either way; the flag goes for clarity.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

} // namespace velturine
