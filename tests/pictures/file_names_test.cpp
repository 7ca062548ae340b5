// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/file_names.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using velturine::FileNames;

class FileNamesTest : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void namesKeepTheirBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ASCII") << QByteArray("/home/ana/Holiday 2024.jpg");
        QTest::newRow("UTF-8") << QByteArray("\xc3\x91"
                                             "and\xc3\xba \xf0\x9f\x90\xa6.png");
        QTest::newRow("Latin-1 letter") << QByteArray("Jos\xe9.jpg");
        QTest::newRow("Latin-1 folder") << QByteArray("/p/Fotos_Espa\xf1"
                                                      "a");
        QTest::newRow("lone continuation byte") << QByteArray("a\x80z");
        QTest::newRow("sequence cut short at the end") << QByteArray("caf\xc3");
        QTest::newRow("overlong slash") << QByteArray("\xc0\xaf"
                                                      "etc");
        QTest::newRow("encoded surrogate") << QByteArray("\xed\xa0\x80");
        QTest::newRow("beyond U+10FFFF") << QByteArray("\xf4\x90\x80\x80");
        QTest::newRow("four-byte character, then a bad byte")
            << QByteArray("\xf0\x9f\x90\xa6\xff\xfe");
        // A byte-order mark is a character like any other in a name.
        QTest::newRow("byte-order mark first") << QByteArray("\xef\xbb\xbfHolidays");
        QTest::newRow("byte-order mark first, then a Latin-1 letter")
            << QByteArray("\xef\xbb\xbfJos\xe9.jpg");
        QTest::newRow("byte-order mark after a Latin-1 letter")
            << QByteArray("\xe9\xef\xbb\xbfp01.png");
        QTest::newRow("every high byte") << [] {
            QByteArray all;
            for (int b = 0x80; b <= 0xFF; ++b)
                all += static_cast<char>(b);
            return all;
        }();
    }

    // Catches a name whose bytes do not come back exactly (the file could
    // not be opened, the choice not found again), a UTF-8 name whose text is
    // not Qt's, and a shown name that differs from what Qt shows.
    void namesKeepTheirBytes()
    {
        QFETCH(QByteArray, bytes);
        const QString text = FileNames::fromBytes(bytes);
        QCOMPARE(FileNames::toBytes(text), bytes);
        QCOMPARE(FileNames::shown(text), QFile::decodeName(bytes));
        if (QString::fromUtf8(bytes).toUtf8() == bytes)
            QCOMPARE(text, QFile::decodeName(bytes));
        // Joined to a folder's path, a name still comes back byte for byte.
        QCOMPARE(FileNames::toBytes(FileNames::fromBytes("/p/\xe9/") + text), "/p/\xe9/" + bytes);
    }

    // Catches listings that skip a name that is not UTF-8 (as Qt's own do),
    // mix files and folders, or take in hidden entries, links that lead
    // nowhere and pipes.
    void listingsFindEveryName()
    {
        QTemporaryDir dir;
        const QByteArray root = QFile::encodeName(dir.path()) + '/';
        const auto touch = [&root](const QByteArray &name) {
            const int fd = ::open((root + name).constData(), O_WRONLY | O_CREAT, 0644);
            QVERIFY(fd >= 0);
            ::close(fd);
        };
        touch("Jos\xe9.jpg");
        touch("plain.jpg");
        touch(".hidden.jpg");
        QCOMPARE(::mkdir((root + "Fotos_Espa\xf1"
                                 "a")
                             .constData(),
                         0755),
                 0);
        QCOMPARE(::mkdir((root + "Plain").constData(), 0755), 0);
        QCOMPARE(::mkfifo((root + "pipe").constData(), 0644), 0);
        QCOMPARE(::symlink("gone", (root + "broken").constData()), 0);

        QStringList files = FileNames::list(dir.path(), FileNames::Kind::Files, 100);
        files.sort();
        QCOMPARE(files, (QStringList{FileNames::fromBytes("Jos\xe9.jpg"), "plain.jpg"}));
        QStringList folders = FileNames::list(dir.path(), FileNames::Kind::Folders, 100);
        folders.sort();
        QCOMPARE(folders, (QStringList{FileNames::fromBytes("Fotos_Espa\xf1"
                                                            "a"),
                                       "Plain"}));
        QCOMPARE(FileNames::list(dir.path(), FileNames::Kind::Files, 1).size(), 1);

        const QString latin = FileNames::fromBytes(root + "Fotos_Espa\xf1"
                                                          "a");
        QVERIFY(FileNames::isFolder(latin));
        QVERIFY(!FileNames::isFolder(FileNames::fromBytes(root + "Jos\xe9.jpg")));
        const int fd = FileNames::openFile(FileNames::fromBytes(root + "Jos\xe9.jpg"));
        QVERIFY(fd >= 0);
        ::close(fd);
        // Neither a pipe (which would block) nor a folder opens as a file.
        QCOMPARE(FileNames::openFile(FileNames::fromBytes(root + "pipe")), -1);
        QCOMPARE(FileNames::openFile(latin), -1);
        QVERIFY(FileNames::list(dir.filePath(QStringLiteral("missing")), FileNames::Kind::Files, 9)
                    .isEmpty());
        // QTemporaryDir's own removal does not see the names that are not UTF-8.
        std::error_code ignored;
        std::filesystem::remove_all(root.toStdString(), ignored);
    }
};

QTEST_GUILESS_MAIN(FileNamesTest)
#include "file_names_test.moc"
