// SPDX-License-Identifier: GPL-3.0-or-later
#include "message_label.h"

#include <QFontMetrics>
#include <QPainter>

namespace velturine
{

MessageLabel::MessageLabel(const QString &text, QWidget *parent) : QLabel(parent)
{
    // Player names end up in messages: never read them as markup or mnemonics.
    setTextFormat(Qt::PlainText);
    setText(text);
}

QSize MessageLabel::blockSize(int wrapWidth) const
{
    // The height only bounds the layout; the text decides how much it takes.
    const QRect room(0, 0, wrapWidth, 1 << 20);
    return fontMetrics().boundingRect(room, s_flags, text()).size();
}

void MessageLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(contentsRect(), s_flags, text());
}

} // namespace velturine
