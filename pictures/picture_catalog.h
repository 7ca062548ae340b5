// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace velturine
{

class PictureSet;

/// The picture sets a player can choose from: the game's own, the others
/// shipped with it, the player's own folders and the folders the player added
/// from anywhere else.
class PictureCatalog
{
  public:
    /// Where a set comes from.
    enum class Kind { Own, Shipped, Player };

    /// The English name of the set of pictures put straight into the player's
    /// own folder, as files keep it; the menu shows it translated.
    static constexpr char kLooseName[] = QT_TRANSLATE_NOOP("PictureCatalog", "My Pictures");

    /// One set as the menu lists it.
    struct Entry {
        Kind kind = Kind::Own;
        /// What a remembered choice stores: the id of a shipped set ("photos",
        /// "animals"), or the absolute path of a player's folder (for "My
        /// Pictures", the player's own root).
        QString key;
        /// The name the menu shows.
        QString name;
        /// The folder its pictures are in.
        QString folder;
        /// For a player's folder, the pictures found in it (-1 while they are
        /// being counted); -1 for a shipped set.
        int pictureCount = -1;
        /// For a player's folder once counted, its picture files.
        QStringList pictures;
        /// Whether the set is "My Pictures": the pictures straight in the
        /// player's own root, not in a folder of it.
        bool loose = false;

        /// Whether the menu lists the set: "My Pictures" only once it is
        /// known to hold a picture, every other set always.
        bool listed() const;

        /// Whether the set may be chosen: a player's folder needs kMinimumCount pictures.
        bool usable() const;
    };

    /// A catalogue of the game's own set in `ownFolder`, the sets listed in
    /// `shippedRoot`/sets.txt, and the folders under each of `playerRoots`
    /// (the first root wins where two hold a folder of the same name).
    PictureCatalog(QString ownFolder, QString shippedRoot, QStringList playerRoots);

    /// The player's roots on this system: velturine/pictures in the user's
    /// data folder first ($XDG_DATA_HOME), then in each of $XDG_DATA_DIRS.
    static QStringList defaultPlayerRoots();
    /// The player's own root, velturine/pictures in the user's data folder.
    static QString userRoot();

    /// The game's own set and the shipped ones, in the order of sets.txt; no
    /// folder of the player's is looked at.
    std::vector<Entry> shippedEntries() const;
    /// Every set: the game's own first, the shipped ones in the order of
    /// sets.txt, then "My Pictures" (the pictures directly in the player's own
    /// root, when it holds any) and the player's folders by name. Scans the
    /// player's folders.
    std::vector<Entry> entries() const;
    /// The player's folders and the added ones by name, their pictures not
    /// counted yet (pictureCount -1), after "My Pictures" when the player's own
    /// root holds files. An added folder that is not there (a drive taken
    /// out, say) is left out until it is back. Reads the folders' listings,
    /// no file in them.
    std::vector<Entry> playerFolders() const;
    /// The entry of the player's `folder`, its pictures not counted yet: for
    /// the player's own root, "My Pictures".
    Entry folderEntry(const QString &folder) const;
    /// The set stored under `key`, if it still exists.
    std::optional<Entry> find(const QString &key) const;
    /// The folder of the game's own set.
    const QString &ownFolder() const { return m_ownFolder; }
    /// The folder of the shipped sets, with their sets.txt.
    const QString &shippedRoot() const { return m_shippedRoot; }
    /// The key of the game's own set.
    QString ownKey() const;
    /// Where the player's own sets are looked for, the user's folder first.
    const QStringList &playerRoots() const { return m_playerRoots; }

    /// The most folders a player may add.
    static constexpr int kMaxAddedFolders = 100;

    /// The folders the player added from elsewhere, as their keys, in the
    /// order they were added.
    const QStringList &addedFolders() const { return m_addedFolders; }
    /// Lists these folders too.
    void setAddedFolders(QStringList folders);
    /// Whether `folder` is a set without being added: a root of the player's,
    /// a folder straight in one, or a shipped set. Looks at no file.
    bool offersAnyway(const QString &folder) const;
    /// Opens the set of `entry`; throws Error when it cannot be read.
    PictureSet open(const Entry &entry) const;

  private:
    struct Shipped {
        QString id;
        QString name;
    };
    Entry ownEntry() const;
    std::vector<Shipped> shippedSets() const;
    std::vector<Entry> playerSets() const;

    QString m_ownFolder;
    QString m_shippedRoot;
    QStringList m_playerRoots;
    QStringList m_addedFolders;
};

} // namespace velturine
