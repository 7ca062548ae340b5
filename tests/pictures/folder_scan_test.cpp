// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_files.h"
#include "pictures/file_names.h"
#include "pictures/folder_scan.h"
#include "pictures/picture_decoder.h"
#include "pictures/picture_set.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using velturine::FolderScan;

namespace
{

// Checks what a folder scan returns by building real folders on disk and comparing the paths that
// come back. Most tests start from a few good pictures named p0.png, p1.png and so on, add the odd
// entries under test, then scan once. Results are cut down to file names here because the
// temporary folder's path differs from run to run. The test of names that are not UTF-8 goes
// further and passes the scan's path on to the decoder, then opens the same folder as a set.
QStringList fileNames(const QStringList &paths)
{
    QStringList names;
    for (const QString &path : paths)
        names << QFileInfo(path).fileName();
    return names;
}

} // namespace

class FolderScanTest : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    // Each word picks a branch in the test below. A row whose word has no branch would add no
    // entry and pass without checking anything, so add both together.
    void badEntriesAreSkipped_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("not an image") << "text";
        QTest::newRow("empty file") << "empty";
        QTest::newRow("PNG cut inside its header") << "truncated";
        QTest::newRow("header claiming 900 megapixels") << "bomb";
        QTest::newRow("looping link") << "loop";
        QTest::newRow("broken link") << "dangling";
        QTest::newRow("named pipe") << "pipe";
        QTest::newRow("unreadable file") << "unreadable";
        QTest::newRow("subfolder of pictures") << "subfolder";
        QTest::newRow("hidden picture") << "hidden";
    }

    // Catches a folder whose odd entries crash, hang (a pipe opened for its
    // header never answers) or slip into the set as pictures that cannot be
    // shown, and a scan that walks into subfolders.
    void badEntriesAreSkipped()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        // Three good pictures stand beside the bad entry, so a scan that gives up at the first bad
        // one fails as surely as one that lets it in.
        QVERIFY(picturefiles::writePlayerSet(dir.path(), 3));
        const QDir folder(dir.path());
        const QString bad = folder.filePath(QStringLiteral("bad.png"));
        if (kind == QLatin1String("text")) {
            QVERIFY(picturefiles::writeBytes(bad, "a shopping list, not a picture\n"));
        } else if (kind == QLatin1String("empty")) {
            QVERIFY(picturefiles::writeBytes(bad, QByteArray()));
        } else if (kind == QLatin1String("truncated")) {
            // The length is given because the header holds NUL bytes, at which a plain literal
            // would end. The 18 bytes are the 8 of the signature, 4 of chunk length, 4 of chunk
            // name and 2 of the 13 header bytes promised.
            QVERIFY(
                picturefiles::writeBytes(bad, QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0", 18)));
        } else if (kind == QLatin1String("bomb")) {
            // A few bytes that declare 30000x30000 pixels.
            QVERIFY(picturefiles::writeBytes(folder.filePath(QStringLiteral("bomb.ppm")),
                                             "P6\n30000 30000\n255\n" + QByteArray(64, '\0')));
        } else if (kind == QLatin1String("loop")) {
            // The second argument is the link's name: bad.png points to b.png, and the next line
            // points b.png back to bad.png, so neither ever reaches a file.
            QVERIFY(QFile::link(folder.filePath(QStringLiteral("b.png")), bad));
            QVERIFY(QFile::link(bad, folder.filePath(QStringLiteral("b.png"))));
        } else if (kind == QLatin1String("dangling")) {
            QVERIFY(QFile::link(folder.filePath(QStringLiteral("gone.png")), bad));
        } else if (kind == QLatin1String("pipe")) {
            QCOMPARE(::mkfifo(QFile::encodeName(bad).constData(), 0644), 0);
        } else if (kind == QLatin1String("unreadable")) {
            if (::geteuid() == 0)
                QSKIP("root reads every file: run as a normal user to check this case");
            // A valid picture, so that its permissions alone can keep it out.
            QVERIFY(picturefiles::writeSolid(bad, QSize(20, 20), Qt::red));
            QVERIFY(QFile::setPermissions(bad, QFileDevice::WriteOwner));
        } else if (kind == QLatin1String("subfolder")) {
            // These pictures are good and reuse the names p0.png to p7.png, so a scan that went
            // down a level would return more than the three expected.
            QVERIFY(picturefiles::writePlayerSet(folder.filePath(QStringLiteral("inner")), 8));
        } else if (kind == QLatin1String("hidden")) {
            QVERIFY(picturefiles::writeSolid(folder.filePath(QStringLiteral(".hidden.png")),
                                             QSize(20, 20), Qt::red));
        }
        // Started after the files are written, so that only the scan is timed.
        QElapsedTimer timer;
        timer.start();
        const QStringList found = FolderScan::pictures(dir.path());
        QCOMPARE(fileNames(found), (QStringList{"p0.png", "p1.png", "p2.png"}));
        QVERIFY(timer.elapsed() < 2000);
    }

    // Catches pictures taken in directory order, or "p10" before "p2".
    void picturesComeInNameOrderWithNumbersAsNumbers()
    {
        QTemporaryDir dir;
        // Twelve pictures give p0 to p11, the fewest that include both p10 and p11. Compared as
        // plain text, p10 and p11 would come before p2.
        QVERIFY(picturefiles::writePlayerSet(dir.path(), 12));
        QVERIFY(picturefiles::writeSolid(dir.filePath(QStringLiteral("a photo.jpg")), QSize(40, 30),
                                         Qt::red));
        // Any image Qt reads counts, whatever its suffix says.
        QVERIFY(QFile::rename(dir.filePath(QStringLiteral("p11.png")),
                              dir.filePath(QStringLiteral("p11.dat"))));
        QCOMPARE(
            fileNames(FolderScan::pictures(dir.path())),
            (QStringList{"a photo.jpg", "p0.png", "p1.png", "p2.png", "p3.png", "p4.png", "p5.png",
                         "p6.png", "p7.png", "p8.png", "p9.png", "p10.png", "p11.dat"}));
    }

    // The image format is a column of its own because the last name has no suffix to take it from.
    void namesThatAreNotUtf8AreFoundAndRead_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("Latin-1 letter") << QByteArray("Jos\xe9.jpg") << QByteArray("jpg");
        QTest::newRow("Latin-1 letters and blanks") << QByteArray("caf\xe9 cr\xe8"
                                                                  "me .png")
                                                    << QByteArray("png");
        QTest::newRow("nothing but bad bytes") << QByteArray("\xff\xfe.bmp") << QByteArray("bmp");
        QTest::newRow("no suffix at all") << QByteArray("Se\xf1or") << QByteArray("png");
    }

    // Catches a picture left out of its set because its name is not UTF-8
    // (Qt's own listing skips it, and cannot open it from its text), one
    // found but not decoded, and one shown without Qt's replacement mark.
    void namesThatAreNotUtf8AreFoundAndRead()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, format);
        QTemporaryDir dir;
        QVERIFY(picturefiles::writePlayerSet(dir.path(), 7));
        // The path is put together as bytes. Passing the name through QFile::decodeName would
        // replace a byte such as 0xE9, and the file would get another name.
        const QByteArray path = QFile::encodeName(dir.path()) + '/' + name;
        QVERIFY(picturefiles::writeBytesAt(
            path, picturefiles::encodedSolid(QSize(64, 48), Qt::red, format.constData())));
        const QStringList found = FolderScan::pictures(dir.path());
        QCOMPARE(found.size(), 8);
        QStringList named;
        // Compared as bytes, since the text of such a name is FileNames' own form and need not
        // match Qt's.
        for (const QString &file : found)
            if (velturine::FileNames::toBytes(file) == path)
                named << file;
        QCOMPARE(named.size(), 1);
        // Takes the path just as the scan returned it, so the decoder must get the original bytes
        // back to open the file.
        const QImage picture = velturine::PictureDecoder::decodeCover(
            named[0],
            QSize(velturine::PictureSet::kPictureWidth, velturine::PictureSet::kPictureHeight));
        QVERIFY(!picture.isNull());
        // JPEG may shift a colour by a step.
        const QColor shown = picture.pixelColor(10, 10);
        QVERIFY2(shown.red() > 240 && shown.green() < 16 && shown.blue() < 16,
                 qPrintable(shown.name()));
        const velturine::PictureSet set = velturine::PictureSet::openFolder(dir.path());
        QStringList names;
        for (int i = 0; i < set.count(); ++i)
            names << set.name(i);
        // The expected name is what Qt shows, less its last suffix: "Jos", a replacement mark and
        // nothing more for the first row, while the name without a suffix stays whole. The blank
        // before ".png" is kept.
        QVERIFY2(names.contains(QFileInfo(QFile::decodeName(name)).completeBaseName()),
                 qPrintable(names.join(QLatin1Char(','))));
        // Needed because QTemporaryDir's own removal misses names that are not UTF-8.
        picturefiles::removeAll(dir.path());
    }

    // Catches a scan that reads a folder of any size to its end.
    void aScanLooksAtABoundedNumberOfEntries()
    {
        QTemporaryDir dir;
        QVERIFY(picturefiles::writePlayerSet(dir.path(), 1));
        const QString picture = dir.filePath(QStringLiteral("p0.png"));
        // Links to one picture are cheap to make and each reads as a good picture. With p0.png the
        // folder holds kMaxEntries + 51 pictures, so the limit alone can bring the result down to
        // kMaxEntries.
        for (int i = 0; i < FolderScan::kMaxEntries + 50; ++i)
            QVERIFY(QFile::link(picture, dir.filePath(QStringLiteral("copy%1.png").arg(i))));
        QCOMPARE(FolderScan::pictures(dir.path()).size(), FolderScan::kMaxEntries);
    }

    // Catches a missing folder that fails instead of holding nothing.
    void aMissingFolderHoldsNoPictures()
    {
        QVERIFY(FolderScan::pictures(QStringLiteral("/nonexistent/velturine/pictures")).isEmpty());
    }
};

// No display is needed, since QImage and QColor work without a GUI application.
QTEST_GUILESS_MAIN(FolderScanTest)
#include "folder_scan_test.moc"
