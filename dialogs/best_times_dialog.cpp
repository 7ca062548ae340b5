// SPDX-License-Identifier: GPL-3.0-or-later
#include "best_times_dialog.h"

#include "computer_results_view.h"
#include "dialog_units.h"
#include "dialogs.h"
#include "time_text.h"
#include "times_chart.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace velturine
{

namespace
{

// Slips, after the others, only where some game of the dialog has them.
enum Column { Rank, Name, Time, Moves, Pictures, Date, Slips, ColumnCount };

// A table holds ten rows at most; the dialog is sized for all ten.
constexpr int shownRows = 10;

const QString none = QString(QChar(0x2013));

QStringList headers()
{
    //: The Best Times table's column headers.
    return {BestTimesDialog::tr("Rank"), BestTimesDialog::tr("Name"), BestTimesDialog::tr("Time"),
            BestTimesDialog::tr("Moves"), BestTimesDialog::tr("Pictures"),
            BestTimesDialog::tr("Date"),
            //: The column of the turns a player who forgot nothing would
            //: not have played.
            BestTimesDialog::tr("Slips")};
}

QStringList cellTexts(const BestTimesRow &row, int index)
{
    return {QString::number(index + 1),
            row.name,
            finishTimeText(row.seconds),
            QString::number(row.moves),
            row.pictures,
            row.date,
            row.slips ? QString::number(*row.slips) : none};
}

bool anySlips(const QList<BestTimesBoard> &boards)
{
    return std::any_of(boards.cbegin(), boards.cend(), [](const BestTimesBoard &board) {
        return !board.recentGames.isEmpty() ||
               std::any_of(board.rows.cbegin(), board.rows.cend(),
                           [](const BestTimesRow &row) { return row.slips.has_value(); });
    });
}

Qt::Alignment alignmentOf(int column)
{
    const bool number = column == Rank || column == Time || column == Moves || column == Slips;
    return Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft);
}

QString statisticsText(const BestTimesBoard &board)
{
    const QString average =
        board.averageSeconds ? finishTimeText(static_cast<int>(std::lround(*board.averageSeconds)))
                             : none;
    const QString fewest = board.fewestMoves ? QString::number(*board.fewestMoves) : none;
    //: The statistics under the Best Times table, in two lines: games started
    //: (%1), finished (%2) and given up (%3); the time played in all (%4), the
    //: average finishing time (%5) and the fewest moves of a finish (%6).
    //: Five spaces part the figures of a line.
    return BestTimesDialog::tr("Games started: %1     Finished: %2     Given up: %3\n"
                               "Time played: %4     Average time: %5     Fewest moves: %6")
        .arg(QString::number(board.started), QString::number(board.finished),
             QString::number(board.givenUp), playedTimeText(board.secondsPlayed), average, fewest);
}

QString slipsText(const BestTimesBoard &board)
{
    if (!board.averageSlips)
        return QString();
    //: A third line of the statistics: the average slips of a finished game.
    return QStringLiteral("\n") + BestTimesDialog::tr("Average slips: %1")
                                      .arg(QLocale().toString(*board.averageSlips, 'f', 1));
}

} // namespace

