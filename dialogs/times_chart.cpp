// SPDX-License-Identifier: GPL-3.0-or-later
#include "times_chart.h"

#include "dialog_units.h"
#include "time_text.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QToolTip>

#include <algorithm>
#include <numeric>

namespace velturine
{

TimesChart::TimesChart(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Focusable, so that a screen reader reaches the summary with Tab.
    setFocusPolicy(Qt::TabFocus);
    setMouseTracking(true);
    setAccessibleName(tr("Recent finishing times"));
    setTimes({});
}

void TimesChart::setTimes(const QList<int> &seconds, const QStringList &dates)
{
    setValues(Kind::Times, seconds, dates);
}

void TimesChart::setSlips(const QList<int> &slips, const QStringList &dates)
{
    setValues(Kind::Slips, slips, dates);
}

void TimesChart::setValues(Kind kind, const QList<int> &values, const QStringList &dates)
{
    m_kind = kind;
    m_values = values;
    m_dates = dates;
    m_current = -1;
    //: The chart's name for a screen reader, as it shows times or slips.
    setAccessibleName(kind == Kind::Times ? tr("Recent finishing times") : tr("Recent slips"));
    setAccessibleDescription(summary());
    setToolTip(summary());
    update();
}

QString TimesChart::valueText(int value) const
{
    return m_kind == Kind::Times ? finishTimeText(value) : QString::number(value);
}

QString TimesChart::summary() const
{
    if (m_values.isEmpty())
        return tr("No finished games yet");
    if (m_kind == Kind::Slips) {
        const int fewest = *std::min_element(m_values.cbegin(), m_values.cend());
        //: The slips chart's summary for a screen reader: how many games it
        //: shows (%1), the fewest slips (%2) and the latest game's (%3).
        return tr("Slips of the last %1 games, fewest %2, latest %3")
            .arg(m_values.size())
            .arg(fewest)
            .arg(m_values.last());
    }
    if (m_values.size() == 1)
        //: The chart's summary for a screen reader; %1 is the time.
        return tr("1 finishing time, %1").arg(finishTimeText(m_values.first()));
    const int best = *std::min_element(m_values.cbegin(), m_values.cend());
    //: The chart's summary for a screen reader: how many times it shows (%1),
    //: the best (%2) and the latest (%3).
    return tr("Last %1 finishing times, best %2, latest %3")
        .arg(m_values.size())
        .arg(finishTimeText(best), finishTimeText(m_values.last()));
}

QString TimesChart::pointText(int index) const
{
    if (index < 0 || index >= m_values.size())
        return QString();
    const QString date = index < m_dates.size() ? m_dates.at(index) : QString();
    //: One point of the chart: the game's place (%1) among all shown (%2)
    //: and its time or slips (%3); the second text adds its date (%4).
    return date.isEmpty() ? tr("Game %1 of %2: %3")
                                .arg(index + 1)
                                .arg(m_values.size())
                                .arg(valueText(m_values.at(index)))
                          : tr("Game %1 of %2: %3, %4")
                                .arg(index + 1)
                                .arg(m_values.size())
                                .arg(valueText(m_values.at(index)), date);
}

void TimesChart::setCurrent(int index)
{
    index = m_values.isEmpty() ? -1 : std::clamp(index, 0, int(m_values.size() - 1));
    if (index == m_current)
        return;
    m_current = index;
    // Said to a screen reader as the description of the chart.
    setAccessibleDescription(index >= 0 ? pointText(index) : summary());
    update();
}

QSize TimesChart::sizeHint() const
{
    // Narrow on purpose: the table above decides the dialog's width.
    const DialogUnits units(font());
    return {units.across(20), units.down(6)};
}

QRectF TimesChart::plotArea() const
{
    // The margin keeps the dot whole at the edges; above the plot, a line for
    // the axis's name and the point read.
    const qreal margin = fontMetrics().height() / 2.0;
    return QRectF(rect()).adjusted(margin, margin + fontMetrics().height(), -margin, -margin);
}

QPointF TimesChart::pointAt(int index) const
{
    // Values run from zero at the bottom, so that the heights compare honestly.
    const QRectF area = plotArea();
    const int largest = std::max(1, *std::max_element(m_values.cbegin(), m_values.cend()));
    const qsizetype count = m_values.size();
    const qreal x = count == 1 ? area.center().x()
                               : area.left() + area.width() * qreal(index) / qreal(count - 1);
    const qreal y = area.bottom() - area.height() * qreal(m_values.at(index)) / qreal(largest);
    return {x, y};
}

int TimesChart::pointNear(const QPointF &place) const
{
    int nearest = -1;
    qreal distance = 0;
    for (int i = 0; i < m_values.size(); ++i) {
        const qreal d = std::abs(pointAt(i).x() - place.x());
        if (nearest < 0 || d < distance) {
            nearest = i;
            distance = d;
        }
    }
    return nearest;
}

bool TimesChart::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip && !m_values.isEmpty()) {
        const auto *help = static_cast<QHelpEvent *>(event);
        QToolTip::showText(help->globalPos(), pointText(pointNear(help->pos())), this);
        return true;
    }
    if (event->type() == QEvent::FocusOut)
        setCurrent(-1);
    return QWidget::event(event);
}

