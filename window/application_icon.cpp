// SPDX-License-Identifier: GPL-3.0-or-later
#include "application_icon.h"

#include "icon_pixels.h"

#include <QImage>
#include <QPixmap>

namespace velturine
{

QIcon applicationIcon()
{
    // The pixels are compiled in, so start-up reads no file and decodes no image
    // for the icon. A window icon on X11 is a list of pixel images, so these
    // sizes are what it gets; the SVG serves the desktop entry.
    QIcon icon;
    for (const IconPixels &size : iconPixels()) {
        // Wraps the static array without copying it; the image only reads it.
        const QImage image(reinterpret_cast<const uchar *>(size.pixels), size.width, size.height,
                           size.bytesPerLine, QImage::Format_ARGB32_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace velturine
