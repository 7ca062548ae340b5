// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace velturine
{

/// A small line chart of a board's recent finishing times, or of their slips,
/// oldest on the left: a labelled axis from zero, the best marked by a dot and
/// the average by a dashed line. Each point's value and date can be read: the
/// mouse over it shows them, and so do the arrow keys, Home and End when the
/// chart has the focus, in words for a screen reader too. Its accessible
/// description otherwise sums the chart up for those who cannot see it.
class TimesChart : public QWidget
{
    Q_OBJECT
  public:
    /// What the chart shows.
    enum class Kind { Times, Slips };

    explicit TimesChart(QWidget *parent);

    /// Shows finishing times `seconds`, oldest first, with their dates where
    /// known (`dates` may be shorter, or hold empty ones); an empty list shows
    /// that none are there.
    void setTimes(const QList<int> &seconds, const QStringList &dates = {});
    /// Shows the slips of the last games, oldest first, with their dates.
    void setSlips(const QList<int> &slips, const QStringList &dates);

    /// The chart in words: "Last 12 finishing times, best 14 seconds, latest 17 seconds".
    QString summary() const;
    /// Point `index` in words: "Game 3 of 12: 14 seconds, 2026-12-16 11:47".
    QString pointText(int index) const;
    /// The point read now (by the keys or the mouse), -1 for none.
    int currentPoint() const { return m_current; }

    QSize sizeHint() const override;

  protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

  private:
    void setValues(Kind kind, const QList<int> &values, const QStringList &dates);
    void setCurrent(int index);
    QString valueText(int value) const;
    QRectF plotArea() const;
    QPointF pointAt(int index) const;
    int pointNear(const QPointF &place) const;

    Kind m_kind = Kind::Times;
    QList<int> m_values;
    QStringList m_dates;
    int m_current = -1;
};

} // namespace velturine
