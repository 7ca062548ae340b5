// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory_line.h"

#include "engine/memory_tally.h"
#include "engine/perfect_memory.h"
#include "placement/text_fit.h"

#include <QAccessible>
#include <QLabel>
#include <QLocale>

#include <algorithm>

namespace velturine
{

namespace
{

// The line's font and the window's at the board's opening size.
constexpr int kPixelSize = 14;
constexpr int kWindowPixels = 19;

} // namespace

MemoryLine::MemoryLine(QWidget &clientArea) : QObject(&clientArea)
{
    setObjectName(QStringLiteral("memoryLineView"));
    m_label = new QLabel(&clientArea);
    m_label->setObjectName(QStringLiteral("memoryLine"));
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette palette = m_label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    m_label->setPalette(palette);
    m_label->hide();
}

QString MemoryLine::text(int turns, double perfect, int slips)
{
    // The English forms of one: the catalogues give each language its own.
    const QString turnText = turns == 1 ? tr("1 turn") : tr("%n turns", nullptr, turns);
    const QString slipText = slips == 1 ? tr("1 slip") : tr("%n slips", nullptr, slips);
    //: After a game: the turns a player with perfect memory takes on this
    //: board on average (%1, one decimal).
    const QString perfectText = tr("perfect memory %1").arg(QLocale().toString(perfect, 'f', 1));
    //: After a game: its turns (%1), the perfect-memory average (%2) and its
    //: slips (%3).
    return tr("%1 · %2 · %3").arg(turnText, perfectText, slipText);
}

void MemoryLine::place(const QRect &room, int windowPixels)
{
    m_label->setGeometry(room);
    // Smaller than the window's font, as at the opening size.
    m_pixelSize = std::max(1, (windowPixels * kPixelSize + kWindowPixels / 2) / kWindowPixels);
    if (!m_label->isHidden())
        fit();
}

void MemoryLine::fit()
{
    // Its font is made only once there is a line to show: start-up loads none.
    QFont font = m_label->parentWidget()->font();
    font.setPixelSize(m_pixelSize);
    m_label->setFont(font);
    shrinkFontToFit(*m_label, [this] {
        const QFontMetrics metrics = m_label->fontMetrics();
        return TextRoom{std::max(metrics.horizontalAdvance(m_label->text()),
                                 metrics.boundingRect(m_label->text()).width()),
                        m_label->contentsRect().width()};
    });
}

void MemoryLine::follow(bool won)
{
    if (!won && !m_label->isHidden())
        m_label->hide();
}

void MemoryLine::gameWon(const GameResult &result)
{
    if (m_solo && !m_solo())
        return;
    const QString line = text(result.moves, perfectMemoryTurns(result.board.pairs()).mean,
                              m_tally ? m_tally->slips() : 0);
    m_label->setText(line);
    fit();
    m_label->show();
    // Said once, as the board's news is: by the name of a label.
    m_label->setAccessibleName(line);
}

} // namespace velturine
