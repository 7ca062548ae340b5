// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>

// A made-up picture sheet for the tests: every pixel of every picture has its
// own colour, none of them black, white or the bevel's grey, so a picture
// drawn one pixel off or a frame pixel drawn over it shows in the comparison.
namespace testsheet
{

inline QColor pixelColor(int picture, int x, int y)
{
    return QColor(40 + x, 40 + 2 * y, 40 + 3 * picture);
}

inline QImage makeSheet(int width = 460, int height = 1215)
{
    QImage sheet(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int picture = (y / 81) * 4 + x / 115;
            sheet.setPixelColor(x, y, pixelColor(picture % 60, x % 115, y % 81));
        }
    return sheet;
}

inline QByteArray encode(const QImage &image, const char *format = "PNG")
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

} // namespace testsheet
