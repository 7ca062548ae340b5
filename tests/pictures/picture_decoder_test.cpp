// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_files.h"
#include "pictures/picture_decoder.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <functional>

#include <fcntl.h>
#include <unistd.h>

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

// The big-endian bytes of `value`.
QByteArray bigEndian(quint32 value)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<char>((value >> (24 - 8 * i)) & 0xff);
    return bytes;
}

QByteArray littleEndian(quint32 value, int length)
{
    QByteArray bytes(length, '\0');
    for (int i = 0; i < length; ++i)
        bytes[i] = static_cast<char>((value >> (8 * i)) & 0xff);
    return bytes;
}

QByteArray pngChunk(const char *type, const QByteArray &data)
{
    const QByteArray typed = QByteArray(type) + data;
    quint32 crc = 0xffffffffu;
    for (const char c : typed) {
        crc ^= static_cast<unsigned char>(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return bigEndian(static_cast<quint32>(data.size())) + typed + bigEndian(~crc);
}

// The start of a PNG of `size` (8 or 16 bits a channel, RGB): its header and
// the first bytes of pixel data, enough for its size to be read.
QByteArray pngStart(QSize size, int bits)
{
    QByteArray header = bigEndian(static_cast<quint32>(size.width())) +
                        bigEndian(static_cast<quint32>(size.height()));
    header += static_cast<char>(bits);
    header += QByteArray("\x02\x00\x00\x00", 4);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) +
           pngChunk("IDAT", QByteArray(16, '\0'));
}

// A GIF whose logical screen is `screen` and whose one frame is 1 x 1.
QByteArray gifOnScreen(QSize screen)
{
    return "GIF89a" + littleEndian(static_cast<quint32>(screen.width()), 2) +
           littleEndian(static_cast<quint32>(screen.height()), 2) +
           QByteArray::fromHex("800000"
                               "000000ffffff"
                               "2c000000000100010000"
                               "0202440100"
                               "3b");
}

// The header of an uncompressed 24-bit BMP of `size`, without its pixels.
QByteArray bmpHeader(QSize size)
{
    return "BM" + littleEndian(54, 4) + littleEndian(0, 4) + littleEndian(54, 4) +
           littleEndian(40, 4) + littleEndian(static_cast<quint32>(size.width()), 4) +
           littleEndian(static_cast<quint32>(size.height()), 4) + littleEndian(1, 2) +
           littleEndian(24, 2) + QByteArray(24, '\0');
}

QByteArray encoded(const QImage &image, const char *format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return bytes;
}

// A real JPEG whose frame header is made to declare `size`.
QByteArray jpegDeclaring(QSize size)
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QByteArray jpeg = encoded(image, "JPG");
    const qsizetype frame = jpeg.indexOf("\xff\xc0");
    jpeg.replace(frame + 5, 2, bigEndian(static_cast<quint32>(size.height())).right(2));
    jpeg.replace(frame + 7, 2, bigEndian(static_cast<quint32>(size.width())).right(2));
    return jpeg;
}

// The start of a JPEG made up to its first scan's header: a frame of `marker`
// (0xC0 baseline, 0xC2 progressive, ...) declaring `size`, a component for
// each of `factors` (horizontal and vertical sampling in one byte, 0x22 for
// 2 x 2), and a first scan of `inScan` components; `before` goes before the
// frame.
QByteArray jpegHeader(int marker, QSize size, const QByteArray &factors, int inScan,
                      const QByteArray &before = {})
{
    const auto segment = [](int type, const QByteArray &body) {
        return QByteArray(1, '\xff') + static_cast<char>(type) +
               bigEndian(static_cast<quint32>(body.size() + 2)).right(2) + body;
    };
    QByteArray frame(1, '\x08');
    frame += bigEndian(static_cast<quint32>(size.height())).right(2);
    frame += bigEndian(static_cast<quint32>(size.width())).right(2);
    frame += static_cast<char>(factors.size());
    for (qsizetype c = 0; c < factors.size(); ++c)
        frame += QByteArray(1, static_cast<char>(c + 1)) + factors[c] + '\0';
    QByteArray scan(1, static_cast<char>(inScan));
    for (int c = 0; c < inScan; ++c)
        scan += QByteArray(1, static_cast<char>(c + 1)) + '\0';
    scan += QByteArray("\x00\x00\x00", 3);
    return QByteArray("\xff\xd8", 2) + before + segment(marker, frame) + segment(0xDA, scan) +
           QByteArray(64, '\0') + QByteArray("\xff\xd9", 2);
}

