// SPDX-License-Identifier: GPL-3.0-or-later
#include "focus_mark_button.h"

#include <QPainter>
#include <QPen>

namespace velturine
{

FocusMarkButton::FocusMarkButton(const QString &text, QWidget *parent) : QPushButton(text, parent)
{
}

void FocusMarkButton::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    QPen pen(palette().color(QPalette::ButtonText), kMarkWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    // A pen of even width is centred on the rectangle's edge: shift by half of
    // it so the ring covers whole pixels from the inset inwards.
    const int half = kMarkWidth / 2;
    painter.drawRect(rect().adjusted(kMarkInset + half, kMarkInset + half, -(kMarkInset + half),
                                     -(kMarkInset + half)));
}

} // namespace velturine
