// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_set.h"

#include "common/errors.h"

#include <QFile>
#include <QImageReader>

#include <string>

// The sheet lives in a static library: referencing its initialiser keeps the
// linker from dropping it. Q_INIT_RESOURCE must be used outside any namespace.
static void initPictureResource()
{
    Q_INIT_RESOURCE(pictures);
}

namespace velturine
{

namespace
{

constexpr char kReadError[] = "Failed to read ImageList data from stream";

constexpr int kSheetRows =
    (PictureSet::kPictureCount + PictureSet::kSheetColumns - 1) / PictureSet::kSheetColumns;

} // namespace

PictureSet PictureSet::load(QIODevice &device)
{
    // The format is fixed: a JPEG or anything else of the right size is as
    // unreadable as a broken file.
    QImageReader reader(&device, "png");
    reader.setAutoDetectImageFormat(false);
    const QImage sheet = reader.read();
    if (sheet.isNull() || sheet.width() != kSheetColumns * kPictureWidth ||
        sheet.height() != kSheetRows * kPictureHeight)
        throw Error(kReadError);

    PictureSet set;
    set.m_pictures.reserve(kPictureCount);
    for (int i = 0; i < kPictureCount; ++i) {
        const int x = (i % kSheetColumns) * kPictureWidth;
        const int y = (i / kSheetColumns) * kPictureHeight;
        // Every pixel of a picture is opaque, whatever the sheet's alpha says.
        set.m_pictures.push_back(
            sheet.copy(x, y, kPictureWidth, kPictureHeight).convertToFormat(QImage::Format_RGB32));
    }
    return set;
}

PictureSet PictureSet::load(const QString &path)
{
    initPictureResource();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(kReadError);
    return load(file);
}

const QImage &PictureSet::picture(int index) const
{
    if (index < 0 || index >= count())
        throw Error("Picture index " + std::to_string(index) + " is out of range");
    return m_pictures[static_cast<std::size_t>(index)];
}

} // namespace velturine
