// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

class QIODevice;

namespace velturine
{

/// Reads a whole PNG from a device, through libpng's own simple reader: every
/// kind of PNG comes out 8 bits a channel, with its transparency. Qt's PNG
/// reader leaves libpng writing its errors to the standard error stream, a
/// read stopped on purpose (a decode given up) among them; this one keeps
/// every error and warning to itself, and a PNG it cannot read, or one whose
/// reading the device stops, is simply no picture.
class PngReader
{
  public:
    /// The PNG read from `device`, from where it stands, in
    /// QImage::Format_ARGB32 when it has transparency and QImage::Format_RGB32
    /// when not; a null image when it cannot be read whole or is not `size`.
    static QImage read(QIODevice &device, QSize size);
};

} // namespace velturine
