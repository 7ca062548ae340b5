// SPDX-License-Identifier: GPL-3.0-or-later
#include "png_reader.h"

#include <QIODevice>
#include <QtEndian>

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

struct CloseStream {
    void operator()(std::FILE *stream) const { std::fclose(stream); }
};

struct FreeImage {
    void operator()(png_image *image) const { png_image_free(image); }
};

} // namespace

QImage PngReader::read(QIODevice &device, QSize size)
{
    const cookie_io_functions_t functions{readDevice, nullptr, nullptr, nullptr};
    const std::unique_ptr<std::FILE, CloseStream> stream(fopencookie(&device, "r", functions));
    if (!stream)
        return {};
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    // Errors are kept in image.message, never printed; the image is freed
    // however the reading ends.
    const std::unique_ptr<png_image, FreeImage> reading(&image);
    if (!png_image_begin_read_from_stdio(&image, stream.get()))
        return {};
    if (static_cast<qint64>(image.width) != size.width() ||
        static_cast<qint64>(image.height) != size.height())
        return {};
    const bool transparent = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    // QImage's 32-bit pixels are 0xAARRGGBB words, in memory order as the host has them.
    image.format = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    QImage pixels(size, transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (pixels.isNull())
        return {};
    if (!png_image_finish_read(&image, nullptr, pixels.bits(), pixels.bytesPerLine(), nullptr))
        return {};
    return pixels;
}

} // namespace velturine
