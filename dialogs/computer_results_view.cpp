// SPDX-License-Identifier: GPL-3.0-or-later
#include "computer_results_view.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace velturine
{

namespace
{

// Builds a heading, a notice and an empty grid once, then refills the grid whenever results are
// set. The constructor makes the lasting parts; setResults clears the old cells, decides which
// parts show, and lays out a header row and one row per level from labels made by cell(), with
// recentText filling the last column.
QLabel *cell(const QString &text, QWidget *parent, Qt::Alignment alignment)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

} // namespace

ComputerResultsView::ComputerResultsView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("computerResults"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    //: The heading of the Best Times dialog's section of games against the computer.
    m_title = new QLabel(tr("Against the computer"), this);
    m_title->setObjectName(QStringLiteral("computerResultsTitle"));
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    layout->addWidget(m_title);
    m_notice = new QLabel(this);
    m_notice->setObjectName(QStringLiteral("computerResultsNotice"));
    m_notice->setTextFormat(Qt::PlainText);
    m_notice->setWordWrap(true);
    layout->addWidget(m_notice);
    // The grid sits in a widget of its own so that it can be hidden as a whole while the notice
    // stays visible.
    m_table = new QWidget(this);
    m_table->setObjectName(QStringLiteral("computerResultsTable"));
    m_grid = new QGridLayout(m_table);
    m_grid->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_table);
    setVisible(false);
}

QString ComputerResultsView::recentText(const QList<ComputerResult> &recent)
{
    QStringList letters;
    for (const ComputerResult result : recent)
        letters << (result == ComputerResult::Won ? tr("W", "a game won against the computer")
                    : result == ComputerResult::Drawn
                        ? tr("D", "a game against the computer drawn")
                        : tr("L", "a game lost against the computer"));
    return letters.join(QLatin1Char(' '));
}

void ComputerResultsView::setResults(const ComputerResults &results)
{
    // takeAt() gives up the layout item but not its label, which is still a child of m_table. Both
    // must be deleted, or the previous board's labels would linger under the new ones. It returns
    // null once the grid is empty, which ends the loop.
    while (QLayoutItem *item = m_grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // A notice alone is enough to show the section, under the heading and without the table.
    setVisible(!results.rows.isEmpty() || !results.notice.isEmpty());
    m_notice->setText(results.notice);
    m_notice->setVisible(!results.notice.isEmpty());
    m_table->setVisible(!results.rows.isEmpty());
    if (results.rows.isEmpty())
        return;
    //: The columns of the games against the computer, one row per level.
    const QStringList headers{tr("Level"), tr("Games"), tr("Won"),
                              tr("Drawn"), tr("Lost"),  tr("Last ten")};
    // Columns 0 and 5 hold text and align left, the counts align right. The rows below repeat this
    // test so that headers line up with their figures.
    for (int c = 0; c < headers.size(); ++c)
        m_grid->addWidget(
            cell(headers[c], m_table, c == 0 || c == 5 ? Qt::AlignLeft : Qt::AlignRight), 0, c);
    // Row 0 holds the headers. The number also goes into the object names: "computerResult1_0" is
    // the first level's name.
    int r = 1;
    for (const ComputerResultsRow &row : results.rows) {
        // Same order as the headers above.
        const QStringList texts{row.level,
                                QString::number(row.games),
                                QString::number(row.wins),
                                QString::number(row.draws),
                                QString::number(row.losses),
                                recentText(row.recent)};
        for (int c = 0; c < texts.size(); ++c) {
            QLabel *label =
                cell(texts[c], m_table, c == 0 || c == 5 ? Qt::AlignLeft : Qt::AlignRight);
            label->setObjectName(QStringLiteral("computerResult%1_%2").arg(r).arg(c));
            m_grid->addWidget(label, r, c);
        }
        ++r;
    }
    // The last column takes the spare width, keeping the others close together.
    m_grid->setColumnStretch(5, 1);
}

} // namespace velturine
