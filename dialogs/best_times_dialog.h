// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "best_times_data.h"
#include "modal_dialog.h"

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTableWidget;

namespace velturine
{

class TimesChart;
class ComputerResultsView;

/// "Best Times": one board's best times, its statistics and a chart of its
/// recent finishing times, with a choice of the other boards and a way to clear
/// the one shown. Knows nothing of the game or of where the times are kept: the
/// window passes the boards in and clears a board through `reset`.
class BestTimesDialog : public ModalDialog
{
    Q_OBJECT
  public:
    /// Clears the board with the given key and returns its new data, or nothing
    /// when that failed.
    using Reset = std::function<std::optional<BestTimesBoard>(const QString &key)>;

    /// Shows boards[current] first; `notice`, when not empty, stands above the table.
    BestTimesDialog(const QList<BestTimesBoard> &boards, int current, const QString &notice,
                    Reset reset, QWidget *parent);

  private:
    void showBoard(int index);
    void fillTable(const BestTimesBoard &board);
    // The chart of the board shown: its times, or the slips chosen.
    void showChart();
    void confirmReset();
    void fitTableToContents();

    QList<BestTimesBoard> m_boards;
    int m_shown = 0;
    Reset m_reset;
    QComboBox *m_choice = nullptr;
    QStackedWidget *m_timesArea = nullptr;
    QTableWidget *m_table = nullptr;
    QLabel *m_noTimes = nullptr;
    QLabel *m_statistics = nullptr;
    QComboBox *m_chartChoice = nullptr;
    TimesChart *m_chart = nullptr;
    // The table's columns: the slips only where a game has them.
    int m_columns = 0;
    ComputerResultsView *m_computerResults = nullptr;
    QPushButton *m_resetButton = nullptr;
};

} // namespace velturine
