// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/jpeg_frame.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QTest>

using velturine::JpegFrame;

namespace
{

QByteArray jpeg(QSize size, bool progressive)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

} // namespace

class JpegFrameTest : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    // Catches a progressive picture taken for one in a single scan (its
    // coefficients would go uncounted) and the reverse.
    void realPicturesAreReadAsWritten()
    {
        const JpegFrame progressive = JpegFrame::read(jpeg(QSize(33, 17), true));
        QCOMPARE(progressive.found(), JpegFrame::Found::Frame);
        QCOMPARE(progressive.width(), 33);
        QCOMPARE(progressive.height(), 17);
        QCOMPARE(progressive.components().size(), std::size_t(3));
        QVERIFY(progressive.progressive());
        QVERIFY(progressive.multiScan());
        QVERIFY(progressive.coefficientBytes() > 0);

        const JpegFrame baseline = JpegFrame::read(jpeg(QSize(33, 17), false));
        QCOMPARE(baseline.found(), JpegFrame::Found::Frame);
        QVERIFY(!baseline.multiScan());
        QCOMPARE(baseline.coefficientBytes(), 0);
    }

    // Catches coefficients counted by the pixels alone: each component keeps
    // whole blocks, as many as its sampling unit rounds up to.
    void coefficientsAreCountedInWholeBlocks()
    {
        // 17 x 17, progressive: luma sampled 2 x 2, the two colours 1 x 1.
        const QByteArray start = QByteArray::fromHex("ffd8"
                                                     "ffc20011080011001103012200021100031100"
                                                     "ffda000803010002000300000000");
        const JpegFrame frame = JpegFrame::read(start);
        QCOMPARE(frame.found(), JpegFrame::Found::Frame);
        // Luma: 3 blocks each way, rounded up to 4 x 4; each colour: 2 x 2.
        QCOMPARE(frame.coefficientBytes(), (16 + 4 + 4) * 128);
        QCOMPARE(JpegFrame::mostCoefficientBytes(17, 17), 4 * 9 * 128);
        // Cut before the scan: not known yet.
        QCOMPARE(JpegFrame::read(start.left(start.size() - 10)).found(),
                 JpegFrame::Found::NeedMore);
    }

    void brokenStartsAreTold_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("no JPEG") << QByteArray("\x89PNG\r\n\x1a\n", 8);
        QTest::newRow("the end before any scan") << QByteArray::fromHex("ffd8ffd9");
        QTest::newRow("a scan before the frame") << QByteArray::fromHex("ffd8ffda0008010100000000");
        QTest::newRow("sampling factor 0")
            << QByteArray::fromHex("ffd8ffc0000b08001000100101000000");
        QTest::newRow("a frame too short for its components")
            << QByteArray::fromHex("ffd8ffc0000b08001000100301110000");
        QTest::newRow("a length shorter than itself") << QByteArray::fromHex("ffd8ffe00001");
    }

    // Catches a start the decoder would refuse counted as a picture, and a
    // read beyond the bytes given (under the address sanitizer).
    void brokenStartsAreTold()
    {
        QFETCH(QByteArray, bytes);
        QCOMPARE(JpegFrame::read(bytes).found(), JpegFrame::Found::Broken);
    }
};

QTEST_GUILESS_MAIN(JpegFrameTest)
#include "jpeg_frame_test.moc"
