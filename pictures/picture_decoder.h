// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <atomic>

class QIODevice;

namespace velturine
{

/// Reads one picture file for a tile: scaled while it is read so that it just
/// covers the tile, centred and cropped, every pixel opaque. Safe to use from
/// any thread.
///
/// Every read is bounded before anything is allocated: by the bytes read from
/// the file, by the picture's real canvas (the size the decoder will allocate,
/// not only the first numbers of the header), by the memory that canvas takes
/// and by time. A picture beyond any bound is refused as an unreadable one is.
/// Pictures decoded at the same time share the memory bound between them
/// (DecodeBudget): a decode waits for its share before it reads any pixel.
class PictureDecoder
{
  public:
    /// Pictures whose canvas holds more pixels than this are refused unread:
    /// a small file can claim a huge image.
    static constexpr qint64 kMaxPixels = 100'000'000;
    /// The most memory one decoded picture may take, in bytes: what the
    /// decoder holds while it reads, not only the picture it puts out. Formats
    /// decoded whole (PNG, GIF, BMP, ...) are refused above about 33
    /// megapixels. A JPEG in one scan decodes at an eighth of its size or
    /// more, so it stays far below this up to kMaxPixels; a progressive one
    /// (or one in a scan per component) keeps every coefficient of its full
    /// size, two bytes a sample, and is refused above about 22 megapixels in
    /// colour at full resolution, 45 with its colour at a quarter.
    static constexpr qint64 kMaxDecodedBytes = 128 * 1024 * 1024;
    /// Qt's own cap on one image allocation, in megabytes: the same bound,
    /// enforced by Qt's readers for whatever the checks here could not foresee.
    static constexpr int kAllocationLimitMb = static_cast<int>(kMaxDecodedBytes / (1024 * 1024));
    /// A header read looks at no more of a file than this.
    static constexpr qint64 kMaxHeaderBytes = 256 * 1024;
    /// A decode reads no more of a file than this: no picture the game can
    /// show is larger, and a huge file with a valid start costs no more.
    static constexpr qint64 kMaxFileBytes = 256 * 1024 * 1024;
    /// A decode that has not finished reading after this many milliseconds fails.
    static constexpr int kMaxDecodeMs = 10'000;
    /// A cover is at most this long on a side; a picture of a stranger shape
    /// than that is squeezed along its long side rather than held huge.
    static constexpr int kMaxCoverSide = 8192;

    /// The picture's size as its header declares it, turned as the file says
    /// it should be shown; an invalid size when the file is not an image Qt can
    /// read or is beyond the bounds above. Reads at most kMaxHeaderBytes and
    /// decodes no pixels; a file that does not begin as a known image format
    /// costs only its first bytes.
    static QSize headerSize(const QString &path);
    /// As headerSize(const QString &), for the bytes of `device` (open for reading).
    static QSize headerSize(QIODevice &device);

    /// The size a picture of `size` is scaled to so that it covers `target`
    /// with its shape kept: at least `target` in both directions, at most
    /// kMaxCoverSide in either.
    static QSize coverSize(QSize size, QSize target);

    /// Reads `path` scaled to cover `target` (device pixels), cropped to it
    /// around the centre, in QImage::Format_RGB32; transparent parts come out
    /// black. A null image when the file cannot be read, is damaged (a JPEG
    /// cut short, say), is beyond the bounds above, or when `cancel` is set
    /// while it reads.
    static QImage decodeCover(const QString &path, QSize target, const char *format = nullptr,
                              const std::atomic<bool> *cancel = nullptr);
    /// As decodeCover(const QString &, ...), for the bytes of `device` (open for reading).
    static QImage decodeCover(QIODevice &device, QSize target, const char *format = nullptr,
                              const std::atomic<bool> *cancel = nullptr);
};

} // namespace velturine