void TimesChart::keyPressEvent(QKeyEvent *event)
{
    const int last = int(m_values.size()) - 1;
    switch (event->key()) {
    case Qt::Key_Left:
        setCurrent(m_current < 0 ? last : m_current - 1);
        break;
    case Qt::Key_Right:
        setCurrent(m_current < 0 ? last : m_current + 1);
        break;
    case Qt::Key_Home:
        setCurrent(0);
        break;
    case Qt::Key_End:
        setCurrent(last);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void TimesChart::mouseMoveEvent(QMouseEvent *event)
{
    setCurrent(pointNear(event->position()));
    QWidget::mouseMoveEvent(event);
}

void TimesChart::leaveEvent(QEvent *event)
{
    if (!hasFocus())
        setCurrent(-1);
    QWidget::leaveEvent(event);
}

void TimesChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
    const QColor text = palette().color(QPalette::WindowText);
    if (m_values.isEmpty()) {
        painter.setPen(text);
        painter.drawText(rect(), Qt::AlignCenter, summary());
        return;
    }

    const QRectF area = plotArea();
    const qreal margin = fontMetrics().height() / 2.0;
    const QRectF heading(area.left(), margin / 2, area.width(), fontMetrics().height());
    // The axis: its name and range above, faint lines at its ends.
    const int largest = std::max(1, *std::max_element(m_values.cbegin(), m_values.cend()));
    //: The chart's axis: what the heights are.
    const QString axis = m_kind == Kind::Times ? tr("Time") : tr("Slips");
    //: Above the chart: its axis (%1) and the range it spans, from zero (%2)
    //: to the largest value shown (%3).
    const QString range = tr("%1: %2 to %3").arg(axis, valueText(0), valueText(largest));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.setPen(QPen(palette().color(QPalette::Mid), 1, Qt::DotLine));
    painter.drawLine(area.topLeft(), area.topRight());

    // The average, dashed across.
    const double average =
        std::accumulate(m_values.cbegin(), m_values.cend(), 0.0) / double(m_values.size());
    const qreal averageY = area.bottom() - area.height() * average / largest;
    painter.setPen(QPen(text, 1, Qt::DashLine));
    painter.drawLine(QPointF(area.left(), averageY), QPointF(area.right(), averageY));

    painter.setRenderHint(QPainter::Antialiasing);
    QPolygonF line;
    for (int i = 0; i < m_values.size(); ++i)
        line << pointAt(i);
    painter.setPen(QPen(text, 1.5));
    painter.drawPolyline(line);

    const int best = int(std::min_element(m_values.cbegin(), m_values.cend()) - m_values.cbegin());
    const QColor mark = palette().color(QPalette::Highlight);
    painter.setPen(mark);
    painter.setBrush(mark);
    painter.drawEllipse(pointAt(best), margin / 1.5, margin / 1.5);

    // Above the plot: the point read, else the best and the average.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(text);
    QString said;
    if (m_current >= 0) {
        painter.drawEllipse(pointAt(m_current), margin, margin);
        said = pointText(m_current);
    } else {
        //: Above the chart: its best value (%1) and the average (%2).
        said = tr("best %1 · average %2")
                   .arg(valueText(m_values.at(best)),
                        m_kind == Kind::Times ? finishTimeText(int(std::lround(average)))
                                              : QLocale().toString(average, 'f', 1));
    }
    painter.drawText(heading, Qt::AlignRight | Qt::AlignVCenter, said);
    // The axis takes what room the right's text leaves.
    const int room = int(heading.width()) - fontMetrics().horizontalAdvance(said) -
                     fontMetrics().averageCharWidth() * 2;
    painter.drawText(heading, Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(range, Qt::ElideRight, std::max(0, room)));
}

} // namespace velturine
