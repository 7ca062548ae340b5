// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_catalog.h"

#include "file_names.h"
#include "folder_scan.h"
#include "name_order.h"
#include "picture_set.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <utility>

namespace velturine
{

namespace
{

// Bounds the work of listing the player's sets, as FolderScan bounds one set.
constexpr int kMaxFoldersPerRoot = 200;

// The game's own set keeps its name whatever folder it is read from.
QString ownName()
{
    return QStringLiteral("Photos");
}

// Pictures put straight into the player's own folder, beside the subfolders.
QString looseName()
{
    return QCoreApplication::translate("PictureCatalog", PictureCatalog::kLooseName);
}

bool samePlace(const QString &a, const QString &b)
{
    return QDir::cleanPath(QDir(a).absolutePath()) == QDir::cleanPath(QDir(b).absolutePath());
}

QStringList rootsUnder(const QStringList &dataFolders)
{
    QStringList roots;
    for (const QString &folder : dataFolders)
        roots << QDir(folder).filePath(QStringLiteral("velturine/pictures"));
    roots.removeDuplicates();
    return roots;
}

} // namespace

bool PictureCatalog::Entry::listed() const
{
    return !loose || pictureCount != 0;
}

bool PictureCatalog::Entry::usable() const
{
    return kind != Kind::Player || pictureCount >= PictureSet::kMinimumCount;
}

PictureCatalog::PictureCatalog(QString ownFolder, QString shippedRoot, QStringList playerRoots)
    : m_ownFolder(std::move(ownFolder)), m_shippedRoot(std::move(shippedRoot)),
      m_playerRoots(std::move(playerRoots))
{
}

QStringList PictureCatalog::defaultPlayerRoots()
{
    // The user's own data folder comes first in this list.
    return rootsUnder(QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation));
}

QString PictureCatalog::userRoot()
{
    return rootsUnder({QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)})
        .value(0);
}

QString PictureCatalog::ownKey() const
{
    return QFileInfo(m_ownFolder).fileName();
}

std::vector<PictureCatalog::Shipped> PictureCatalog::shippedSets() const
{
    std::vector<Shipped> sets;
    QFile file(QDir(m_shippedRoot).filePath(QStringLiteral("sets.txt")));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return sets;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.trimmed().split('\t');
        if (fields.size() != 2 || fields[0].isEmpty())
            continue;
        sets.push_back(
            Shipped{QString::fromUtf8(fields[0]), QString::fromUtf8(fields[1]).trimmed()});
    }
    return sets;
}

std::vector<PictureCatalog::Entry> PictureCatalog::playerSets() const
{
    std::vector<Entry> sets = playerFolders();
    for (Entry &set : sets) {
        set.pictures = FolderScan::pictures(set.folder);
        set.pictureCount = static_cast<int>(set.pictures.size());
    }
    // "My Pictures" is listed once it holds a picture.
    sets.erase(
        std::remove_if(sets.begin(), sets.end(), [](const Entry &set) { return !set.listed(); }),
        sets.end());
    return sets;
}

PictureCatalog::Entry PictureCatalog::folderEntry(const QString &folder) const
{
    if (!m_playerRoots.isEmpty() && samePlace(folder, m_playerRoots.first()))
        return Entry{Kind::Player, folder, looseName(), folder, -1, {}, true};
    return Entry{Kind::Player, folder, FileNames::shown(QFileInfo(folder).fileName()),
                 folder,       -1,     {}};
}

