// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_board.h"

#include "common/errors.h"
#include "pictures/picture_set.h"

#include <QColor>
#include <QLabel>
#include <QPalette>

namespace velturine
{

namespace
{

// The game's colours are 0x00BBGGRR.
QColor fromBgr(std::uint32_t bgr)
{
    // Red sits in the lowest byte: 0x00FF8000 gives red 0, green 128 and blue 255. The top byte is
    // ignored.
    return QColor(static_cast<int>(bgr & 0xFFu), static_cast<int>((bgr >> 8) & 0xFFu),
                  static_cast<int>((bgr >> 16) & 0xFFu));
}

} // namespace

WindowBoard::WindowBoard(const Widgets &widgets, const PictureSet &pictures)
    : m_widgets(widgets), m_pictures(pictures)
{
    // Every entry of the tiles array is dereferenced here, so all must be set before the board is
    // built.
    for (int i = 0; i < kTileCount; ++i)
        m_tiles[static_cast<std::size_t>(i)] = std::make_unique<WidgetTileControl>(
            *m_widgets.tiles[static_cast<std::size_t>(i)], m_pictures);
    // Puts the starting colour into the palette, so that the client area matches color() from the
    // beginning.
    setColor(m_color);
}

TileControl &WindowBoard::tile(int t)
{
    // Tiles count from 1: tile 1 is element 0, and both 0 and kTileCount + 1 throw before the
    // array is touched.
    if (t < 1 || t > kTileCount)
        throw Error("Tile " + std::to_string(t) + " does not exist");
    return *m_tiles[static_cast<std::size_t>(t - 1)];
}

int WindowBoard::pictureCount() const
{
    return m_pictures.count();
}

void WindowBoard::setColor(std::uint32_t color)
{
    m_color = color;
    // The labels fill nothing themselves, so they follow this colour.
    QPalette palette = m_widgets.clientArea->palette();
    palette.setColor(QPalette::Window, fromBgr(color));
    m_widgets.clientArea->setPalette(palette);
}

std::string WindowBoard::caption(Label which) const
{
    return label(which).text().toStdString();
}

void WindowBoard::setCaption(Label which, const std::string &text)
{
    label(which).setText(QString::fromStdString(text));
}

void WindowBoard::repaintLabel(Label which)
{
    // repaint() draws before it returns, so a new caption shows even if the caller does not go
    // back to the event loop.
    label(which).repaint();
}

void WindowBoard::repaintWindow()
{
    m_widgets.window->repaint();
}

QLabel &WindowBoard::label(Label which) const
{
    switch (which) {
    case Label::tiempo:
        return *m_widgets.tiempo;
    case Label::toprecord:
        return *m_widgets.toprecord;
    // Leaves the switch for the return below, which also gives a value outside the enumeration a
    // label.
    case Label::toprecordname:
        break;
    }
    return *m_widgets.toprecordname;
}

} // namespace velturine
