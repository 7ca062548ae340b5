// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace velturine
{

/// Reads one picture file for a tile: scaled while it is read so that it just
/// covers the tile, centred and cropped, every pixel opaque. Safe to use from
/// any thread.
class PictureDecoder
{
  public:
    /// Pictures whose header declares more pixels than this are refused unread:
    /// a small file can claim a huge image.
    static constexpr qint64 kMaxPixels = 100'000'000;
    /// Qt's own cap on one image allocation, in megabytes; a 100-megapixel
    /// picture in a format that cannot decode at a smaller scale just fits.
    static constexpr int kAllocationLimitMb = 512;

    /// The picture's size as its header declares it, turned as the file says
    /// it should be shown; an invalid size when the file is not an image Qt can
    /// read or declares more than kMaxPixels. Decodes no pixels.
    static QSize headerSize(const QString &path);

    /// The size a picture of `size` is scaled to so that it covers `target`
    /// with its shape kept: at least `target` in both directions.
    static QSize coverSize(QSize size, QSize target);

    /// Reads `path` scaled to cover `target` (device pixels), cropped to it
    /// around the centre, in QImage::Format_RGB32; transparent parts come out
    /// black. A null image when the file cannot be read.
    static QImage decodeCover(const QString &path, QSize target, const char *format = nullptr);
};

} // namespace velturine
