// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/board_size.h"

#include <QRect>
#include <QSize>

namespace velturine
{

/// Where everything of the board goes in the window's client area: the tiles'
/// frames, their bevel and pictures, the grid, and the bottom strip with the
/// clock and the buttons. One scale works for all of them, the largest at
/// which the board's opening layout fits the area, and the layout is centred
/// in it. At the opening size of a board the scale is 1 and every number is
/// the board's own: frames of 115 x 85 at 8 + 136 i, 16 + 104 j, a bevel of 3,
/// pictures of 115 x 81, the buttons 110 x 41 at the bottom right.
class BoardGeometry
{
  public:
    /// Frames of the opening layout: where they start, how far apart they
    /// stand and how large they are, in pixels.
    static constexpr int kGridLeft = 8;
    static constexpr int kGridTop = 16;
    static constexpr int kColumnStep = 136;
    static constexpr int kRowStep = 104;
    static constexpr int kPanelWidth = 115;
    static constexpr int kPanelHeight = 85;
    static constexpr int kBevelWidth = 3;
    static constexpr int kPictureWidth = 115;
    static constexpr int kPictureHeight = 81;
    /// The smallest scale the window can be made: tiles still recognisable.
    static constexpr double kSmallestScale = 0.5;

    /// The layout of a board of `board` in a client area of `area`, on a
    /// screen of device pixel ratio `ratio`.
    BoardGeometry(BoardSize board, QSize area, double ratio = 1.0);
    /// The layout of a board of `board` at `scale` times its opening size.
    static BoardGeometry atScale(BoardSize board, double scale, double ratio = 1.0);

    /// The client area a board opens with: the classic board's 542 x 377, and
    /// whole columns and rows of tiles more for a larger board.
    static QSize openingSize(BoardSize board);
    /// The smallest client area a board may be given.
    static QSize smallestSize(BoardSize board);

    BoardSize board() const { return m_board; }
    QSize area() const { return m_area; }
    double ratio() const { return m_ratio; }
    /// How much larger than at the opening size everything is drawn.
    double scale() const { return m_scale; }
    /// Whether this is the opening layout, every number the board's own.
    bool atOpeningScale() const { return m_scale == 1.0; }

    /// A length of the opening layout at this scale, rounded to the pixel.
    int scaled(int length) const;
    /// The opening layout's client area at this scale, centred in the area.
    QRect content() const { return m_content; }
    /// The rectangle the tiles' frames take.
    QRect gridArea() const;
    /// Tile `tile`'s frame panel (tiles from 1, row by row).
    QRect panel(int tile) const;
    /// The width of a frame's bevel.
    int bevel() const { return m_bevel; }
    /// The picture control inside a panel, in the panel's own coordinates.
    QRect innerOfPanel() const;
    /// The size a picture is drawn at, in the window's pixels: it covers the
    /// picture control and is cut evenly at its sides.
    QSize pictureSize() const { return m_picture; }
    /// That size in the screen's own pixels, the size a picture is decoded at.
    QSize picturePixels() const;

    /// Where a control of the bottom strip goes whose place at the classic
    /// board's opening size is `atClassic`: the strip keeps its place below
    /// the tiles, the buttons (`fromRight`) at the right, the clock at the left.
    QRect stripPlace(const QRect &atClassic, bool fromRight) const;
    /// The window font's pixel size, 19 at the opening size, never too small to read.
    int fontPixels() const;
    /// The height of one line of the bottom strip's text, 24 at the opening size.
    int lineHeight() const;

    friend bool operator==(const BoardGeometry &, const BoardGeometry &) = default;

  private:
    BoardGeometry(BoardSize board, QSize area, double ratio, double scale);

    BoardSize m_board;
    QSize m_area;
    double m_ratio = 1.0;
    double m_scale = 1.0;
    QRect m_content;
    int m_panelWidth = kPanelWidth;
    int m_panelHeight = kPanelHeight;
    int m_columnStep = kColumnStep;
    int m_rowStep = kRowStep;
    int m_bevel = kBevelWidth;
    QSize m_picture{kPictureWidth, kPictureHeight};
};

} // namespace velturine
