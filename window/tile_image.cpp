// SPDX-License-Identifier: GPL-3.0-or-later
#include "tile_image.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace velturine
{

namespace
{

// A screen reader finds a tile as a button it can press while the tile is in
// play, whatever the keyboard focus does.
class TileAccessible : public QAccessibleWidget
{
  public:
    explicit TileAccessible(TileImage *tile) : QAccessibleWidget(tile, QAccessible::Button) {}

    QStringList actionNames() const override
    {
        const auto *tile = static_cast<const TileImage *>(widget());
        return tile->isEnabled() && tile->inPlay() ? QStringList{pressAction()} : QStringList();
    }
    void doAction(const QString &action) override
    {
        if (action == pressAction())
            static_cast<TileImage *>(widget())->press();
    }
};

QAccessibleInterface *tileAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("velturine::TileImage") && object && object->isWidgetType())
        return new TileAccessible(static_cast<TileImage *>(object));
    return nullptr;
}

// The colour of the steady highlight, and how wide it is.
const QColor kHighlight(255, 255, 0);
constexpr int kHighlightWidth = 4;

} // namespace

TileImage::TileImage(QWidget *parent) : QWidget(parent)
{
    static std::once_flag factory;
    std::call_once(factory, [] { QAccessible::installFactory(tileAccessible); });
    setFocusPolicy(Qt::NoFocus);
    // Nothing is filled: without a picture the panel's black shows through.
    setAutoFillBackground(false);
}

void TileImage::showPicture(const QImage &picture, const QString &name)
{
    // Every pixel is drawn opaque, whatever alpha the image carries; the sets
    // already give RGB32, so this converts nothing for them.
    m_picture = picture.format() == QImage::Format_RGB32
                    ? picture
                    : picture.convertToFormat(QImage::Format_RGB32);
    m_pictureName = name;
    update();
}

void TileImage::clearPicture()
{
    m_picture = QImage();
    m_pictureName.clear();
    update();
}

void TileImage::setDrawnSize(QSize size, double scale)
{
    if (size == m_drawnSize && scale == m_markScale)
        return;
    m_drawnSize = size;
    m_markScale = scale;
    update();
}

QSize TileImage::drawnSize() const
{
    if (m_drawnSize.isValid() || m_picture.isNull())
        return m_drawnSize;
    return m_picture.deviceIndependentSize().toSize();
}

int TileImage::markWidth(int atOpening) const
{
    return m_markScale == 1.0 ? atOpening
                              : std::max(1, static_cast<int>(std::lround(atOpening * m_markScale)));
}

void TileImage::setHighlighted(bool highlighted)
{
    if (m_highlighted == highlighted)
        return;
    m_highlighted = highlighted;
    update();
}

void TileImage::press()
{
    if (isEnabled() && m_inPlay)
        Q_EMIT clicked();
}

void TileImage::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!event->isAutoRepeat())
            press();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void TileImage::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
}

void TileImage::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

void TileImage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!m_picture.isNull())
        paintPicture(painter);
    painter.setBrush(Qt::NoBrush);
    if (m_highlighted && !m_picture.isNull()) {
        const int width = markWidth(kHighlightWidth);
        painter.setPen(QPen(kHighlight, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        const int inset = width / 2;
        painter.drawRect(rect().adjusted(inset, inset, -inset, -inset));
    }
    if (hasFocus()) {
        // The focus mark: a broad white ring with a black one inside it, plain
        // on any picture, light or dark, and on the black of an empty tile.
        const int outer = markWidth(kFocusOuterWidth);
        fillRing(painter, rect(), outer, Qt::white);
        fillRing(painter, rect().adjusted(outer, outer, -outer, -outer),
                 markWidth(kFocusInnerWidth), Qt::black);
    }
}

void TileImage::fillRing(QPainter &painter, const QRect &outer, int width, const QColor &color)
{
    // Whole pixels, at every device pixel ratio alike.
    painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), width), color);
    painter.fillRect(QRect(outer.left(), outer.bottom() - width + 1, outer.width(), width), color);
    painter.fillRect(QRect(outer.left(), outer.top(), width, outer.height()), color);
    painter.fillRect(QRect(outer.right() - width + 1, outer.top(), width, outer.height()), color);
}

void TileImage::paintPicture(QPainter &painter)
{
    // Centred at the size pictures are drawn at, which a picture made for a
    // denser screen (device pixel ratio 2) shares with the plain one: the
    // quotients truncate toward zero, so a picture larger than the control is
    // cut evenly and clipped by the control, by (-3,-1) for every tile at the
    // opening size.
    const QSize own = m_picture.deviceIndependentSize().toSize();
    const QSize size = m_drawnSize.isValid() ? m_drawnSize : own;
    const QPoint offset((width() - size.width()) / 2, (height() - size.height()) / 2);
    // A picture whose pixels do not match the screen's is scaled, smoothly,
    // so it does not turn blocky; one that matches is copied pixel for pixel.
    // One made for another size of tile, while the board waits for its
    // picture of this size, is stretched into place.
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (size == own)
        painter.drawImage(offset, m_picture);
    else
        painter.drawImage(QRect(offset, size), m_picture);
    painter.restore();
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
