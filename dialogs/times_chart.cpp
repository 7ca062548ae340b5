// SPDX-License-Identifier: GPL-3.0-or-later
#include "times_chart.h"

#include "dialog_units.h"
#include "time_text.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>

namespace velturine
{

TimesChart::TimesChart(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Focusable, so that a screen reader reaches the summary with Tab.
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(tr("Recent finishing times"));
    setTimes({});
}

void TimesChart::setTimes(const QList<int> &seconds)
{
    m_times = seconds;
    setAccessibleDescription(summary());
    setToolTip(summary());
    update();
}

QString TimesChart::summary() const
{
    if (m_times.isEmpty())
        return tr("No finished games yet");
    if (m_times.size() == 1)
        //: The chart's summary for a screen reader; %1 is the time.
        return tr("1 finishing time, %1").arg(finishTimeText(m_times.first()));
    const int best = *std::min_element(m_times.cbegin(), m_times.cend());
    //: The chart's summary for a screen reader: how many times it shows (%1),
    //: the best (%2) and the latest (%3).
    return tr("Last %1 finishing times, best %2, latest %3")
        .arg(m_times.size())
        .arg(finishTimeText(best), finishTimeText(m_times.last()));
}

QSize TimesChart::sizeHint() const
{
    // Narrow on purpose: the table above decides the dialog's width.
    const DialogUnits units(font());
    return {units.across(20), units.down(5)};
}

void TimesChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
    if (m_times.isEmpty()) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(rect(), Qt::AlignCenter, summary());
        return;
    }

    // Times run from zero at the bottom, so that the heights compare honestly;
    // the margin keeps the dot whole at the edges.
    const qreal margin = fontMetrics().height() / 2.0;
    const QRectF area = QRectF(rect()).adjusted(margin, margin, -margin, -margin);
    const int longest = std::max(1, *std::max_element(m_times.cbegin(), m_times.cend()));
    const qsizetype count = m_times.size();
    auto pointAt = [&](qsizetype i) {
        const qreal x = count == 1 ? area.center().x()
                                   : area.left() + area.width() * qreal(i) / qreal(count - 1);
        const qreal y = area.bottom() - area.height() * qreal(m_times.at(i)) / qreal(longest);
        return QPointF(x, y);
    };

    // The zero line, faint, so that the heights have something to stand on.
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(area.bottomLeft(), area.bottomRight());

    painter.setRenderHint(QPainter::Antialiasing);
    QPolygonF line;
    for (qsizetype i = 0; i < count; ++i)
        line << pointAt(i);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1.5));
    painter.drawPolyline(line);

    const auto best = std::min_element(m_times.cbegin(), m_times.cend()) - m_times.cbegin();
    const QColor mark = palette().color(QPalette::Highlight);
    painter.setPen(mark);
    painter.setBrush(mark);
    painter.drawEllipse(pointAt(best), margin / 1.5, margin / 1.5);
}

} // namespace velturine
