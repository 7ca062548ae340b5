// SPDX-License-Identifier: GPL-3.0-or-later
#include "tile_image.h"

#include <QMouseEvent>
#include <QPainter>

namespace velturine
{

TileImage::TileImage(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // Nothing is filled: without a picture the panel's black shows through.
    setAutoFillBackground(false);
}

void TileImage::showpicture(const QImage &picture, const QString &name)
{
    // Every pixel is drawn opaque, whatever alpha the image carries; the sets
    // already give RGB32, so this converts nothing for them.
    m_picture = picture.format() == QImage::Format_RGB32
                    ? picture
                    : picture.convertToFormat(QImage::Format_RGB32);
    m_pictureName = name;
    update();
}

void TileImage::clearpicture()
{
    m_picture = QImage();
    m_pictureName.clear();
    update();
}

void TileImage::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    // Centred at the picture's own size, which a picture made for a denser
    // screen (device pixel ratio 2) shares with the plain one: the quotients
    // truncate toward zero, so a picture larger than the control is cut evenly
    // and clipped by the control, by (-3,-1) for every tile.
    const QSize size = m_picture.deviceIndependentSize().toSize();
    const QPoint offset((width() - size.width()) / 2, (height() - size.height()) / 2);
    QPainter painter(this);
    // A picture whose pixels do not match the screen's is scaled, smoothly,
    // so it does not turn blocky; one that matches is copied pixel for pixel.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(offset, m_picture);
}

void TileImage::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
}

void TileImage::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_pressed)
        return;
    m_pressed = false;
    if (rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

void TileImage::mouseDoubleClickEvent(QMouseEvent *)
{
    // The second press of a double click starts no click: QWidget's own
    // handler would treat it as a press, and a press delivered just before it
    // belongs to the same double click.
    m_pressed = false;
}

void TileImage::changeEvent(QEvent *event)
{
    // A press made before the tile was disabled must not complete later.
    if (event->type() == QEvent::EnabledChange)
        m_pressed = false;
    QWidget::changeEvent(event);
}

} // namespace velturine