// A buffer that counts the bytes read from it.
class CountingBuffer : public QBuffer
{
  public:
    using QBuffer::QBuffer;
    qint64 bytesRead = 0;

  protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 got = QBuffer::readData(data, maxSize);
        bytesRead += std::max<qint64>(0, got);
        return got;
    }
};

// A buffer that sets `cancel` once more than `after` bytes are read from it,
// as the game does when it lets a set go while one of its pictures decodes.
class CancellingBuffer : public QBuffer
{
  public:
    CancellingBuffer(QByteArray *bytes, qint64 after, std::atomic<bool> &cancel)
        : QBuffer(bytes), m_after(after), m_cancel(cancel)
    {
    }

  protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 got = QBuffer::readData(data, maxSize);
        m_read += std::max<qint64>(0, got);
        if (m_read > m_after)
            m_cancel = true;
        return got;
    }

  private:
    const qint64 m_after;
    std::atomic<bool> &m_cancel;
    qint64 m_read = 0;
};

// What `action` writes to the standard error stream, where the image
// libraries write their errors past Qt's messages.
QByteArray standardErrorOf(const std::function<void()> &action)
{
    std::fflush(stderr);
    int ends[2];
    if (::pipe(ends) != 0)
        return "no pipe";
    const int saved = ::dup(2);
    ::dup2(ends[1], 2);
    ::close(ends[1]);
    action();
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    QByteArray written;
    char chunk[4096];
    ::fcntl(ends[0], F_SETFL, O_NONBLOCK);
    for (ssize_t got; (got = ::read(ends[0], chunk, sizeof chunk)) > 0;)
        written.append(chunk, got);
    ::close(ends[0]);
    return written;
}