std::vector<PictureCatalog::Entry> PictureCatalog::playerFolders() const
{
    std::vector<Entry> sets;
    QStringList names;
    // The shipped sets live under a velturine/pictures folder too: where a
    // data folder of the desktop holds them (XDG_DATA_DIRS naming
    // /usr/share/games, say), they are not the player's.
    const QString shipped = QFileInfo(m_shippedRoot).canonicalFilePath();
    for (const QString &root : m_playerRoots) {
        if (!shipped.isEmpty() && QFileInfo(root).canonicalFilePath() == shipped)
            continue;
        // Listed by the names' bytes, so that a name that is not UTF-8 is listed too.
        const QStringList folders =
            FileNames::list(root, FileNames::Kind::Folders, kMaxFoldersPerRoot);
        const QString base = QDir(root).absolutePath() + QLatin1Char('/');
        for (const QString &folder : folders) {
            // The user's folder hides a system one of the same name, so a
            // player can replace a set a package installed.
            if (names.contains(folder))
                continue;
            names << folder;
            const QString path = base + folder;
            sets.push_back(Entry{Kind::Player, path, FileNames::shown(folder), path, -1, {}});
        }
    }
    for (const QString &folder : m_addedFolders) {
        const bool listed = std::any_of(sets.begin(), sets.end(), [&folder](const Entry &set) {
            return samePlace(set.folder, folder);
        });
        if (listed || offersAnyway(folder) || !FileNames::isFolder(folder))
            continue;
        // Never a player's root (offered anyway), so a folder's own entry.
        sets.push_back(folderEntry(folder));
    }
    const NameOrder order;
    std::sort(sets.begin(), sets.end(),
              [&order](const Entry &a, const Entry &b) { return order(a.name, b.name); });
    // Files straight in the player's own root are "My Pictures", first among
    // the player's sets; a root a package installed offers its subfolders alone.
    const QString root = m_playerRoots.value(0);
    const bool rootIsShipped = !shipped.isEmpty() && QFileInfo(root).canonicalFilePath() == shipped;
    if (!root.isEmpty() && !rootIsShipped &&
        !FileNames::list(root, FileNames::Kind::Files, 1).isEmpty())
        sets.insert(sets.begin(), folderEntry(root));
    return sets;
}

void PictureCatalog::setAddedFolders(QStringList folders)
{
    m_addedFolders = std::move(folders);
}

bool PictureCatalog::offersAnyway(const QString &folder) const
{
    const QString parent = QFileInfo(QDir::cleanPath(folder)).path();
    if (samePlace(parent, m_shippedRoot))
        return true;
    return std::any_of(m_playerRoots.begin(), m_playerRoots.end(), [&](const QString &root) {
        return samePlace(folder, root) || samePlace(parent, root);
    });
}

PictureCatalog::Entry PictureCatalog::ownEntry() const
{
    return Entry{Kind::Own, ownKey(), ownName(), m_ownFolder, -1, {}};
}

std::vector<PictureCatalog::Entry> PictureCatalog::shippedEntries() const
{
    std::vector<Entry> sets{ownEntry()};
    for (const Shipped &set : shippedSets())
        if (set.id != ownKey())
            sets.push_back(Entry{
                Kind::Shipped, set.id, set.name, QDir(m_shippedRoot).filePath(set.id), -1, {}});
    return sets;
}

std::vector<PictureCatalog::Entry> PictureCatalog::entries() const
{
    std::vector<Entry> sets = shippedEntries();
    for (Entry &set : playerSets())
        sets.push_back(std::move(set));
    return sets;
}

std::optional<PictureCatalog::Entry> PictureCatalog::find(const QString &key) const
{
    if (key.isEmpty())
        return std::nullopt;
    if (QDir::isAbsolutePath(key) && !key.startsWith(QLatin1Char(':'))) {
        // Only this folder is scanned, not every set.
        if (!FileNames::isFolder(key))
            return std::nullopt;
        Entry entry = folderEntry(key);
        entry.pictures = FolderScan::pictures(key);
        entry.pictureCount = static_cast<int>(entry.pictures.size());
        return entry;
    }
    for (const Shipped &set : shippedSets())
        if (set.id == key && key != ownKey())
            return Entry{
                Kind::Shipped, set.id, set.name, QDir(m_shippedRoot).filePath(set.id), -1, {}};
    if (key == ownKey())
        return ownEntry();
    return std::nullopt;
}

PictureSet PictureCatalog::open(const Entry &entry) const
{
    switch (entry.kind) {
    case Kind::Own:
        return PictureSet::openShipped(entry.folder, PictureSet::kOwnCount);
    case Kind::Shipped:
        return PictureSet::openShipped(entry.folder);
    case Kind::Player:
        break;
    }
    // Counted in the background already: the folder is not read again here.
    if (!entry.pictures.isEmpty())
        return PictureSet::openFiles(entry.folder, entry.pictures);
    return PictureSet::openFolder(entry.folder);
}

} // namespace velturine
