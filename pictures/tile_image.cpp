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

void TileImage::showpicture(const QImage &picture)
{
    // The tile keeps its buffer across pictures and only copies pixels into it,
    // so it holds no link to the set afterwards.
    if (m_picture.size() != picture.size() || m_picture.format() != QImage::Format_RGB32)
        m_picture = QImage(picture.size(), QImage::Format_RGB32);
    QPainter painter(&m_picture);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, picture);
    painter.end();
    update();
}

void TileImage::clearpicture()
{
    m_picture = QImage();
    update();
}

void TileImage::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    // Centred and unscaled; the quotients truncate toward zero, so a picture
    // larger than the control is cut evenly and clipped by the control.
    const QPoint offset((width() - m_picture.width()) / 2, (height() - m_picture.height()) / 2);
    QPainter painter(this);
    // On a screen of higher density the picture is enlarged with the window;
    // smoothed, it does not turn blocky. At the window's own scale it is copied
    // pixel for pixel either way.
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
