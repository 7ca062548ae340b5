// SPDX-License-Identifier: GPL-3.0-or-later
#include "widget_tile_control.h"

#include "pictures/picture_set.h"
#include "window/tile_image.h"

namespace velturine
{

WidgetTileControl::WidgetTileControl(TileImage &image, const PictureSet &pictures)
    : m_image(image), m_pictures(pictures)
{
}

std::string WidgetTileControl::name() const
{
    return m_image.objectName().toStdString();
}

std::string WidgetTileControl::hint() const
{
    return m_image.hint().toStdString();
}

void WidgetTileControl::setHint(const std::string &hint)
{
    m_image.setHint(QString::fromStdString(hint));
}

bool WidgetTileControl::isEnabled() const
{
    return m_image.isEnabled();
}

void WidgetTileControl::setEnabled(bool enabled)
{
    m_image.setEnabled(enabled);
}

void WidgetTileControl::showpicture(int index)
{
    // Right after the player changes sets, until the first deal lands, the
    // game still holds indexes of the old set; a click then shows a picture
    // of the new one, the same for both tiles of a pair.
    const int shown = index >= m_pictures.count() ? index % m_pictures.count() : index;
    // A denser screen gets the picture made for it, drawn pixel for pixel.
    const Density density = m_image.devicePixelRatioF() > 1.0 ? Density::Double : Density::Standard;
    m_image.showpicture(m_pictures.picture(shown, density), m_pictures.name(shown));
}

void WidgetTileControl::clearpicture()
{
    m_image.clearpicture();
}

void WidgetTileControl::repaint()
{
    m_image.repaint();
}

} // namespace velturine