BestTimesDialog::BestTimesDialog(const QList<BestTimesBoard> &boards, int current,
                                 const QString &notice, Reset reset, QWidget *parent)
    : ModalDialog(parent), m_boards(boards), m_reset(std::move(reset))
{
    setObjectName(QLatin1String(dialognames::bestTimesDialog));
    setWindowTitle(tr("Best Times"));
    auto *layout = new QVBoxLayout(this);
    // The dialog takes the size its contents ask for and keeps it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Why the times shown may not last, for instance when they cannot be saved.
    if (!notice.isEmpty()) {
        auto *noticeLabel = new QLabel(notice, this);
        noticeLabel->setObjectName(QLatin1String(dialognames::noticeLabel));
        noticeLabel->setTextFormat(Qt::PlainText);
        noticeLabel->setWordWrap(true);
        layout->addWidget(noticeLabel);
    }

    auto *choiceRow = new QHBoxLayout;
    auto *choiceLabel = new QLabel(tr("Board:"), this);
    m_choice = new QComboBox(this);
    m_choice->setObjectName(QLatin1String(dialognames::boardChoice));
    for (const BestTimesBoard &board : std::as_const(m_boards))
        m_choice->addItem(board.title);
    choiceLabel->setBuddy(m_choice);
    choiceRow->addWidget(choiceLabel);
    choiceRow->addWidget(m_choice);
    choiceRow->addStretch();
    layout->addLayout(choiceRow);

    m_timesArea = new QStackedWidget(this);
    m_columns = anySlips(m_boards) ? ColumnCount : Slips;
    m_table = new QTableWidget(0, m_columns, m_timesArea);
    m_table->setObjectName(QLatin1String(dialognames::bestTimesTable));
    m_table->setAccessibleName(tr("Best Times"));
    m_table->setHorizontalHeaderLabels(headers().mid(0, m_columns));
    // The rank is a column of its own, so row numbers would only repeat it.
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setTabKeyNavigation(false);
    m_table->setWordWrap(false);
    m_noTimes = new QLabel(tr("No times yet"), m_timesArea);
    m_noTimes->setObjectName(QLatin1String(dialognames::noTimesLabel));
    m_noTimes->setAlignment(Qt::AlignCenter);
    m_timesArea->addWidget(m_table);
    m_timesArea->addWidget(m_noTimes);
    layout->addWidget(m_timesArea);
    fitTableToContents();

    m_statistics = new QLabel(this);
    m_statistics->setObjectName(QLatin1String(dialognames::statisticsLabel));
    m_statistics->setTextFormat(Qt::PlainText);
    m_statistics->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_statistics);

    // Where games with slips were played, the chart shows their times or slips.
    m_chartChoice = new QComboBox(this);
    m_chartChoice->setObjectName(QStringLiteral("chartChoice"));
    //: What the chart shows.
    m_chartChoice->addItems({tr("Times"), tr("Slips")});
    m_chartChoice->setAccessibleName(tr("Chart"));
    m_chartChoice->setVisible(m_columns == ColumnCount);
    layout->addWidget(m_chartChoice, 0, Qt::AlignLeft);
    m_chart = new TimesChart(this);
    m_chart->setObjectName(QLatin1String(dialognames::timesChart));
    layout->addWidget(m_chart);
    m_computerResults = new ComputerResultsView(this);
    layout->addWidget(m_computerResults);

    auto *buttonRow = new QHBoxLayout;
    m_resetButton = new QPushButton(tr("Reset..."), this);
    m_resetButton->setObjectName(QLatin1String(dialognames::resetButton));
    m_resetButton->setAutoDefault(false);
    auto *close = new QPushButton(tr("Close"), this);
    close->setObjectName(QLatin1String(dialognames::closeButton));
    buttonRow->addWidget(m_resetButton);
    buttonRow->addStretch();
    buttonRow->addWidget(close);
    layout->addLayout(buttonRow);

    connect(m_choice, &QComboBox::currentIndexChanged, this, &BestTimesDialog::showBoard);
    connect(m_chartChoice, &QComboBox::currentIndexChanged, this, [this] { showChart(); });
    connect(m_resetButton, &QPushButton::clicked, this, &BestTimesDialog::confirmReset);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    setTabOrder(m_choice, m_table);
    setTabOrder(m_table, m_chartChoice);
    setTabOrder(m_chartChoice, m_chart);
    setTabOrder(m_chart, m_resetButton);
    setTabOrder(m_resetButton, close);

    m_shown = m_boards.isEmpty() ? -1 : std::clamp(current, 0, int(m_boards.size() - 1));
    m_choice->setCurrentIndex(m_shown);
    showBoard(m_shown);
    // Start on the table, where the newest entry is selected for a screen reader
    // to read; on the board choice when there is no table.
    if (m_timesArea->currentWidget() == m_table)
        m_table->setFocus();
    else
        m_choice->setFocus();
    setKeyButtons(close, close);
}

void BestTimesDialog::showBoard(int index)
{
    m_shown = index;
    const bool valid = index >= 0 && index < m_boards.size();
    const BestTimesBoard board = valid ? m_boards.at(index) : BestTimesBoard{};
    fillTable(board);
    m_timesArea->setCurrentWidget(board.rows.isEmpty() ? static_cast<QWidget *>(m_noTimes)
                                                       : m_table);
    m_statistics->setText(statisticsText(board) + slipsText(board));
    showChart();
    m_computerResults->setResults(board.computer);
    m_resetButton->setEnabled(valid && m_reset);
}

void BestTimesDialog::showChart()
{
    const bool valid = m_shown >= 0 && m_shown < m_boards.size();
    const BestTimesBoard board = valid ? m_boards.at(m_shown) : BestTimesBoard{};
    const QList<RecentGameRow> &games = board.recentGames;
    if (m_chartChoice->isVisibleTo(this) && m_chartChoice->currentIndex() == 1) {
        QList<int> slips;
        QStringList dates;
        for (const RecentGameRow &game : games) {
            slips << game.slips;
            dates << game.date;
        }
        m_chart->setSlips(slips, dates);
        return;
    }
    // The last times with slips are the last of the times: their dates go
    // with them, as far back as the two agree.
    QStringList dates;
    for (qsizetype i = 0; i < board.recentTimes.size(); ++i)
        dates << QString();
    for (qsizetype t = board.recentTimes.size() - 1, g = games.size() - 1;
         t >= 0 && g >= 0 && games.at(g).seconds == board.recentTimes.at(t); --t, --g)
        dates[t] = games.at(g).date;
    m_chart->setTimes(board.recentTimes, dates);
}

