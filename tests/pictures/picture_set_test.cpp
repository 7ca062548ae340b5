// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/errors.h"
#include "picture_files.h"
#include "pictures/picture_set.h"

#include <QBuffer>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <numeric>

using velturine::Density;
using velturine::PictureSet;

namespace
{

const QString kReadError = QStringLiteral("Failed to read ImageList data from stream");

QString errorOf(const std::function<void()> &call)
{
    try {
        call();
    } catch (const velturine::Error &e) {
        return QString::fromUtf8(e.what());
    }
    return QString();
}

} // namespace

class PictureSetTest : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    // Catches a broken resource: the program's own set must give sixty
    // distinct named pictures, each in both densities.
    void theOwnSetHoldsSixtyDistinctPicturesInBothDensities()
    {
        const PictureSet set =
            PictureSet::openShipped(picturefiles::ownSet(), PictureSet::kOwnCount);
        QCOMPARE(set.count(), 60);
        QSet<QString> names;
        for (int i = 0; i < set.count(); ++i) {
            const QImage standard = set.picture(i);
            QCOMPARE(standard.size(), QSize(115, 81));
            QCOMPARE(standard.format(), QImage::Format_RGB32);
            QCOMPARE(standard.devicePixelRatio(), 1.0);
            const QImage dense = set.picture(i, Density::Double);
            QCOMPARE(dense.size(), QSize(230, 162));
            QCOMPARE(dense.devicePixelRatio(), 2.0);
            QCOMPARE(dense.deviceIndependentSize(), QSizeF(115, 81));
            for (int j = 0; j < i; ++j)
                QVERIFY2(set.picture(j) != standard,
                         qPrintable(QStringLiteral("pictures %1 and %2 are equal").arg(j).arg(i)));
            QVERIFY(!set.name(i).isEmpty());
            names << set.name(i);
        }
        QCOMPARE(names.size(), 60);
        QCOMPARE(set.name(1), QStringLiteral("Lorikeet"));
    }

    // Catches decoding on open (the first frame waits for every picture), a
    // picture decoded anew each time, and copies of its pixels per caller.
    void aPictureIsDecodedWhenFirstAskedForAndThenShared()
    {
        const PictureSet set =
            PictureSet::openShipped(picturefiles::ownSet(), PictureSet::kOwnCount);
        for (int i = 0; i < set.count(); ++i) {
            QVERIFY(!set.isDecoded(i, Density::Standard));
            QVERIFY(!set.isDecoded(i, Density::Double));
        }
        const QImage first = set.picture(7);
        QVERIFY(set.isDecoded(7, Density::Standard));
        QVERIFY(!set.isDecoded(7, Density::Double));
        QVERIFY(!set.isDecoded(8, Density::Standard));
        const QImage again = set.picture(7);
        QCOMPARE(again.cacheKey(), first.cacheKey());
        QCOMPARE(again.constBits(), first.constBits());
    }

    // Catches a set read from the wrong files or in the wrong order, and names
    // that do not follow their pictures.
    void aShippedSetIsReadInNumberOrderWithItsNames()
    {
        QTemporaryDir dir;
        QVERIFY(picturefiles::writeShippedSet(dir.path(), 9));
        const PictureSet set = PictureSet::openShipped(dir.path());
        QCOMPARE(set.count(), 9);
        for (const int i : {0, 4, 8}) {
            QCOMPARE(set.picture(i).pixelColor(57, 40), picturefiles::colorOf(i));
            QCOMPARE(set.picture(i, Density::Double).pixelColor(115, 81), picturefiles::colorOf(i));
            QCOMPARE(set.name(i), QStringLiteral("Name %1").arg(picturefiles::number(i)));
        }
    }

    void damagedSetsFailWithTheStreamError_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("required");
        const QByteArray notPng("IL\x03\x01 this is no picture");
        // A solid red picture of `size`, encoded as `format`.
        const auto encodedRed = [](QSize size, const char *format) {
            QImage image(size, QImage::Format_RGB32);
            image.fill(Qt::red);
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, format);
            return bytes;
        };
        const QByteArray jpegBytes = encodedRed(QSize(115, 81), "JPG");
        const QByteArray smallBytes = encodedRed(QSize(114, 81), "PNG");
        // An empty byte array deletes the file.
        QTest::newRow("a picture missing") << "37.png" << QByteArray() << 60;
        QTest::newRow("a dense picture missing") << "59@2x.png" << QByteArray() << 60;
        QTest::newRow("not an image") << "00.png" << notPng << 60;
        QTest::newRow("header cut short")
            << "12.png" << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10) << 60;
        QTest::newRow("JPEG of the right size") << "03.png" << jpegBytes << 60;
        QTest::newRow("a column short") << "20.png" << smallBytes << 60;
        QTest::newRow("dense at the plain size") << "20@2x.png" << smallBytes << 60;
        QTest::newRow("fewer than required") << "59.png" << QByteArray() << 60;
        QTest::newRow("fewer than eight") << "07.png" << QByteArray() << 0;
    }

    // Catches a set that comes up with a missing or wrong picture: the window
    // must fail before its first frame rather than show a broken board.
    void damagedSetsFailWithTheStreamError()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(int, required);
        QTemporaryDir dir;
        QVERIFY(picturefiles::writeShippedSet(dir.path(), required ? required : 8));
        const QString path = QDir(dir.path()).filePath(file);
        if (bytes.isEmpty())
            QVERIFY(QFile::remove(path));
        else
            QVERIFY(picturefiles::writeBytes(path, bytes));
        QCOMPARE(errorOf([&] { PictureSet::openShipped(dir.path(), required); }), kReadError);
    }

    // Catches a damage that only decoding finds (the header is whole, the
    // pixels are not): the game's sets report it; a player's set reports the
    // picture unreadable, never a blank or grey stand-in, and the others stay.
    void damagedPixelsFailAShippedSetAndAreUnreadableInAPlayersSet()
    {
        // Everything up to the pixels, then the first few bytes of them.
        const auto damage = [](const QString &path) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                return false;
            const QByteArray whole = file.readAll();
            file.close();
            return picturefiles::writeBytes(path, whole.left(whole.indexOf("IDAT") + 10));
        };
        QTemporaryDir shippedDir;
        QVERIFY(picturefiles::writeShippedSet(shippedDir.path(), 8));
        QVERIFY(damage(QDir(shippedDir.path()).filePath(QStringLiteral("05.png"))));
        const PictureSet shipped = PictureSet::openShipped(shippedDir.path());
        QVERIFY(!shipped.decodesInBackground());
        QCOMPARE(errorOf([&] { shipped.picture(5); }), kReadError);
        QCOMPARE(shipped.picture(4).pixelColor(0, 0), picturefiles::colorOf(4));

        QTemporaryDir playerDir;
        QVERIFY(picturefiles::writePlayerSet(playerDir.path(), 8));
        for (const char *name : {"p2.png", "p6.png"})
            QVERIFY(damage(QDir(playerDir.path()).filePath(QString::fromLatin1(name))));
        PictureSet player = PictureSet::openFolder(playerDir.path());
        QVERIFY(player.decodesInBackground());
        QCOMPARE(player.count(), 8);
        std::mutex mutex;
        std::map<int, bool> told;
        player.setDecodedHandler([&](int index, velturine::PictureSize density, bool readable) {
            std::lock_guard lock(mutex);
            told[index] = readable && density == Density::Double;
        });
        player.request({0, 1, 2, 3, 4, 5, 6, 7}, Density::Double);
        QTRY_VERIFY([&] {
            std::lock_guard lock(mutex);
            return told.size() == 8u;
        }());
        for (int i = 0; i < player.count(); ++i) {
            const bool damaged = i == 2 || i == 6;
            QCOMPARE(told[i], !damaged);
            QCOMPARE(player.status(i, Density::Double),
                     damaged ? PictureSet::Status::Unreadable : PictureSet::Status::Ready);
            QCOMPARE(player.decoded(i, Density::Double).isNull(), damaged);
            if (!damaged)
                QCOMPARE(player.decoded(i, Density::Double).pixelColor(0, 0),
                         picturefiles::colorOf(i));
        }
        QVERIFY(!errorOf([&] { player.picture(2, Density::Double); }).isEmpty());
    }

    // Catches an out-of-range read of the set instead of a reported error.
    void anIndexOutsideTheSetIsAnError()
    {
        QTemporaryDir dir;
        QVERIFY(picturefiles::writeShippedSet(dir.path(), 8));
        const PictureSet set = PictureSet::openShipped(dir.path());
        for (const int index : {-1, 8}) {
            QVERIFY(!errorOf([&] { set.picture(index); }).isEmpty());
            QVERIFY(!errorOf([&] { set.name(index); }).isEmpty());
            QVERIFY(!set.isDecoded(index, Density::Standard));
        }
    }

    void eachSizeIsDecodedFromTheBestFileThereIs_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("withLarge");
        QTest::addColumn<QColor>("from");
        const QColor plain(200, 0, 0);
        const QColor dense(0, 200, 0);
        const QColor large(0, 0, 200);
        QTest::newRow("the opening tile") << QSize(115, 81) << true << plain;
        QTest::newRow("smaller") << QSize(58, 41) << true << plain;
        QTest::newRow("a pixel larger") << QSize(116, 82) << true << dense;
        QTest::newRow("twice") << QSize(230, 162) << true << dense;
        QTest::newRow("beyond twice") << QSize(231, 163) << true << large;
        QTest::newRow("four times") << QSize(460, 324) << true << large;
        QTest::newRow("beyond every file") << QSize(700, 493) << true << large;
        QTest::newRow("four times, no large file") << QSize(460, 324) << false << dense;
    }

    // Catches a picture enlarged from a smaller file where a larger one is
    // there, or decoded at another size than asked.
    void eachSizeIsDecodedFromTheBestFileThereIs()
    {
        QFETCH(QSize, size);
        QFETCH(bool, withLarge);
        QFETCH(QColor, from);
        QTemporaryDir dir;
        QVERIFY(picturefiles::writeShippedSet(dir.path(), 8));
        const QDir folder(dir.path());
        for (int i = 0; i < 8; ++i) {
            const QString number = picturefiles::number(i);
            QVERIFY(picturefiles::writeSolid(folder.filePath(number + QStringLiteral(".png")),
                                             QSize(115, 81), QColor(200, 0, 0)));
            QVERIFY(picturefiles::writeSolid(folder.filePath(number + QStringLiteral("@2x.png")),
                                             QSize(230, 162), QColor(0, 200, 0)));
            if (withLarge)
                QVERIFY(
                    picturefiles::writeSolid(folder.filePath(number + QStringLiteral("@4x.png")),
                                             QSize(460, 324), QColor(0, 0, 200)));
        }
        const PictureSet set = PictureSet::openShipped(dir.path());
        const QImage picture = set.picture(5, velturine::PictureSize(size, 1.0));
        QCOMPARE(picture.size(), size);
        QCOMPARE(picture.pixelColor(size.width() / 2, size.height() / 2), from);
        // Drawn at a density of 2, the same pixels make a tile half as large.
        const QImage dense = set.picture(5, velturine::PictureSize(size, 2.0));
        QCOMPARE(dense.deviceIndependentSize(), QSizeF(size) / 2);
    }

    // Catches a large picture of the wrong size taken for one of the set's.
    void aLargePictureOfAnotherSizeDamagesTheSet()
    {
        QTemporaryDir dir;
        QVERIFY(picturefiles::writeShippedSet(dir.path(), 8));
        QVERIFY(picturefiles::writeSolid(QDir(dir.path()).filePath(QStringLiteral("03@4x.png")),
                                         QSize(230, 162), Qt::red));
        QCOMPARE(errorOf([&] { PictureSet::openShipped(dir.path()); }),
                 QStringLiteral("Failed to read ImageList data from stream"));
    }

    // Catches a player's folder read at the wrong density, named by anything
    // but its file names, or accepted with too few pictures.
    void aPlayersFolderIsNamedByItsFilesAndNeedsEightPictures()
    {
        QTemporaryDir dir;
        QVERIFY(picturefiles::writePlayerSet(dir.path(), 8));
        const PictureSet set = PictureSet::openFolder(dir.path());
        QCOMPARE(set.count(), 8);
        QCOMPARE(set.name(3), QStringLiteral("p3"));
        QCOMPARE(set.picture(3, Density::Double).size(), QSize(230, 162));
        QCOMPARE(set.picture(3, Density::Double).pixelColor(200, 150), picturefiles::colorOf(3));

        QVERIFY(QFile::remove(QDir(dir.path()).filePath(QStringLiteral("p7.png"))));
        QVERIFY(errorOf([&] {
                    PictureSet::openFolder(dir.path());
                }).contains(QStringLiteral("needs at least 8 pictures")));
    }

    // Catches background decoding that never fills the set, gives a picture
    // other than the one asked for, decodes a picture twice, keeps every
    // picture it ever decoded, or outlives the set (a crash, a hang, or a
    // handler told after its set is gone).
    void requestedPicturesAreDecodedInTheBackgroundAndStopWithTheSet()
    {
        QTemporaryDir dir;
        QVERIFY(picturefiles::writePlayerSet(dir.path(), 120));
        {
            PictureSet set = PictureSet::openFolder(dir.path());
            std::atomic<int> told = 0;
            std::atomic<int> unreadable = 0;
            set.setDecodedHandler([&](int, velturine::PictureSize, bool readable) {
                ++(readable ? told : unreadable);
            });
            set.request({39, 3, 7}, Density::Double);
            QTRY_COMPARE(told.load(), 3);
            for (const int i : {39, 3, 7}) {
                QCOMPARE(set.status(i, Density::Double), PictureSet::Status::Ready);
                QCOMPARE(set.decoded(i, Density::Double).pixelColor(10, 10),
                         picturefiles::colorOf(i));
                QCOMPARE(set.decoded(i, Density::Double).devicePixelRatio(), 2.0);
            }
            QCOMPARE(set.status(0, Density::Double), PictureSet::Status::Unread);
            QVERIFY(set.decoded(3, Density::Standard).isNull());
            // Asked again, nothing is read again.
            set.request({39, 3}, Density::Double);
            QTest::qWait(50);
            QCOMPARE(told.load(), 3);

            // Batch after batch, as deals follow each other: the set holds a
            // bounded number of pictures, always those asked for last.
            std::vector<int> batch;
            for (int from = 0; from < 120; from += 8) {
                batch.clear();
                for (int i = from; i < from + 8; ++i)
                    batch.push_back(i);
                const int before = told.load();
                set.request(batch, Density::Standard);
                QTRY_COMPARE(told.load(), before + 8);
            }
            int held = 0;
            for (int i = 0; i < set.count(); ++i)
                for (const Density density : {Density::Standard, Density::Double})
                    held += set.isDecoded(i, density) ? 1 : 0;
            QVERIFY2(held <= PictureSet::kMaxHeld + 8, qPrintable(QString::number(held)));
            QCOMPARE(unreadable.load(), 0);
            for (const int i : batch)
                QVERIFY(set.isDecoded(i, Density::Standard));
        }
        std::atomic<int> late = 0;
        for (int round = 0; round < 5; ++round) {
            PictureSet dropped = PictureSet::openFolder(dir.path());
            dropped.setDecodedHandler([&late](int, velturine::PictureSize, bool) { ++late; });
            std::vector<int> all(120);
            std::iota(all.begin(), all.end(), 0);
            dropped.request(all, Density::Double);
            dropped = PictureSet::openFolder(dir.path());
            late = 0;
        }
        QVERIFY(PictureSet::backgroundDecodingSettles(std::chrono::seconds(5)));
        QCOMPARE(late.load(), 0);
    }
};

QTEST_GUILESS_MAIN(PictureSetTest)
#include "picture_set_test.moc"
