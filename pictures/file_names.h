// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace velturine
{

/// Names of files and folders as the file system holds them: bytes, which
/// need not be UTF-8 (a folder copied from an older system may be named in
/// Latin-1). Qt's own file classes skip such a name when they list a folder
/// and cannot open it from its text, so the player's folders are listed and
/// opened through these. A name's text keeps each byte that is not UTF-8 as
/// a lone surrogate, U+DC80 to U+DCFF, which no UTF-8 name decodes to: the
/// bytes come back exactly, and a UTF-8 name's text is the one Qt gives.
class FileNames
{
  public:
    /// What a listing returns.
    enum class Kind { Files, Folders };

    /// The text of a name or path given as bytes.
    static QString fromBytes(const QByteArray &bytes);
    /// The bytes of a name or path whose text came from fromBytes() (or from
    /// Qt, for a UTF-8 name).
    static QByteArray toBytes(const QString &name);
    /// The name as the player sees it, as Qt shows it: each byte that is not
    /// UTF-8 as a replacement character.
    static QString shown(const QString &name);

    /// The names of the entries of `folder` of `kind`, at most `limit` of
    /// them, in no particular order: regular readable files, or folders,
    /// links followed. Hidden entries, broken or looping links and devices
    /// and pipes are left out; a missing folder has none.
    static QStringList list(const QString &folder, Kind kind, int limit);
    /// Whether `path` is a folder, or a link to one.
    static bool isFolder(const QString &path);
    /// Opens the regular file at `path` for reading, never blocking on a pipe
    /// or a device; the descriptor, or -1.
    static int openFile(const QString &path);
};

} // namespace velturine