void BestTimesDialog::fillTable(const BestTimesBoard &board)
{
    m_table->clearContents();
    m_table->setRowCount(int(board.rows.size()));
    const bool marked = board.newestRow >= 0 && board.newestRow < board.rows.size();
    QFont bold = m_table->font();
    bold.setBold(true);
    for (int r = 0; r < board.rows.size(); ++r) {
        const QStringList texts = cellTexts(board.rows.at(r), r);
        for (int c = 0; c < m_columns; ++c) {
            auto *item = new QTableWidgetItem(texts.at(c));
            item->setTextAlignment(alignmentOf(c));
            // A long name or set name is cut short in its column; the tip shows it whole.
            if (c == Name || c == Pictures)
                item->setToolTip(texts.at(c));
            if (marked && r == board.newestRow)
                item->setFont(bold);
            m_table->setItem(r, c, item);
        }
    }
    // Emptying the table above reset its selection, so only the mark is left to set.
    if (marked) {
        m_table->setCurrentCell(board.newestRow, Rank);
        m_table->selectRow(board.newestRow);
    }
}

void BestTimesDialog::fitTableToContents()
{
    // Each column is as wide as its widest text on any board, so that the dialog
    // keeps one size while the player goes through the boards. Names and picture
    // sets of any length are cut short rather than widening it without limit.
    const DialogUnits units(m_table->font());
    const int padding = units.across(2);
    QFont boldFont = m_table->font();
    boldFont.setBold(true);
    const QFontMetrics bold(boldFont);
    const QFontMetrics header(m_table->horizontalHeader()->font());
    const QStringList titles = headers().mid(0, m_columns);
    QList<int> widths;
    for (const QString &title : titles)
        widths << header.horizontalAdvance(title) + padding;
    widths[Time] = std::max(widths[Time], bold.horizontalAdvance(finishTimeText(59)) + padding);
    for (const BestTimesBoard &board : std::as_const(m_boards))
        for (int r = 0; r < board.rows.size(); ++r) {
            const QStringList texts = cellTexts(board.rows.at(r), r);
            for (int c = 0; c < m_columns; ++c)
                widths[c] = std::max(widths[c], bold.horizontalAdvance(texts.at(c)) + padding);
        }
    widths[Name] = std::clamp(widths[Name], units.across(16), units.across(24));
    widths[Pictures] = std::min(widths[Pictures], units.across(16));
    widths[Date] = std::min(widths[Date], units.across(20));

    int width = 2 * m_table->frameWidth();
    for (int c = 0; c < m_columns; ++c) {
        m_table->setColumnWidth(c, widths[c]);
        width += widths[c];
    }
    const int height = 2 * m_table->frameWidth() +
                       m_table->horizontalHeader()->sizeHint().height() +
                       shownRows * m_table->verticalHeader()->defaultSectionSize();
    m_table->setFixedSize(width, height);
}

void BestTimesDialog::confirmReset()
{
    if (m_shown < 0 || m_shown >= m_boards.size() || !m_reset)
        return;
    const int index = m_shown;
    const QString key = m_boards.at(index).key;
    auto *box = new QMessageBox(
        QMessageBox::Warning, tr("Reset Best Times"),
        //: %1 is the board's title ("Classic 4 × 3").
        tr("Clear the best times and statistics of the %1 board? The top record is kept.")
            .arg(m_boards.at(index).title),
        QMessageBox::Yes | QMessageBox::No, this);
    box->setObjectName(QLatin1String(dialognames::resetConfirmation));
    box->setDefaultButton(QMessageBox::No);
    box->setEscapeButton(QMessageBox::No);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // This dialog can go with its window while the question is open (at quit);
    // then exec() returns no Yes and nothing here may be touched.
    const QPointer<BestTimesDialog> self(this);
    const int answer = box->exec();
    if (!self || answer != QMessageBox::Yes)
        return;
    const std::optional<BestTimesBoard> cleared = m_reset(key);
    // The window may have shown an error box of its own meanwhile.
    if (!self || !cleared)
        return;
    m_boards[index] = *cleared;
    showBoard(index);
}

void showBestTimes(const QList<BestTimesBoard> &boards, int current, const QString &notice,
                   std::function<std::optional<BestTimesBoard>(const QString &)> reset,
                   QWidget *parent)
{
    QWidget *const active = QApplication::activeWindow();
    const QPointer<QWidget> previous(active);
    // Like the other dialogs, the dialog belongs to the window it opens over and
    // can be destroyed with it while its loop runs.
    QPointer<BestTimesDialog> guard(
        new BestTimesDialog(boards, current, notice, std::move(reset), parent ? parent : active));
    guard->exec();
    delete guard.data();
    if (previous && previous->isVisible())
        previous->activateWindow();
}

} // namespace velturine
