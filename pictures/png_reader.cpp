// SPDX-License-Identifier: GPL-3.0-or-later
#include "png_reader.h"

#include <QIODevice>

#include <png.h>

#include <cstdio>
#include <memory>

namespace velturine
{

namespace
{

// libpng's simple reader reads a stream; this one reads the device.
ssize_t readDevice(void *cookie, char *buffer, std::size_t size)
{
    const qint64 got = static_cast<QIODevice *>(cookie)->read(buffer, static_cast<qint64>(size));
    return got < 0 ? -1 : static_cast<ssize_t>(got);
}

// One read of a PNG: the stream over the device and libpng's state, both let
// go however the read ends. Errors are kept in the image's message, never printed.
class Reading
{
  public:
    explicit Reading(QIODevice &device)
        : m_stream(fopencookie(&device, "r", {readDevice, nullptr, nullptr, nullptr}))
    {
        m_image.version = PNG_IMAGE_VERSION;
        m_started = m_stream && png_image_begin_read_from_stdio(&m_image, m_stream.get()) != 0;
    }
    ~Reading() { png_image_free(&m_image); }
    Reading(const Reading &) = delete;
    Reading &operator=(const Reading &) = delete;

    /// The image as its header describes it; null when the header could not be read.
    png_image *header() { return m_started ? &m_image : nullptr; }

  private:
    struct CloseStream {
        void operator()(std::FILE *stream) const { std::fclose(stream); }
    };

    std::unique_ptr<std::FILE, CloseStream> m_stream;
    png_image m_image{};
    bool m_started = false;
};

QSize sizeOf(const png_image &image)
{
    // libpng holds both to at most 2^31 - 1.
    return QSize(static_cast<int>(image.width), static_cast<int>(image.height));
}

} // namespace

PngReader::Header PngReader::header(QIODevice &device)
{
    Reading reading(device);
    const png_image *image = reading.header();
    if (!image)
        return {};
    return Header{sizeOf(*image), (image->format & PNG_FORMAT_FLAG_LINEAR) != 0};
}

QImage PngReader::read(QIODevice &device, QSize size)
{
    Reading reading(device);
    png_image *image = reading.header();
    if (!image || sizeOf(*image) != size)
        return {};
    const bool transparent = (image->format & PNG_FORMAT_FLAG_ALPHA) != 0;
    // QImage's 32-bit pixels are 0xAARRGGBB words, in memory as the host orders them.
    image->format =
        QSysInfo::ByteOrder == QSysInfo::LittleEndian ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    QImage pixels(size, transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (pixels.isNull())
        return {};
    if (!png_image_finish_read(image, nullptr, pixels.bits(), pixels.bytesPerLine(), nullptr))
        return {};
    return pixels;
}

} // namespace velturine
