// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QWidget>

namespace velturine
{

/// A small line chart of a board's recent finishing times, oldest on the left,
/// with the best time marked by a dot. Its accessible description says the same
/// in words for those who cannot see it.
class TimesChart : public QWidget
{
    Q_OBJECT
  public:
    explicit TimesChart(QWidget *parent);

    /// Shows `seconds`, oldest first; an empty list shows that none are there.
    void setTimes(const QList<int> &seconds);

    /// The chart in words: "Last 12 finishing times, best 14 seconds, latest 17 seconds".
    QString summary() const;

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    QList<int> m_times;
};

} // namespace velturine
