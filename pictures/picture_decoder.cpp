// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_decoder.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace velturine
{

namespace
{

// One reader setup for the header and the pixels: the same format rules and
// limits, and the file's own orientation applied.
void prepare(QImageReader &reader)
{
    // Camera photographs record their orientation apart from their pixels.
    reader.setAutoTransform(true);
    // Global to Qt; setting it for every reader keeps it whatever else changed it.
    QImageReader::setAllocationLimit(PictureDecoder::kAllocationLimitMb);
}

bool turnsSideways(const QImageReader &reader)
{
    return (reader.transformation() & QImageIOHandler::TransformationRotate90) != 0;
}

bool acceptable(QSize size)
{
    return size.isValid() && !size.isEmpty() &&
           static_cast<qint64>(size.width()) * size.height() <= PictureDecoder::kMaxPixels;
}

// Opens `path` and reads its header; `shown` gets the size it is shown at.
bool open(const QString &path, const char *format, QImageReader &reader, QSize &shown)
{
    // A missing file is simply no picture; the reader would warn about it.
    if (!QFileInfo(path).isFile())
        return false;
    reader.setFileName(path);
    if (format) {
        reader.setFormat(format);
        reader.setAutoDetectImageFormat(false);
    }
    prepare(reader);
    if (!reader.canRead())
        return false;
    const QSize stored = reader.size();
    if (!acceptable(stored))
        return false;
    shown = turnsSideways(reader) ? stored.transposed() : stored;
    return true;
}

} // namespace

QSize PictureDecoder::headerSize(const QString &path)
{
    QImageReader reader;
    QSize shown;
    if (!open(path, nullptr, reader, shown))
        return {};
    return shown;
}

QSize PictureDecoder::coverSize(QSize size, QSize target)
{
    if (size.isEmpty() || target.isEmpty())
        return target;
    const double scale = std::max(static_cast<double>(target.width()) / size.width(),
                                  static_cast<double>(target.height()) / size.height());
    // Rounded up, then at least the target: a pixel short would leave a black line.
    return QSize(
        std::max(target.width(), static_cast<int>(std::ceil(size.width() * scale - 1e-9))),
        std::max(target.height(), static_cast<int>(std::ceil(size.height() * scale - 1e-9))));
}

QImage PictureDecoder::decodeCover(const QString &path, QSize target, const char *format)
{
    QImageReader reader;
    QSize shown;
    if (!open(path, format, reader, shown))
        return {};
    const QSize cover = coverSize(shown, target);
    // Scaled while reading: a JPEG then decodes at a fraction of its size, and
    // nothing larger than the cover is ever held. The reader scales before it
    // turns the picture, so the size asked for is in the file's own direction.
    if (cover != shown)
        reader.setScaledSize(turnsSideways(reader) ? cover.transposed() : cover);
    QImage image = reader.read();
    if (image.isNull())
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
