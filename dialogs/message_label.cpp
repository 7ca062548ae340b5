// SPDX-License-Identifier: GPL-3.0-or-later
#include "message_label.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace velturine
{

MessageLabel::MessageLabel(const QString &text, QWidget *parent) : QLabel(parent)
{
    // Player names end up in messages: never read them as markup or mnemonics.
    setTextFormat(Qt::PlainText);
    setText(text);
}

MessageLabel::~MessageLabel() = default;

QSize MessageLabel::blockSize(int wrapWidth) const
{
    // The height only bounds the layout; the text decides how much it takes.
    const QRect room(0, 0, wrapWidth, 1 << 20);
    return fontMetrics().boundingRect(room, s_flags, text()).size();
}

QSize MessageLabel::breakWordsAt(int width)
{
    m_paragraphs.clear();
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Tabs stop every eight spaces, as in the unbroken text.
    option.setTabStopDistance(8 * fontMetrics().horizontalAdvance(QLatin1Char(' ')));
    qreal top = 0;
    qreal widest = 0;
    for (const QString &paragraph : text().split(QLatin1Char('\n'))) {
        auto layout = std::make_unique<QTextLayout>(paragraph, font());
        layout->setTextOption(option);
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, top));
            top += line.height();
            widest = std::max(widest, line.naturalTextWidth());
        }
        layout->endLayout();
        m_paragraphs.push_back(std::move(layout));
    }
    return {static_cast<int>(std::ceil(widest)), static_cast<int>(std::ceil(top))};
}

void MessageLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    if (m_paragraphs.empty()) {
        painter.drawText(contentsRect(), s_flags, text());
        return;
    }
    for (const auto &paragraph : m_paragraphs)
        paragraph->draw(&painter, contentsRect().topLeft());
}

} // namespace velturine
