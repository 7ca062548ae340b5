// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

#include <vector>

class QIODevice;

namespace velturine
{

/// Where the program's own picture sheet lives: a Qt resource built into it.
inline constexpr char kPictureSheet[] = ":/pictures/sheet.png";

/// The picture set ImageList2: sixty opaque 115x81 pictures in a fixed order,
/// read from one PNG sheet that holds them four to a row.
class PictureSet
{
  public:
    /// Width of every picture.
    static constexpr int kPictureWidth = 115;
    /// Height of every picture.
    static constexpr int kPictureHeight = 81;
    /// Number of pictures in the set.
    static constexpr int kPictureCount = 60;
    /// Pictures per row of the sheet.
    static constexpr int kSheetColumns = 4;

    /// Reads the sheet from `device`; throws Error "Failed to read ImageList data
    /// from stream" when it is not a PNG sheet of exactly sixty pictures.
    static PictureSet load(QIODevice &device);
    /// Reads the sheet from a file or a resource path (":/pictures/sheet.png").
    static PictureSet load(const QString &path);

    /// Number of pictures, 60.
    int count() const { return static_cast<int>(m_pictures.size()); }
    /// Picture `index`, 0 to count() - 1; throws Error for any other index.
    const QImage &picture(int index) const;

  private:
    std::vector<QImage> m_pictures;
};

} // namespace velturine
