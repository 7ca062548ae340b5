// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_files.h"
#include "pictures/file_names.h"
#include "pictures/picture_catalog.h"
#include "pictures/picture_set.h"

#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using velturine::PictureCatalog;
using velturine::PictureSet;
using Kind = PictureCatalog::Kind;

class PictureCatalogTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString root(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    PictureCatalog catalog() const
    {
        return PictureCatalog(picturefiles::ownSet(), picturefiles::shippedSets(),
                              {root("user"), root("system")});
    }

  private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(picturefiles::writePlayerSet(root("user/Holidays 10"), 8));
        QVERIFY(picturefiles::writePlayerSet(root("user/holidays 9"), 9));
        QVERIFY(picturefiles::writePlayerSet(root("user/Cats"), 7));
        QVERIFY(picturefiles::writePlayerSet(root("system/Cats"), 20));
        QVERIFY(picturefiles::writePlayerSet(root("system/Birds"), 8));
        QVERIFY(picturefiles::writeBytes(root("user/loose.png"), "a file, not a set"));
    }

    // Catches sets listed out of order, a shipped set listed twice or under
    // its id, a system set shown beside the user's of the same name, and a
    // small folder offered for play.
    void setsAreListedOwnShippedThenThePlayersByName()
    {
        const std::vector<PictureCatalog::Entry> sets = catalog().entries();
        QStringList names;
        for (const auto &set : sets)
            names << set.name;
        QCOMPARE(names, (QStringList{"Photos", "Animals", "Food", "Birds", "Cats", "holidays 9",
                                     "Holidays 10"}));
        QCOMPARE(sets[0].kind, Kind::Own);
        QCOMPARE(sets[0].key, QStringLiteral("photos"));
        QCOMPARE(sets[1].kind, Kind::Shipped);
        QCOMPARE(sets[1].key, QStringLiteral("animals"));
        QCOMPARE(sets[4].kind, Kind::Player);
        QCOMPARE(sets[4].key, root("user/Cats"));
        QCOMPARE(sets[4].pictureCount, 7);
        QVERIFY(!sets[4].usable());
        QVERIFY(sets[3].usable());
        QVERIFY(sets[1].usable());
        // What the window lists before the menu first opens: no folder scanned.
        QCOMPARE(catalog().shippedEntries().size(), std::size_t(3));
    }

    // Catches the shipped sets listed a second time as the player's, where a
    // data folder of the desktop is the one they are installed in.
    void theShippedFolderIsNoPlayersRoot()
    {
        const PictureCatalog withShippedRoot(picturefiles::ownSet(), picturefiles::shippedSets(),
                                             {picturefiles::shippedSets(), root("system")});
        QStringList names;
        for (const auto &set : withShippedRoot.entries())
            names << set.name;
        QCOMPARE(names, (QStringList{"Photos", "Animals", "Food", "Birds", "Cats"}));
    }

    void picturesStraightInTheUsersFolderAreMyPictures_data()
    {
        QTest::addColumn<int>("loose");
        QTest::addColumn<QStringList>("players");
        QTest::addColumn<bool>("usable");
        QTest::newRow("none") << 0 << QStringList{"Birds"} << false;
        QTest::newRow("too few") << 3 << QStringList{"My Pictures", "Birds"} << false;
        QTest::newRow("enough") << 9 << QStringList{"My Pictures", "Birds"} << true;
    }

    // Catches pictures dropped straight into the player's folder ignored, a
    // "My Pictures" listed for a folder without any (the menu would change
    // for every player), sorted among the folders, made of a subfolder's
    // pictures, or offered for a system folder; and a remembered choice of it
    // not found again.
    void picturesStraightInTheUsersFolderAreMyPictures()
    {
        QFETCH(int, loose);
        QFETCH(QStringList, players);
        QFETCH(bool, usable);
        const QString mine = root("mine") + QString::number(loose);
        QVERIFY(picturefiles::writePlayerSet(mine, loose));
        QVERIFY(picturefiles::writePlayerSet(mine + QStringLiteral("/Birds"), 8));
        // Pictures straight in a system root make no set of their own.
        QVERIFY(picturefiles::writePlayerSet(root("loose-system"), 8));
        const PictureCatalog sets(picturefiles::ownSet(), picturefiles::shippedSets(),
                                  {mine, root("loose-system")});
        QStringList names;
        for (const auto &set : sets.entries())
            if (set.kind == Kind::Player)
                names << set.name;
        QCOMPARE(names, players);

        const std::optional<PictureCatalog::Entry> found = sets.find(mine + QStringLiteral("/"));
        QVERIFY(found.has_value());
        QCOMPARE(found->name, QStringLiteral("My Pictures"));
        QCOMPARE(found->pictureCount, loose);
        QCOMPARE(found->usable(), usable);
        if (usable)
            QCOMPARE(sets.open(*found).count(), loose);
    }

    void foldersOfAnyNameAreSets_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("picture");
        QTest::newRow("Latin-1") << QByteArray("Fotos_Espa\xf1"
                                               "a")
                                 << QByteArray("p");
        QTest::newRow("trailing blank") << QByteArray("Trailing ") << QByteArray("p");
        QTest::newRow("leading blank") << QByteArray(" Leading") << QByteArray("p");
        QTest::newRow("line break") << QByteArray("two\nlines") << QByteArray("p");
        QTest::newRow("Latin-1 and a line break")
            << QByteArray("Se\xf1or\r\n") << QByteArray("Se\xf1or p");
        // A byte-order mark that begins a name is one of its characters.
        QTest::newRow("byte-order mark first")
            << QByteArray("\xef\xbb\xbfHolidays") << QByteArray("\xef\xbb\xbfp");
    }

    // Catches a folder whose name is not UTF-8 left out of the menu (Qt's
    // own listing skips it) or not opened, a name shown otherwise than Qt
    // shows it, a folder's key that does not find it again, and pictures
    // whose names do not open.
    void foldersOfAnyNameAreSets()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, picture);
        QTemporaryDir dir;
        const QByteArray folder = QFile::encodeName(dir.path()) + '/' + name;
        QCOMPARE(::mkdir(folder.constData(), 0755), 0);
        for (int i = 0; i < PictureSet::kMinimumCount; ++i)
            QVERIFY(picturefiles::writeBytesAt(
                folder + '/' + picture + QByteArray::number(i) + ".png",
                picturefiles::encodedSolid(QSize(40, 30), picturefiles::colorOf(i), "png")));
        const PictureCatalog sets(picturefiles::ownSet(), picturefiles::shippedSets(),
                                  {QStringLiteral("/nonexistent"), dir.path()});
        std::vector<PictureCatalog::Entry> players;
        for (const auto &set : sets.entries())
            if (set.kind == Kind::Player)
                players.push_back(set);
        QCOMPARE(players.size(), std::size_t(1));
        QCOMPARE(players[0].name, QFile::decodeName(name));
        QCOMPARE(velturine::FileNames::toBytes(players[0].key), folder);
        QVERIFY(players[0].usable());
        const PictureSet opened = sets.open(players[0]);
        QCOMPARE(opened.count(), PictureSet::kMinimumCount);
        QCOMPARE(opened.picture(0).size(), QSize(115, 81));
        const std::optional<PictureCatalog::Entry> found = sets.find(players[0].key);
        QVERIFY(found.has_value());
        QCOMPARE(found->name, players[0].name);
        QCOMPARE(found->pictureCount, PictureSet::kMinimumCount);
        picturefiles::removeAll(dir.path());
    }

    void findsAStoredKey_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("found");
        QTest::addColumn<bool>("usable");
        QTest::newRow("own set") << "photos" << true << true;
        QTest::newRow("shipped set") << "food" << true << true;
        QTest::newRow("player's folder") << root("system/Birds") << true << true;
        QTest::newRow("player's folder, too small") << root("user/Cats") << true << false;
        QTest::newRow("folder gone") << root("user/Gone") << false << false;
        QTest::newRow("a file, not a folder") << root("user/loose.png") << false << false;
        QTest::newRow("shipped set gone") << "trains" << false << false;
        QTest::newRow("relative path") << "user/Cats" << false << false;
        QTest::newRow("nothing stored") << "" << false << false;
    }

    // Catches a remembered choice that no longer exists taken for a set,
    // and one that does exist not found.
    void findsAStoredKey()
    {
        QFETCH(QString, key);
        QFETCH(bool, found);
        QFETCH(bool, usable);
        const std::optional<PictureCatalog::Entry> entry = catalog().find(key);
        QCOMPARE(entry.has_value(), found);
        if (entry)
            QCOMPARE(entry->usable(), usable);
    }

    // Catches a shipped set that cannot be opened, or opened with the wrong
    // count: every one the menu lists must be playable.
    void everyListedUsableSetOpens()
    {
        const PictureCatalog sets = catalog();
        for (const auto &entry : sets.entries()) {
            if (!entry.usable())
                continue;
            const PictureSet set = sets.open(entry);
            QVERIFY2(set.count() >= PictureSet::kMinimumCount, qPrintable(entry.name));
            if (entry.kind == Kind::Own)
                QCOMPARE(set.count(), 60);
            QCOMPARE(set.picture(set.count() - 1).size(), QSize(115, 81));
        }
    }

    // Catches roots that miss the user's data folder or put it after the
    // system's, so a system set would hide the user's of the same name.
    void theUsersRootComesFirst()
    {
        qputenv("XDG_DATA_HOME", root("home-data").toLocal8Bit());
        qputenv("XDG_DATA_DIRS", (root("a") + QLatin1Char(':') + root("b")).toLocal8Bit());
        QCOMPARE(PictureCatalog::defaultPlayerRoots(),
                 (QStringList{root("home-data/velturine/pictures"), root("a/velturine/pictures"),
                              root("b/velturine/pictures")}));
        QCOMPARE(PictureCatalog::userRoot(), root("home-data/velturine/pictures"));
    }
};

QTEST_GUILESS_MAIN(PictureCatalogTest)
#include "picture_catalog_test.moc"
