// SPDX-License-Identifier: GPL-3.0-or-later
#include "board_geometry.h"

#include <algorithm>
#include <cmath>

namespace velturine
{

namespace
{

// The classic board's client area at its opening size; a larger board adds
// whole columns and rows of tiles around the same bottom strip.
constexpr int kClassicWidth = 542;
constexpr int kClassicHeight = 377;
constexpr int kFontPixels = 19;
constexpr int kLineHeight = 24;
// The smallest font the strip's text is drawn in, however small the tiles.
constexpr int kReadableFontPixels = 11;

int rounded(double length)
{
    return static_cast<int>(std::lround(length));
}

} // namespace

// Works from differences to the classic board: one column more gives 542 + 136 = 678 pixels of
// width, and a smaller board shrinks the same way.
QSize BoardGeometry::openingSize(BoardSize board)
{
    return {kClassicWidth + kColumnStep * (board.columns - kClassicBoard.columns),
            kClassicHeight + kRowStep * (board.rows - kClassicBoard.rows)};
}

QSize BoardGeometry::smallestSize(BoardSize board)
{
    // Rounding up keeps either side from falling below half: 377 gives 188.5 and so 189.
    const QSize opening = openingSize(board);
    return {static_cast<int>(std::ceil(opening.width() * kSmallestScale)),
            static_cast<int>(std::ceil(opening.height() * kSmallestScale))};
}

// The tighter side decides the scale. A classic board in 1084 x 377 stays at 1, with 271 pixels
// left free on each side.
BoardGeometry::BoardGeometry(BoardSize board, QSize area, double ratio)
    : BoardGeometry(board, area, ratio, [&] {
          const QSize opening = openingSize(board);
          // An area with no width or height would give a scale of zero or less, so it gets 1.
          if (area == opening || area.isEmpty())
              return 1.0;
          return std::min(static_cast<double>(area.width()) / opening.width(),
                          static_cast<double>(area.height()) / opening.height());
      }())
{
}

// Hands the scale on as given, since the rounded area would not give it back: 1.25 makes 678 x
// 471, from which 1.249 would follow.
BoardGeometry BoardGeometry::atScale(BoardSize board, double scale, double ratio)
{
    const QSize opening = openingSize(board);
    const QSize area(rounded(opening.width() * scale), rounded(opening.height() * scale));
    return BoardGeometry(board, area, ratio, scale);
}

// Both other ways of making a layout end here. The scale must be set before the body runs, because
// scaled() reads it.
BoardGeometry::BoardGeometry(BoardSize board, QSize area, double ratio, double scale)
    : m_board(board), m_area(area), m_ratio(ratio > 0 ? ratio : 1.0), m_scale(scale)
{
    // Each length is scaled and rounded once, so that every tile of a row has
    // the same size and every step between tiles is the same.
    const QSize opening = openingSize(board);
    const QSize content(scaled(opening.width()), scaled(opening.height()));
    m_content =
        QRect(QPoint((area.width() - content.width()) / 2, (area.height() - content.height()) / 2),
              content);
    // Frames, bevel and pictures keep at least one pixel at tiny scales.
    m_panelWidth = std::max(1, scaled(kPanelWidth));
    m_panelHeight = std::max(1, scaled(kPanelHeight));
    m_columnStep = scaled(kColumnStep);
    m_rowStep = scaled(kRowStep);
    m_bevel = std::max(1, scaled(kBevelWidth));
    m_picture = QSize(std::max(1, scaled(kPictureWidth)), std::max(1, scaled(kPictureHeight)));
}

int BoardGeometry::scaled(int length) const
{
    return m_scale == 1.0 ? length : rounded(length * m_scale);
}

// The gap after the last tile does not count: four columns at scale 1 take 3 * 136 + 115 = 523
// pixels.
QRect BoardGeometry::gridArea() const
{
    return QRect(m_content.left() + scaled(kGridLeft), m_content.top() + scaled(kGridTop),
                 m_columnStep * (m_board.columns - 1) + m_panelWidth,
                 m_rowStep * (m_board.rows - 1) + m_panelHeight);
}

QRect BoardGeometry::panel(int tile) const
{
    const QRect grid = gridArea();
    return QRect(grid.left() + m_columnStep * m_board.column(tile),
                 grid.top() + m_rowStep * m_board.row(tile), m_panelWidth, m_panelHeight);
}

QRect BoardGeometry::innerOfPanel() const
{
    // The bevel comes off both sides: 115 x 85 leaves 109 x 79, less than the picture's 115 x 81.
    return QRect(m_bevel, m_bevel, std::max(1, m_panelWidth - 2 * m_bevel),
                 std::max(1, m_panelHeight - 2 * m_bevel));
}

QSize BoardGeometry::picturePixels() const
{
    if (m_ratio == 1.0)
        return m_picture;
    // BoardView compares this size before and after a resize to tell whether pictures need
    // decoding again.
    return QSize(rounded(m_picture.width() * m_ratio), rounded(m_picture.height() * m_ratio));
}

// The shift for extra columns and rows is added in opening pixels, before scaling. Extra rows move
// every control down; extra columns move only those with `fromRight`.
QRect BoardGeometry::stripPlace(const QRect &atClassic, bool fromRight) const
{
    const QSize opening = openingSize(m_board);
    const int right = fromRight ? opening.width() - kClassicWidth : 0;
    const int below = opening.height() - kClassicHeight;
    const QPoint corner(m_content.left() + scaled(atClassic.left() + right),
                        m_content.top() + scaled(atClassic.top() + below));
    return QRect(corner, QSize(scaled(atClassic.width()), scaled(atClassic.height())));
}

int BoardGeometry::fontPixels() const
{
    return std::max(kReadableFontPixels, scaled(kFontPixels));
}

int BoardGeometry::lineHeight() const
{
    if (m_scale == 1.0)
        return kLineHeight;
    // Follows the font actually used, not the scale: at 0.5 the font stops at 11, so a line takes
    // 14 pixels, not 12.
    return rounded(fontPixels() * static_cast<double>(kLineHeight) / kFontPixels);
}

} // namespace velturine
