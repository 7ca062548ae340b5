// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>

class QIODevice;

namespace velturine
{

/// Reads PNG files from a device through libpng's own simple reader: every
/// kind of PNG comes out 8 bits a channel, with its transparency. Qt's PNG
/// reader leaves libpng writing its errors to the standard error stream (a
/// file cut short, a read stopped on purpose when a decode is given up); this
/// one keeps every error and warning to itself, and a PNG it cannot read, or
/// one whose reading the device stops, is simply no picture.
class PngReader
{
  public:
    /// What a PNG's header says.
    struct Header {
        QSize size;        ///< invalid when the header cannot be read
        bool deep = false; ///< 16 bits a channel
    };

    /// The header of the PNG read from `device`, from where it stands, up to
    /// its first pixels.
    static Header header(QIODevice &device);
    /// The PNG read from `device`, from where it stands, in
    /// QImage::Format_ARGB32 when it has transparency and QImage::Format_RGB32
    /// when not; a null image when it cannot be read whole or is not `size`.
    static QImage read(QIODevice &device, QSize size);
};

} // namespace velturine
