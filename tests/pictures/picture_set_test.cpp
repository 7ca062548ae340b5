// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/errors.h"
#include "pictures/picture_set.h"
#include "test_sheet.h"

#include <QBuffer>
#include <QTest>

using velturine::PictureSet;

class PictureSetTest : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    // Catches a wrong sheet layout: picture i must come from column i % 4, row i / 4.
    void picturesAreCutFromTheSheetInIndexOrder()
    {
        QByteArray bytes = testsheet::encode(testsheet::makeSheet());
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        const PictureSet set = PictureSet::load(buffer);

        QCOMPARE(set.count(), 60);
        for (const int index : {0, 1, 3, 4, 30, 58, 59}) {
            const QImage &picture = set.picture(index);
            QCOMPARE(picture.size(), QSize(115, 81));
            QVERIFY(!picture.hasAlphaChannel());
            for (const QPoint p :
                 {QPoint(0, 0), QPoint(114, 0), QPoint(0, 80), QPoint(114, 80), QPoint(57, 40)})
                QCOMPARE(picture.pixelColor(p), testsheet::pixelColor(index, p.x(), p.y()));
        }
    }

    void unreadableSheetsFailWithTheStreamError_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QImage sheet = testsheet::makeSheet();
        const QByteArray png = testsheet::encode(sheet);
        QVERIFY(!png.isEmpty());
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not an image") << QByteArray("IL\x03\x01 this is no picture sheet");
        QTest::newRow("truncated PNG") << png.left(png.size() / 2);
        QTest::newRow("JPEG of the right size") << testsheet::encode(sheet, "JPG");
        QTest::newRow("one row of pixels short") << testsheet::encode(sheet.copy(0, 0, 460, 1214));
        QTest::newRow("a fifth column") << testsheet::encode(testsheet::makeSheet(575, 1215));
        QTest::newRow("a sixteenth row") << testsheet::encode(testsheet::makeSheet(460, 1296));
    }

    // Catches a set that loads half a sheet or guesses the format: the window
    // must not come up with missing or wrong pictures.
    void unreadableSheetsFailWithTheStreamError()
    {
        QFETCH(QByteArray, bytes);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        try {
            PictureSet::load(buffer);
            QFAIL("a damaged sheet was accepted");
        } catch (const velturine::Error &e) {
            QCOMPARE(QString::fromUtf8(e.what()),
                     QStringLiteral("Failed to read ImageList data from stream"));
        }
    }

    void aMissingFileFailsWithTheStreamError()
    {
        QVERIFY_THROWS_EXCEPTION(velturine::Error,
                                 PictureSet::load(QStringLiteral(":/pictures/no-such-sheet.png")));
    }

    // Catches an out-of-range read of the set instead of a reported error.
    void anIndexOutsideTheSetIsAnError()
    {
        QByteArray bytes = testsheet::encode(testsheet::makeSheet());
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        const PictureSet set = PictureSet::load(buffer);
        QVERIFY_THROWS_EXCEPTION(velturine::Error, set.picture(-1));
        QVERIFY_THROWS_EXCEPTION(velturine::Error, set.picture(60));
    }

    // Catches a broken resource: the program's own sheet must give sixty
    // distinct pictures.
    void theBuiltInSheetHoldsSixtyDistinctPictures()
    {
        const PictureSet set = PictureSet::load(QString::fromLatin1(velturine::kPictureSheet));
        QCOMPARE(set.count(), 60);
        for (int i = 0; i < set.count(); ++i)
            for (int j = i + 1; j < set.count(); ++j)
                QVERIFY2(set.picture(i) != set.picture(j),
                         qPrintable(QStringLiteral("pictures %1 and %2 are equal").arg(i).arg(j)));
    }
};

QTEST_GUILESS_MAIN(PictureSetTest)
#include "picture_set_test.moc"
