// SPDX-License-Identifier: GPL-3.0-or-later
#include "folder_scan.h"

#include "name_order.h"
#include "picture_decoder.h"

#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>

namespace velturine
{

QStringList FolderScan::pictures(const QString &folder)
{
    // QDir::Files lists regular files only, following links: a pipe, which
    // would block the read of its header, a device, and a link that is broken
    // or loops never come out, nor do hidden files. No subfolder is entered.
    QDirIterator entries(folder, QDir::Files | QDir::Readable, QDirIterator::NoIteratorFlags);
    QStringList files;
    for (int seen = 0; seen < kMaxEntries && entries.hasNext(); ++seen) {
        const QString path = entries.next();
        if (!entries.fileInfo().isFile())
            continue;
        if (PictureDecoder::headerSize(path).isValid())
            files << path;
    }
    const NameOrder order;
    std::sort(files.begin(), files.end(), [&order](const QString &a, const QString &b) {
        return order(QFileInfo(a).fileName(), QFileInfo(b).fileName());
    });
    return files;
}

} // namespace velturine