// A picture of noise, which compresses little: its pixels are many reads long.
QImage noise(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    quint32 state = 12345;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            state = state * 1664525u + 1013904223u;
            image.setPixel(x, y, state >> 8);
        }
    return image;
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
        // Shapes whose exact cover does not fit in an int: held at the longest side.
        QTest::newRow("a line down") << QSize(1, 100'000'000) << QSize(230, 162)
                                     << QSize(230, PictureDecoder::kMaxCoverSide);
        QTest::newRow("a line across") << QSize(1'000'000, 100) << QSize(230, 162)
                                       << QSize(PictureDecoder::kMaxCoverSide, 162);
        QTest::newRow("the widest PNG")
            << QSize(0x7fffffff, 1) << QSize(115, 81) << QSize(PictureDecoder::kMaxCoverSide, 81);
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
    void boundsAreCheckedBeforeDecoding_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("accepted");
        // The frame is 1 x 1; the canvas the reader allocates is the screen.
        QTest::newRow("GIF, 10000 x 10000 screen") << gifOnScreen(QSize(10000, 10000)) << false;
        QTest::newRow("GIF, 65535 x 1525 screen") << gifOnScreen(QSize(65535, 1525)) << false;
        QTest::newRow("GIF, 300 x 200 screen") << gifOnScreen(QSize(300, 200)) << true;
        QTest::newRow("PNG, 1000000 x 100") << pngStart(QSize(1'000'000, 100), 8) << false;
        QTest::newRow("PNG, 10000 x 10000") << pngStart(QSize(10000, 10000), 8) << false;
        QTest::newRow("PNG, 4200 x 4200") << pngStart(QSize(4200, 4200), 8) << true;
        // The same pixels at twice the bytes each.
        QTest::newRow("PNG, 4200 x 4200, 16 bits") << pngStart(QSize(4200, 4200), 16) << false;
        QTest::newRow("BMP, 1 x 100000000") << bmpHeader(QSize(1, 100'000'000)) << false;
        // A JPEG decodes scaled, at an eighth of its size: only its pixels count.
        QTest::newRow("JPEG, 12000 x 8000") << jpegDeclaring(QSize(12000, 8000)) << true;
        QTest::newRow("JPEG, 20000 x 20000") << jpegDeclaring(QSize(20000, 20000)) << false;
        // A JPEG in several scans is decoded by keeping every coefficient of
        // its full size: two bytes a sample, whatever size it is put out at.
        const QByteArray fullColour("\x11\x11\x11", 3);
        const QByteArray quarterColour("\x22\x11\x11", 3);
        QTest::newRow("progressive JPEG, 10000 x 10000, full colour")
            << jpegHeader(0xC2, QSize(10000, 10000), fullColour, 1) << false;
        QTest::newRow("progressive JPEG, 10000 x 10000, CMYK")
            << jpegHeader(0xC2, QSize(10000, 10000), QByteArray("\x11\x11\x11\x11", 4), 1) << false;
        QTest::newRow("progressive JPEG, 8000 x 8000, colour at a quarter")
            << jpegHeader(0xC2, QSize(8000, 8000), quarterColour, 3) << false;
        QTest::newRow("progressive JPEG, 6000 x 4000, colour at a quarter")
            << jpegHeader(0xC2, QSize(6000, 4000), quarterColour, 3) << true;
        QTest::newRow("progressive JPEG, 7000 x 7000, grey")
            << jpegHeader(0xC2, QSize(7000, 7000), QByteArray("\x11", 1), 1) << true;
        QTest::newRow("progressive arithmetic JPEG, 10000 x 10000")
            << jpegHeader(0xCA, QSize(10000, 10000), quarterColour, 1) << false;
        QTest::newRow("baseline JPEG, 10000 x 10000, one scan")
            << jpegHeader(0xC0, QSize(10000, 10000), fullColour, 3) << true;
        QTest::newRow("baseline JPEG, 10000 x 10000, a scan per component")
            << jpegHeader(0xC0, QSize(10000, 10000), fullColour, 1) << false;
        // The frame after a camera's 60 KB of Exif and fill bytes, past the first look.
        QTest::newRow("progressive JPEG, 10000 x 10000, after Exif")
            << jpegHeader(0xC2, QSize(10000, 10000), fullColour, 1,
                          QByteArray("\xff\xe1\xea\x62") + QByteArray(60000, 'E') +
                              QByteArray("\xff\xff", 2))
            << false;
    }

    // Catches a header check that reads only the first numbers of a file (a
    // GIF's frame, not its screen), counts pixels but not bytes, or lets a
    // picture through whose decode would take hundreds of megabytes.
    void boundsAreCheckedBeforeDecoding()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, accepted);
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        QCOMPARE(PictureDecoder::headerSize(buffer).isValid(), accepted);
        if (!accepted) {
            QVERIFY(buffer.seek(0));
            QVERIFY(PictureDecoder::decodeCover(buffer, QSize(230, 162)).isNull());
        }
    }

    void hugeFilesWithAValidStartCostOnlyTheirStart_data()
    {
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<bool>("header");
        QTest::newRow("JPEG") << QByteArray("\xff\xd8\xff\xe0\x00\x10JFIF", 10) << false;
        QTest::newRow("PPM comment") << QByteArray("P6\n# a comment that goes on") << false;
        QTest::newRow("XPM string") << QByteArray("/* XPM */\nstatic char *x[] = {\n\"") << false;
        // A whole header, then zeros where the pixels should be.
        QTest::newRow("PNG") << pngStart(QSize(64, 48), 8) << true;
    }

    // Catches a read that follows a 2 GB file to its end (seconds, or its
    // whole size in memory): the header and the decode stop at their bounds.
    void hugeFilesWithAValidStartCostOnlyTheirStart()
    {
        QFETCH(QByteArray, start);
        QFETCH(bool, header);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("huge"));
        QVERIFY(picturefiles::writeBytes(path, start));
        // Sparse: the rest reads as zeros and takes no disk.
        QVERIFY(QFile::resize(path, qint64(2) * 1024 * 1024 * 1024));
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(PictureDecoder::headerSize(path).isValid(), header);
        QVERIFY(PictureDecoder::decodeCover(path, QSize(115, 81)).isNull());
        QVERIFY2(timer.elapsed() < 3000, qPrintable(QString::number(timer.elapsed())));
    }

    // Catches a file that is no picture being read further than its first bytes.
    void aFileThatIsNoPictureCostsItsFirstBytes()
    {
        QByteArray text(1024 * 1024, 'x');
        CountingBuffer buffer(&text);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        QVERIFY(!PictureDecoder::headerSize(buffer).isValid());
        QVERIFY2(buffer.bytesRead <= 16, qPrintable(QString::number(buffer.bytesRead)));
    }

    // Catches a damaged picture dealt as a tile of flat grey: a JPEG cut short
    // decodes "successfully" with its missing part filled in.
    void aJpegCutShortIsUnreadable()
    {
        QImage image(300, 200, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb((x * 7) % 256, (y * 13) % 256, (x * y) % 256));
        const QByteArray whole = encoded(image, "JPG", 90);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("cut.jpg"));
        QVERIFY(picturefiles::writeBytes(path, whole));
        QVERIFY(!PictureDecoder::decodeCover(path, QSize(115, 81)).isNull());
        QVERIFY(picturefiles::writeBytes(path, whole.left(whole.size() * 6 / 10)));
        QVERIFY(PictureDecoder::headerSize(path).isValid());
        QVERIFY(PictureDecoder::decodeCover(path, QSize(115, 81)).isNull());
    }

    void aDecodeCancelledMidwayIsQuiet_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("PNG") << encoded(noise(QSize(600, 600)), "PNG");
        QTest::newRow("JPEG") << encoded(noise(QSize(600, 600)), "JPG", 95);
    }

    // Catches a decode given up halfway (a set let go, the game closing)
    // that reports it as an error on the standard error stream ("libpng
    // error: Read Error") or in a warning: nothing went wrong.
    void aDecodeCancelledMidwayIsQuiet()
    {
        QFETCH(QByteArray, bytes);
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        std::atomic<bool> cancel = false;
        CancellingBuffer buffer(&bytes, 64 * 1024, cancel);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        QImage picture;
        const QByteArray written = standardErrorOf([&] {
            picture = PictureDecoder::decodeCover(buffer, QSize(115, 81), nullptr, &cancel);
        });
        QVERIFY(cancel);
        QVERIFY(picture.isNull());
        QVERIFY2(written.isEmpty(), written.constData());
    }

    void aDamagedPngIsSkippedQuietly_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray whole = encoded(noise(QSize(64, 48)), "PNG");
        QTest::newRow("cut inside its header") << whole.left(20);
        QTest::newRow("cut inside its pixels") << whole.left(whole.size() / 2);
        // A header, then pixel data that is not compressed data.
        QTest::newRow("pixels that are no pixels") << pngStart(QSize(64, 48), 8);
    }

    // Catches libpng's errors written to the standard error stream for a
    // player's damaged picture, which the game skips as designed.
    void aDamagedPngIsSkippedQuietly()
    {
        QFETCH(QByteArray, bytes);
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        QImage picture;
        const QByteArray written = standardErrorOf([&] {
            (void)PictureDecoder::headerSize(buffer);
            buffer.seek(0);
            picture = PictureDecoder::decodeCover(buffer, QSize(115, 81));
        });
        QVERIFY(picture.isNull());
        QVERIFY2(written.isEmpty(), written.constData());
    }

    // Catches a decode that goes on after it was given up.
    void aCancelledDecodeGivesNoPicture()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.png"));
        QVERIFY(picturefiles::writeSolid(path, QSize(64, 48), Qt::red));
        std::atomic<bool> cancel = false;
        QVERIFY(!PictureDecoder::decodeCover(path, QSize(115, 81), nullptr, &cancel).isNull());
        cancel = true;
        QVERIFY(PictureDecoder::decodeCover(path, QSize(115, 81), nullptr, &cancel).isNull());
    }
};

QTEST_GUILESS_MAIN(PictureDecoderTest)
#include "picture_decoder_test.moc"
