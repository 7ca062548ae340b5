// SPDX-License-Identifier: GPL-3.0-or-later
#include "folder_scan.h"

#include "file_names.h"
#include "name_order.h"
#include "picture_decoder.h"

#include <QFileInfo>

#include <algorithm>

namespace velturine
{

QStringList FolderScan::pictures(const QString &folder)
{
    // Listed by the names' bytes: Qt's own listing leaves out a name that is
    // not UTF-8. Regular files only, links followed: a pipe, which would block
    // the read of its header, a device, a link that is broken or loops never
    // come out, nor do hidden files. No subfolder is entered.
    QStringList files;
    const QString base = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    for (const QString &name : FileNames::list(folder, FileNames::Kind::Files, kMaxEntries)) {
        const QString path = base + name;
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
