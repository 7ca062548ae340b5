// SPDX-License-Identifier: GPL-3.0-or-later
// Build-time tool: turns the window icon's PNG files into a C++ source holding
// their pixels, so the game shows its icon without decoding an image at
// start-up (the first image read of any kind makes Qt look up its format
// plug-ins). The PNG files stay the only source of the icon.
//
//     velturine_icon_pixels OUT_DIR PNG...
//
// writes OUT_DIR/icon_pixels.h and OUT_DIR/icon_pixels.cpp, one entry per PNG
// in the order given. A QImage needs no QGuiApplication, so neither does this.

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QSaveFile>
#include <QString>

#include <cstdio>

namespace
{

const char kHeader[] = R"(// SPDX-License-Identifier: GPL-3.0-or-later
// Written by velturine_icon_pixels from the icon's PNG files; edits are lost.
#pragma once

#include <cstdint>
#include <span>

namespace velturine
{

/// One size of the application icon, laid out as a QImage of Format_ARGB32_Premultiplied.
struct IconPixels
{
    const std::uint32_t *pixels;
    int width;
    int height;
    int bytesPerLine;
};

/// Every size of the application icon, in the order of its PNG files.
std::span<const IconPixels> iconPixels();

} // namespace velturine
)";

bool fail(const QString &message)
{
    std::fprintf(stderr, "velturine_icon_pixels: %s\n", qPrintable(message));
    return false;
}

// Appends one image as a named array. The pixels are 32-bit words, which is how
// QImage stores its ARGB32 formats (in the machine's byte order), and their type
// gives the arrays the 4-byte alignment QImage needs of external data.
bool appendImage(QByteArray &source, QByteArray &table, int index, const QString &path)
{
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull())
        return fail(path + QStringLiteral(": ") + reader.errorString());
    image.convertTo(QImage::Format_ARGB32_Premultiplied);

    const QByteArray name = "pixels" + QByteArray::number(index);
    source += "// " + QFileInfo(path).fileName().toUtf8() + "\n";
    source += "static const std::uint32_t " + name + "[] = {";
    char word[16];
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            std::snprintf(word, sizeof word, "0x%08xu,", row[x]);
            source += (x % 8 == 0 ? "\n    " : " ");
            source += word;
        }
    }
    source += "\n};\n\n";
    // The array holds each row without padding, whatever the image's own stride.
    table += "    {" + name + ", " + QByteArray::number(image.width()) + ", " +
             QByteArray::number(image.height()) + ", " + QByteArray::number(image.width() * 4) +
             "},\n";
    return true;
}

// Writes through a temporary file, so a broken run leaves no half file that a
// later build would take as up to date.
bool writeFile(const QString &path, const QByteArray &contents)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size() ||
        !file.commit())
        return fail(path + QStringLiteral(": ") + file.errorString());
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fputs("usage: velturine_icon_pixels OUT_DIR PNG...\n", stderr);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral("."))) {
        fail(out.path() + QStringLiteral(": cannot create the folder"));
        return 1;
    }

    QByteArray source = "// SPDX-License-Identifier: GPL-3.0-or-later\n"
                        "// Written by velturine_icon_pixels from the icon's PNG files; edits are "
                        "lost.\n"
                        "#include \"icon_pixels.h\"\n\n"
                        "namespace velturine\n{\n\n";
    QByteArray table;
    for (int i = 2; i < argc; ++i)
        if (!appendImage(source, table, i - 2, QString::fromLocal8Bit(argv[i])))
            return 1;
    source += "static const IconPixels kIcons[] = {\n" + table +
              "};\n\n"
              "std::span<const IconPixels> iconPixels()\n{\n    return kIcons;\n}\n\n"
              "} // namespace velturine\n";

    const bool written = writeFile(out.filePath(QStringLiteral("icon_pixels.h")), kHeader) &&
                         writeFile(out.filePath(QStringLiteral("icon_pixels.cpp")), source);
    return written ? 0 : 1;
}
