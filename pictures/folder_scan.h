// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace velturine
{

/// Finds the pictures in a player's folder of pictures, reading headers only.
class FolderScan
{
  public:
    /// At most this many entries of a folder are looked at; the rest are
    /// ignored, so a folder of any size is scanned in bounded time.
    static constexpr int kMaxEntries = 1000;

    /// The picture files directly in `folder`, in name order (numbers in names
    /// counted as numbers): every regular file, or link to one, whose header Qt
    /// can read and that declares at most PictureDecoder::kMaxPixels pixels.
    /// Subfolders, devices, pipes, broken or looping links and unreadable files
    /// are skipped; a missing folder has none.
    static QStringList pictures(const QString &folder);
};

} // namespace velturine
