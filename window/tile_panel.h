// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>

namespace velturine
{

/// The frame panel of a tile (Panel1 .. Panel12): black, with a raised bevel of
/// three one-pixel rings. It takes no clicks and reacts to no key.
class TilePanel : public QWidget
{
    Q_OBJECT

  public:
    /// Width of the bevel on every side.
    static constexpr int kBevelWidth = 3;
    /// Colour of the left and top lines of the bevel.
    static constexpr QColor highlightColor() { return QColor(255, 255, 255); }
    /// Colour of the right and bottom lines of the bevel.
    static constexpr QColor shadowColor() { return QColor(128, 128, 128); }

    /// An empty panel; it is not a tab stop.
    explicit TilePanel(QWidget *parent = nullptr);

    /// The area inside the bevel, where the picture control sits.
    QRect innerRect() const;
    /// Draws the bevel `width` pixels wide (kBevelWidth unless told).
    void setBevelWidth(int width);
    int bevelWidth() const { return m_bevelWidth; }

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    int m_bevelWidth = kBevelWidth;
};

} // namespace velturine
