// SPDX-License-Identifier: GPL-3.0-or-later
// The properties the picture fuzz targets check, shared with the unit tests so
// that every input fuzzing found to crash or fail stays a test case.
#pragma once

#include "pictures/file_names.h"
#include "pictures/name_order.h"
#include "pictures/picture_catalog.h"
#include "pictures/picture_decoder.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <string_view>

namespace velturine::fuzz
{

inline QByteArray bytesOf(std::string_view input)
{
    return QByteArray(input.data(), static_cast<qsizetype>(input.size()));
}

/// The header check on any bytes: no size at all, or one within the bounds.
inline std::optional<std::string> checkPictureHeader(std::string_view input)
{
    QByteArray bytes = bytesOf(input);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const QSize size = PictureDecoder::headerSize(buffer);
    if (!size.isValid())
        return std::nullopt;
    if (size.isEmpty())
        return "an empty size passed the header check";
    if (static_cast<qint64>(size.width()) * size.height() > PictureDecoder::kMaxPixels)
        return "a size beyond the pixel bound passed the header check";
    return std::nullopt;
}

/// Decoding any bytes: no picture, or one exactly the tile's size, opaque,
/// and only from bytes whose header passes.
inline std::optional<std::string> checkPictureDecode(std::string_view input)
{
    QByteArray bytes = bytesOf(input);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const QSize target(115, 81);
    const QImage picture = PictureDecoder::decodeCover(buffer, target);
    if (picture.isNull())
        return std::nullopt;
    if (picture.size() != target)
        return "a decoded picture is not the tile's size";
    if (picture.format() != QImage::Format_RGB32)
        return "a decoded picture is not opaque RGB32";
    buffer.seek(0);
    if (!PictureDecoder::headerSize(buffer).isValid())
        return "a picture decoded whose header fails the check";
    return std::nullopt;
}

/// Splits `input` at zero bytes into up to three names.
inline std::vector<QByteArray> namesIn(std::string_view input)
{
    std::vector<QByteArray> names;
    for (const QByteArray &part : bytesOf(input).split('\0')) {
        if (names.size() == 3)
            break;
        names.push_back(part);
    }
    while (names.size() < 3)
        names.emplace_back();
    return names;
}

/// Folder names of any bytes: the order of names is a strict weak order (a
/// sort with anything less is undefined), and a player's folder of that name
/// is listed once, under its own path, and found again by its key.
inline std::optional<std::string> checkFolderNames(std::string_view input)
{
    const std::vector<QByteArray> raw = namesIn(input);
    std::vector<QString> names;
    for (const QByteArray &name : raw)
        names.push_back(QFile::decodeName(name));
    const NameOrder before;
    for (const QString &a : names) {
        if (before(a, a))
            return "a name comes before itself";
        for (const QString &b : names) {
            if (before(a, b) && before(b, a))
                return "two names each come before the other";
            for (const QString &c : names)
                if (before(a, b) && before(b, c) && !before(a, c))
                    return "the order of names is not transitive";
        }
    }

    // A name the file system can hold, once: no slash, no zero, not "." or "..".
    const QByteArray &folderName = raw.front();
    if (folderName.isEmpty() || folderName.contains('/') || folderName == "." ||
        folderName == ".." || folderName.size() > 255)
        return std::nullopt;
    QTemporaryDir root;
    if (!root.isValid())
        return std::nullopt;
    // Made by its bytes: Qt's text of a name that is not UTF-8 would make another.
    const QByteArray path = QFile::encodeName(root.path()) + '/' + folderName;
    if (::mkdir(path.constData(), 0755) != 0)
        return std::nullopt;
    // Qt cannot remove a folder whose name is not UTF-8 with the temporary
    // one: it is removed by its bytes first, or each run leaves one behind.
    struct RemovedByBytes {
        const QByteArray &path;
        ~RemovedByBytes() { ::rmdir(path.constData()); }
    } removed{path};
    const PictureCatalog catalog(QString(), QString(), {root.path()});
    int listed = 0;
    for (const PictureCatalog::Entry &entry : catalog.entries()) {
        if (entry.kind != PictureCatalog::Kind::Player)
            continue;
        ++listed;
        // Whatever its bytes, a folder is listed by its real path.
        if (FileNames::toBytes(entry.folder) != path)
            return "a folder is listed under another path";
        const std::optional<PictureCatalog::Entry> found = catalog.find(entry.key);
        if (!found || found->folder != entry.folder)
            return "a listed folder is not found again by its key";
    }
    if (listed > 1)
        return "one folder is listed more than once";
    return std::nullopt;
}

} // namespace velturine::fuzz
