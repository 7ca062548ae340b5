// SPDX-License-Identifier: GPL-3.0-or-later
#include "tile_panel.h"

#include <QPainter>

namespace velturine
{

TilePanel::TilePanel(QWidget *parent) : QWidget(parent)
{
    // The arrow keys may still give it the focus; it draws no focus mark.
    setFocusPolicy(Qt::NoFocus);
}

QRect TilePanel::innerRect() const
{
    return rect().adjusted(m_bevelWidth, m_bevelWidth, -m_bevelWidth, -m_bevelWidth);
}

void TilePanel::setBevelWidth(int width)
{
    if (width == m_bevelWidth)
        return;
    m_bevelWidth = width;
    update();
}

void TilePanel::paintEvent(QPaintEvent *)
{
    // Fixed colours rather than the palette's Light and Dark: the board looks
    // the same under every desktop style.
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    const int right = width() - 1;
    const int bottom = height() - 1;
    for (int r = 0; r < m_bevelWidth; ++r) {
        // Highlight first, then the shadow over the full length of its sides,
        // so the top-right and bottom-left corners of each ring are shadow.
        painter.fillRect(QRect(QPoint(r, r), QPoint(r, bottom - 1 - r)), highlightColor());
        painter.fillRect(QRect(QPoint(r, r), QPoint(right - 1 - r, r)), highlightColor());
        painter.fillRect(QRect(QPoint(right - r, r), QPoint(right - r, bottom - r)), shadowColor());
        painter.fillRect(QRect(QPoint(r, bottom - r), QPoint(right - r, bottom - r)),
                         shadowColor());
    }
}

} // namespace velturine
