// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>

#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

// Picture files written for the tests: sets laid out as the shipped ones are,
// and folders as a player fills them.
namespace picturefiles
{

/// The shipped picture sets, where the build lays them out beside the game.
inline QString shippedSets()
{
    return QString::fromUtf8(VELTURINE_SHIPPED_PICTURES);
}

/// The game's own set among them.
inline QString ownSet()
{
    return shippedSets() + QStringLiteral("/photos");
}

/// A colour of its own for picture `index`, never black.
inline QColor colorOf(int index)
{
    return QColor(30 + (index * 37) % 200, 30 + (index * 91) % 200, 30 + (index * 53) % 200);
}

/// Writes `bytes` to `path`; false when it cannot.
inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

/// Writes a solid picture of `size` in `color` to `path`, in the format its suffix says.
inline bool writeSolid(const QString &path, QSize size, const QColor &color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image.save(path);
}

/// Two-digit number of a shipped picture.
inline QString number(int index)
{
    return QStringLiteral("%1").arg(index, 2, 10, QLatin1Char('0'));
}

/// Writes a set laid out as the shipped ones in `folder`: NN.png at 115x81 and
/// NN@2x.png at 230x162 in colorOf(NN), and names.txt "Picture NN" a line.
inline bool writeShippedSet(const QString &folder, int count)
{
    const QDir dir(folder);
    QByteArray names;
    for (int i = 0; i < count; ++i) {
        if (!writeSolid(dir.filePath(number(i) + QStringLiteral(".png")), QSize(115, 81),
                        colorOf(i)) ||
            !writeSolid(dir.filePath(number(i) + QStringLiteral("@2x.png")), QSize(230, 162),
                        colorOf(i)))
            return false;
        names += "Name " + number(i).toLatin1() + '\n';
    }
    return writeBytes(dir.filePath(QStringLiteral("names.txt")), names);
}

/// Writes `count` solid 64x48 PNGs, p0.png .. , into `folder`.
inline bool writePlayerSet(const QString &folder, int count)
{
    QDir().mkpath(folder);
    for (int i = 0; i < count; ++i)
        if (!writeSolid(QDir(folder).filePath(QStringLiteral("p%1.png").arg(i)), QSize(64, 48),
                        colorOf(i)))
            return false;
    return true;
}

/// A solid picture of `size` in `color`, encoded in `format` ("png", "jpg", ...).
inline QByteArray encodedSolid(QSize size, const QColor &color, const char *format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

/// Writes `bytes` to the file named by the bytes `path`, which need not be
/// UTF-8 (QFile cannot name such a file); false when it cannot.
inline bool writeBytesAt(const QByteArray &path, const QByteArray &bytes)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, bytes.constData(), static_cast<size_t>(bytes.size())) ==
                         static_cast<ssize_t>(bytes.size());
    return ::close(fd) == 0 && written;
}

/// Removes `folder` and everything in it, names that are not UTF-8 too
/// (QDir::removeRecursively does not see them).
inline void removeAll(const QString &folder)
{
    std::error_code ignored;
    std::filesystem::remove_all(QFile::encodeName(folder).toStdString(), ignored);
}

} // namespace picturefiles
