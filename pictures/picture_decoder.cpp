// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_decoder.h"

#include "decode_budget.h"
#include "file_names.h"
#include "jpeg_frame.h"
#include "png_reader.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QtGlobal>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <optional>

#include <unistd.h>

namespace velturine
{

namespace
{

// The largest picture a tile asks for: the header check bounds a picture as
// the densest tile would read it.
constexpr QSize kLargestTarget(230, 162);

// What the first bytes of a file say it is. Only a file that starts as one of
// these is handed to Qt's readers, so anything else costs its first bytes.
enum class Start { Unknown, Png, Jpeg, Gif, Other };

Start startOf(const QByteArray &head)
{
    const auto startsWith = [&head](const char *prefix, qsizetype length) {
        return head.size() >= length &&
               std::memcmp(head.constData(), prefix, static_cast<std::size_t>(length)) == 0;
    };
    if (startsWith("\x89PNG\r\n\x1a\n", 8))
        return Start::Png;
    if (startsWith("\xff\xd8\xff", 3))
        return Start::Jpeg;
    if (startsWith("GIF87a", 6) || startsWith("GIF89a", 6))
        return Start::Gif;
    if (startsWith("BM", 2) || startsWith("/* XPM */", 9) || startsWith("#define", 7) ||
        startsWith("\0\0\1\0", 4) || startsWith("\0\0\2\0", 4) || startsWith("II*\0", 4) ||
        startsWith("MM\0*", 4) ||
        (startsWith("RIFF", 4) && head.size() >= 12 && head.mid(8, 4) == "WEBP"))
        return Start::Other;
    // PBM, PGM and PPM: "P1" to "P6" and a blank or a comment.
    if (head.size() >= 3 && head[0] == 'P' && head[1] >= '1' && head[1] <= '6' &&
        std::strchr(" \t\r\n#", head[2]) != nullptr)
        return Start::Other;
    return Start::Unknown;
}

// Whether the decode running on this thread was stopped on purpose (given up,
// or out of time): what Qt's image readers then say of the bytes they missed
// ("Premature end of JPEG file") is no fault of the picture, and goes unsaid.
thread_local bool t_stopped = false;

// Whoever heard Qt's messages before; set once, read from any thread.
std::atomic<QtMessageHandler> s_otherMessages = nullptr;

void quietWhenStopped(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (t_stopped && context.category && std::strncmp(context.category, "qt.gui.imageio", 14) == 0)
        return;
    if (const QtMessageHandler other = s_otherMessages.load()) {
        other(type, context, message);
        return;
    }
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

void quietStoppedDecodes()
{
    static std::once_flag once;
    std::call_once(once, [] { s_otherMessages.store(qInstallMessageHandler(quietWhenStopped)); });
}

// Marks this thread's decode as running, not stopped, until it ends.
class DecodeInHand
{
  public:
    DecodeInHand()
    {
        quietStoppedDecodes();
        t_stopped = false;
    }
    ~DecodeInHand() { t_stopped = false; }
    DecodeInHand(const DecodeInHand &) = delete;
    DecodeInHand &operator=(const DecodeInHand &) = delete;
};

// A window on another device that reads no further than a limit, and fails
// every read once its time is up or it is cancelled: a reader working on a huge
// or endless file stops at the next read. It also tells whether a reader asked
// for bytes past the end of the file, which is how a JPEG cut short shows
// (its reader fills the rest with grey and calls it a success).
class BoundedDevice : public QIODevice
{
  public:
    BoundedDevice(QIODevice &inner, qint64 limit, const std::atomic<bool> *cancel)
        : m_inner(inner), m_start(inner.pos()), m_limit(limit), m_cancel(cancel)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    bool isSequential() const override { return false; }
    qint64 size() const override
    {
        return std::clamp<qint64>(m_inner.size() - m_start, 0, m_limit);
    }
    bool seek(qint64 pos) override { return QIODevice::seek(pos) && m_inner.seek(m_start + pos); }

    /// The time reads may take counts from now.
    void restartClock()
    {
        m_deadline = std::chrono::steady_clock::now() +
                     std::chrono::milliseconds(PictureDecoder::kMaxDecodeMs);
    }
    /// Lets reads go on up to `limit` bytes.
    void setLimit(qint64 limit) { m_limit = limit; }
    /// From now on fails every read once `cancel` is set.
    void setCancel(const std::atomic<bool> *cancel) { m_cancel = cancel; }
    /// Whether a read was cut off by cancelling, the clock or the limit.
    bool stopped() const { return m_stopped; }
    /// Whether a reader asked for more after reading the whole file.
    bool readPastEnd() const { return m_pastEnd; }
    /// The first `count` bytes, read without moving; a look this far tells
    /// nothing of how a reader fares.
    QByteArray head(qint64 count)
    {
        const bool stopped = m_stopped;
        const bool pastEnd = m_pastEnd;
        QByteArray bytes = peek(count);
        m_stopped = stopped;
        m_pastEnd = pastEnd;
        return bytes;
    }

  protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        if ((m_cancel && m_cancel->load(std::memory_order_relaxed)) ||
            std::chrono::steady_clock::now() > m_deadline) {
            m_stopped = true;
            t_stopped = true;
            setErrorString(QStringLiteral("stopped"));
            return -1;
        }
        const qint64 at = m_inner.pos() - m_start;
        const qint64 left = m_limit - at;
        if (left <= 0) {
            if (m_inner.size() - m_start > m_limit)
                m_stopped = true;
            else
                m_pastEnd = true;
            return m_stopped ? -1 : 0;
        }
        const qint64 got = m_inner.read(data, std::min(maxSize, left));
        if (got == 0 && maxSize > 0)
            m_pastEnd = true;
        return got;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

  private:
    QIODevice &m_inner;
    const qint64 m_start;
    qint64 m_limit;
    const std::atomic<bool> *m_cancel;
    std::chrono::steady_clock::time_point m_deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(PictureDecoder::kMaxDecodeMs);
    bool m_stopped = false;
    bool m_pastEnd = false;
};

void setAllocationLimit()
{
    // Global to Qt: set once, before the first reader, from whichever thread
    // reads first.
    static const bool once = [] {
        QImageReader::setAllocationLimit(PictureDecoder::kAllocationLimitMb);
        return true;
    }();
    (void)once;
}

// What the header says, checked against every bound.
struct Header {
    Start start = Start::Unknown;
    QSize stored; // in the file's own direction
    QSize shown;  // turned as the file says it is shown
    bool sideways = false;
    bool png = false; // read by PngReader, not by Qt's reader
    qint64 bytes = 0; // the memory its decode takes, as the bounds count it
};

// The canvas a GIF reader allocates: its logical screen, which the frame's
// own size (what Qt's reader reports) may be far smaller than.
QSize gifCanvas(const QByteArray &head, QSize frame)
{
    if (head.size() < 10)
        return frame;
    const auto at = [&head](int i) {
        return static_cast<int>(static_cast<unsigned char>(head[i]));
    };
    const int width = at(6) | (at(7) << 8);
    const int height = at(8) | (at(9) << 8);
    return QSize(std::max(width, frame.width()), std::max(height, frame.height()));
}

qint64 pixels(QSize size)
{
    return static_cast<qint64>(size.width()) * size.height();
}

// The size the reader will decode to: a JPEG is decoded scaled, at an
// eighth of its size or at up to twice the size asked for; anything else whole.
QSize decodedSize(const Header &header, QSize canvas, QSize cover)
{
    if (header.start != Start::Jpeg)
        return canvas;
    const QSize asked = header.sideways ? cover.transposed() : cover;
    const auto side = [](int whole, int wanted) {
        return std::min(whole, std::max((whole + 7) / 8, 2 * wanted));
    };
    return QSize(side(canvas.width(), asked.width()), side(canvas.height(), asked.height()));
}

qint64 bytesPerPixel(const QImageReader &reader)
{
    // Scaling and cropping work on at least 32 bits a pixel, whatever the file holds.
    const int bits = QImage::toPixelFormat(reader.imageFormat()).bitsPerPixel();
    return std::max<qint64>(4, bits / 8);
}

// The frame of a JPEG, read from its markers up to the first scan, as far as
// its reader reads them for the header.
JpegFrame jpegFrameOf(BoundedDevice &device)
{
    for (qint64 count = 4096;; count = std::min(count * 4, PictureDecoder::kMaxHeaderBytes)) {
        const QByteArray head = device.head(count);
        JpegFrame frame = JpegFrame::read(head);
        if (frame.found() != JpegFrame::Found::NeedMore || head.size() < count ||
            count >= PictureDecoder::kMaxHeaderBytes)
            return frame;
    }
}

// The bytes of coefficients a JPEG's decoder holds beside the pixels it puts
// out; as much as any JPEG of its size may need when its frame does not tell.
qint64 coefficientBytes(const JpegFrame &frame, QSize stored)
{
    if (frame.found() == JpegFrame::Found::Frame)
        return frame.coefficientBytes();
    return JpegFrame::mostCoefficientBytes(stored.width(), stored.height());
}

// A PNG's header, read as its pixels will be (PngReader), checked against the
// bounds: the whole picture is held, at 8 bytes a pixel for 16 bits a channel.
bool readPngHeader(BoundedDevice &device, Header &header)
{
    const PngReader::Header png = PngReader::header(device);
    if (!png.size.isValid() || png.size.isEmpty() || pixels(png.size) > PictureDecoder::kMaxPixels)
        return false;
    header.stored = png.size;
    header.shown = png.size;
    header.png = true;
    header.bytes = pixels(png.size) * (png.deep ? 8 : 4);
    return header.bytes <= PictureDecoder::kMaxDecodedBytes;
}

// Opens `device` in `reader` and reads its header; false when it is no
// picture or one beyond the bounds for a cover of `target`.
bool readHeader(BoundedDevice &device, const char *format, QSize target, QImageReader &reader,
                Header &header)
{
    const QByteArray head = device.head(16);
    header.start = startOf(head);
    if (header.start == Start::Unknown)
        return false;
    if (header.start == Start::Png && (!format || std::strcmp(format, "png") == 0))
        return readPngHeader(device, header);
    // Read before the reader moves on in the file.
    const JpegFrame frame = header.start == Start::Jpeg ? jpegFrameOf(device) : JpegFrame();
    setAllocationLimit();
    reader.setDevice(&device);
    if (format) {
        reader.setFormat(format);
        reader.setAutoDetectImageFormat(false);
    }
    // Camera photographs record their orientation apart from their pixels.
    reader.setAutoTransform(true);
    if (!reader.canRead())
        return false;
    header.stored = reader.size();
    if (!header.stored.isValid() || header.stored.isEmpty())
        return false;
    const QSize canvas =
        header.start == Start::Gif ? gifCanvas(head, header.stored) : header.stored;
    if (pixels(canvas) > PictureDecoder::kMaxPixels)
        return false;
    header.sideways = (reader.transformation() & QImageIOHandler::TransformationRotate90) != 0;
    header.shown = header.sideways ? header.stored.transposed() : header.stored;
    const QSize decoded =
        decodedSize(header, canvas, PictureDecoder::coverSize(header.shown, target));
    const qint64 coefficients =
        header.start == Start::Jpeg ? coefficientBytes(frame, header.stored) : 0;
    header.bytes = pixels(decoded) * bytesPerPixel(reader) + coefficients;
    return header.bytes <= PictureDecoder::kMaxDecodedBytes;
}

// Opens the regular file at `path` into `file` by the name's bytes, which need
// not be UTF-8. A missing file, or one that is no regular file, is simply no
// picture.
bool openFile(const QString &path, QFile &file)
{
    const int fd = FileNames::openFile(path);
    if (fd < 0)
        return false;
    if (file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return true;
    ::close(fd);
    return false;
}

} // namespace

QSize PictureDecoder::headerSize(QIODevice &device)
{
    const DecodeInHand inHand;
    BoundedDevice bounded(device, kMaxHeaderBytes, nullptr);
    QImageReader reader;
    Header header;
    if (!readHeader(bounded, nullptr, kLargestTarget, reader, header))
        return {};
    return header.shown;
}

QSize PictureDecoder::headerSize(const QString &path)
{
    QFile file;
    if (!openFile(path, file))
        return {};
    return headerSize(file);
}

QSize PictureDecoder::coverSize(QSize size, QSize target)
{
    if (size.isEmpty() || target.isEmpty())
        return target;
    const double scale = std::max(static_cast<double>(target.width()) / size.width(),
                                  static_cast<double>(target.height()) / size.height());
    // Rounded up, then at least the target: a pixel short would leave a black
    // line. Bounded before it becomes an int, whatever the shape.
    const auto side = [scale](int length, int wanted) {
        const double scaled = std::ceil(length * scale - 1e-9);
        return std::max(wanted, static_cast<int>(std::min<double>(scaled, kMaxCoverSide)));
    };
    return QSize(side(size.width(), target.width()), side(size.height(), target.height()));
}

QImage PictureDecoder::decodeCover(const QString &path, QSize target, const char *format,
                                   const std::atomic<bool> *cancel)
{
    QFile file;
    if (!openFile(path, file))
        return {};
    return decodeCover(file, target, format, cancel);
}

QImage PictureDecoder::decodeCover(QIODevice &device, QSize target, const char *format,
                                   const std::atomic<bool> *cancel)
{
    const auto cancelled = [cancel] { return cancel && cancel->load(std::memory_order_relaxed); };
    if (target.isEmpty() || cancelled())
        return {};
    const DecodeInHand inHand;
    // The header is read under the same bound as the scan's, the pixels under
    // their own. It is short, and read whole: a cancel counts from the pixels on.
    BoundedDevice bounded(device, kMaxHeaderBytes, nullptr);
    QImageReader reader;
    Header header;
    if (!readHeader(bounded, format, target, reader, header) || cancelled())
        return {};
    // Decodes running at once share one bound on the memory they take: this
    // one waits for its share, and its time counts from when it has it.
    const std::optional<DecodeBudget::Share> share =
        DecodeBudget::shared().take(header.bytes, cancel);
    if (!share)
        return {};
    bounded.restartClock();
    bounded.setLimit(kMaxFileBytes);
    bounded.setCancel(cancel);
    const QSize cover = coverSize(header.shown, target);
    QImage image;
    if (header.png) {
        // Read whole, then scaled, as Qt's reader would, but without its
        // messages; from the start again, past where the header's read ended.
        if (bounded.seek(0))
            image = PngReader::read(bounded, header.stored);
    } else {
        // Scaled while reading: a JPEG then decodes at a fraction of its size,
        // and nothing larger than the cover is ever held. The reader scales
        // before it turns the picture, so the size asked for is in the file's
        // own direction.
        if (cover != header.shown)
            reader.setScaledSize(header.sideways ? cover.transposed() : cover);
        image = reader.read();
    }
    if (image.isNull() || bounded.stopped())
        return {};
    // A JPEG whose reader ran out of bytes is cut short: its lower part is grey.
    if (header.start == Start::Jpeg && bounded.readPastEnd())
        return {};
    // Whatever the reader made, it is no larger than the bound allows.
    if (pixels(image.size()) * std::max<qint64>(4, image.depth() / 8) > kMaxDecodedBytes)
        return {};
    if (cancel && cancel->load(std::memory_order_relaxed))
        return {};
    if (image.size() != cover)
        image = image.scaled(cover, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    const QPoint from((image.width() - target.width()) / 2, (image.height() - target.height()) / 2);
    if (!image.hasAlphaChannel())
        return image.copy(QRect(from, target)).convertToFormat(QImage::Format_RGB32);
    // A picture with transparent parts is laid on black, as an empty tile is.
    QImage opaque(target, QImage::Format_RGB32);
    opaque.fill(Qt::black);
    QPainter painter(&opaque);
    painter.drawImage(QPoint(), image, QRect(from, target));
    painter.end();
    return opaque;
}

} // namespace velturine
