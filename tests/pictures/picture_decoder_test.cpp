// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_files.h"
#include "pictures/picture_decoder.h"

#include <QBuffer>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

using velturine::PictureDecoder;

namespace
{

// Three bands across the long side: red, green, blue. A cover crop around the
// centre keeps only green; one off centre shows red or blue at an edge.
QImage banded(QSize size, bool across)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    const int length = across ? size.width() : size.height();
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue};
    for (int band = 0; band < 3; ++band) {
        const int from = band * length / 3;
        const int to = (band + 1) * length / 3;
        painter.fillRect(across ? QRect(from, 0, to - from, size.height())
                                : QRect(0, from, size.width(), to - from),
                         colours[band]);
    }
    return image;
}

bool nearly(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 &&
           std::abs(a.blue() - b.blue()) < 40;
}

} // namespace

class PictureDecoderTest : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void coverSize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("target");
        QTest::addColumn<QSize>("cover");
        QTest::newRow("exact") << QSize(115, 81) << QSize(115, 81) << QSize(115, 81);
        QTest::newRow("twice") << QSize(230, 162) << QSize(115, 81) << QSize(115, 81);
        QTest::newRow("camera 4:3") << QSize(4000, 3000) << QSize(115, 81) << QSize(115, 87);
        QTest::newRow("panorama") << QSize(1000, 100) << QSize(115, 81) << QSize(810, 81);
        QTest::newRow("portrait") << QSize(3000, 4000) << QSize(230, 162) << QSize(230, 307);
        QTest::newRow("tiny, enlarged") << QSize(10, 10) << QSize(115, 81) << QSize(115, 115);
    }

    // Catches a picture that leaves black edges (too small by a pixel) or
    // loses its shape.
    void coverSize()
    {
        QFETCH(QSize, size);
        QFETCH(QSize, target);
        QFETCH(QSize, cover);
        QCOMPARE(PictureDecoder::coverSize(size, target), cover);
    }

    void coverCropKeepsTheCentre_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("across");
        QTest::addColumn<QSize>("target");
        QTest::newRow("wide PNG") << "wide.png" << QSize(900, 100) << true << QSize(115, 81);
        QTest::newRow("tall PNG") << "tall.png" << QSize(100, 900) << false << QSize(115, 81);
        QTest::newRow("wide JPEG, dense")
            << "wide.jpg" << QSize(3000, 300) << true << QSize(230, 162);
        QTest::newRow("tall JPEG") << "tall.jpg" << QSize(300, 3000) << false << QSize(115, 81);
    }

    // Catches a crop taken from a corner, a picture squeezed instead of
    // cropped, and one left at its own size.
    void coverCropKeepsTheCentre()
    {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        QFETCH(bool, across);
        QFETCH(QSize, target);
        QTemporaryDir dir;
        const QString path = dir.filePath(file);
        QVERIFY(banded(size, across).save(path));
        QCOMPARE(PictureDecoder::headerSize(path), size);
        const QImage picture = PictureDecoder::decodeCover(path, target);
        QCOMPARE(picture.size(), target);
        QCOMPARE(picture.format(), QImage::Format_RGB32);
        const int w = target.width() - 1;
        const int h = target.height() - 1;
        for (const QPoint p :
             {QPoint(0, 0), QPoint(w, 0), QPoint(0, h), QPoint(w, h), QPoint(w / 2, h / 2)})
            QVERIFY2(nearly(picture.pixelColor(p), Qt::green),
                     qPrintable(QStringLiteral("%1,%2 is %3")
                                    .arg(p.x())
                                    .arg(p.y())
                                    .arg(picture.pixelColor(p).name())));
    }

    // Catches transparent parts drawn in whatever colour the file stores
    // under them: a tile's picture is opaque, on black.
    void transparentPartsComeOutBlack()
    {
        QTemporaryDir dir;
        QImage image(115, 81, QImage::Format_ARGB32);
        image.fill(QColor(255, 255, 255, 0));
        image.setPixelColor(57, 40, Qt::yellow);
        const QString path = dir.filePath(QStringLiteral("clear.png"));
        QVERIFY(image.save(path));
        const QImage picture = PictureDecoder::decodeCover(path, QSize(115, 81));
        QCOMPARE(picture.format(), QImage::Format_RGB32);
        QCOMPARE(picture.pixelColor(0, 0), QColor(Qt::black));
        QCOMPARE(picture.pixelColor(57, 40), QColor(Qt::yellow));
    }

    // Catches a photograph shown on its side: the camera's orientation tag
    // turns it, and the cover is computed for the turned picture.
    void aCameraPictureIsTurnedAsItsOrientationSays()
    {
        // A JPEG stored 300x100 with the orientation "turn 90 degrees clockwise".
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("turned.jpg"));
        QByteArray jpeg;
        {
            QBuffer buffer(&jpeg);
            buffer.open(QIODevice::WriteOnly);
            QVERIFY(banded(QSize(300, 100), true).save(&buffer, "JPG", 95));
        }
        // An APP1 Exif block, little-endian TIFF, one IFD entry: Orientation (0x112) = 6.
        const QByteArray exif = QByteArray::fromHex("FFE1002245786966000049492A000800000001"
                                                    "0012010300010000000600000000000000");
        QByteArray tagged = jpeg.left(2) + exif + jpeg.mid(2);
        QVERIFY(picturefiles::writeBytes(path, tagged));
        QCOMPARE(PictureDecoder::headerSize(path), QSize(100, 300));
        const QImage picture = PictureDecoder::decodeCover(path, QSize(115, 81));
        QCOMPARE(picture.size(), QSize(115, 81));
        QVERIFY2(nearly(picture.pixelColor(57, 40), Qt::green),
                 qPrintable(picture.pixelColor(57, 40).name()));
        QVERIFY2(nearly(picture.pixelColor(0, 0), Qt::green),
                 qPrintable(picture.pixelColor(0, 0).name()));
    }
};

QTEST_GUILESS_MAIN(PictureDecoderTest)
#include "picture_decoder_test.moc"
