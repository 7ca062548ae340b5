// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "computer_results_data.h"

#include <QWidget>

class QGridLayout;
class QLabel;

namespace velturine
{

/// The Best Times dialog's section of the games against the computer on the
/// board shown: per level the games, wins, draws, losses and the last ten
/// results. It takes no room on a board never played against the computer.
class ComputerResultsView : public QWidget
{
    Q_OBJECT
  public:
    explicit ComputerResultsView(QWidget *parent);

    /// Shows `results`, or hides the section when there are none.
    void setResults(const ComputerResults &results);

    /// "W W L D", the last results as letters, the oldest first.
    static QString recentText(const QList<ComputerResult> &recent);

  private:
    QLabel *m_title = nullptr;
    QLabel *m_notice = nullptr;
    QWidget *m_table = nullptr;
    QGridLayout *m_grid = nullptr;
};

} // namespace velturine
