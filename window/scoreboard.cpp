// SPDX-License-Identifier: GPL-3.0-or-later
#include "scoreboard.h"

#include "engine/ports.h"
#include "engine/turn_order.h"

#include <QHBoxLayout>
#include <QLabel>

namespace velturine
{

namespace
{

constexpr int kMostPlayers = 4;
constexpr int kFrameWidth = 2;
constexpr int kMargin = 2;
constexpr char16_t kTurnMark = u'\u25B6'; // a right-pointing triangle

QString nameOf(const TurnOrder &turns, int player)
{
    return QString::fromStdString(turns.name(player));
}

// "Ada", "Ada and Bob", "Ada, Bob and Cy".
QString listOf(const QStringList &names)
{
    QString list = names.value(0);
    for (qsizetype i = 1; i < names.size(); ++i)
        list = i + 1 == names.size()
                   //: Joins the last two names of a list: "Ada and Bob".
                   ? Scoreboard::tr("%1 and %2").arg(list, names[i])
                   //: Joins the names of a list before its last two: "Ada, Bob".
                   : Scoreboard::tr("%1, %2").arg(list, names[i]);
    return list;
}

} // namespace

Scoreboard::Scoreboard(const TurnOrder &turns, Dialogs &dialogs, QWidget *parent)
    : QWidget(parent), m_turns(turns), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("scoreboard"));
    //: What a screen reader calls the row of players' names and pairs.
    setAccessibleName(tr("Scoreboard"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(4);
    for (int p = 0; p < kMostPlayers; ++p) {
        auto *place = new QLabel(this);
        place->setObjectName(QStringLiteral("player%1").arg(p + 1));
        place->setTextFormat(Qt::PlainText);
        place->setAlignment(Qt::AlignCenter);
        // Each takes an equal share of the row, whatever its name's length.
        place->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        layout->addWidget(place, 1);
        m_places.push_back(place);
    }
    m_news = new QLabel(this);
    m_news->setObjectName(QStringLiteral("scoreNews"));
    m_news->setGeometry(0, 0, 1, 1);
    refresh();
}

QString Scoreboard::pairsText(int pairs)
{
    return pairs == 1
               //: A player's pairs on the scoreboard, one.
               ? tr("%n pair", nullptr, pairs)
               //: A player's pairs on the scoreboard, none or more than one.
               : tr("%n pairs", nullptr, pairs);
}

void Scoreboard::refresh()
{
    const int count = m_turns.count();
    for (int p = 0; p < kMostPlayers; ++p) {
        QLabel *place = m_places[static_cast<std::size_t>(p)];
        place->setVisible(p < count);
        if (p >= count)
            continue;
        const bool turn = m_turns.playing() && m_turns.current() == p;
        QFont font = place->font();
        font.setBold(turn);
        place->setFont(font);
        // The frame's width comes out of the margin, so that the place whose
        // turn it is stays as large as the others.
        place->setFrameStyle(QFrame::Box | QFrame::Plain);
        place->setLineWidth(turn ? kFrameWidth : 0);
        place->setMargin(turn ? kMargin : kMargin + kFrameWidth);
        const QString name = nameOf(m_turns, p);
        const QString pairs = pairsText(m_turns.pairs(p));
        // The arrow and the name share the first line, cut short to fit it.
        const QString mark = turn ? QString(kTurnMark) + QLatin1Char(' ') : QString();
        const int room = std::max(0, place->contentsRect().width() - 2 * place->margin());
        const QFontMetrics metrics(font);
        const QString first =
            metrics.elidedText(mark + name, Qt::ElideRight, room > 0 ? room : 1 << 20);
        const QString second = metrics.elidedText(pairs, Qt::ElideRight, room > 0 ? room : 1 << 20);
        place->setText(first + QLatin1Char('\n') + second);
        place->setAccessibleName(turn
                                     //: A player's place on the scoreboard, read by a screen
                                     //: reader: the name (%1), the pairs (%2), whose turn it is.
                                     ? tr("%1, %2, to play").arg(name, pairs)
                                     //: A player's place on the scoreboard: name (%1), pairs (%2).
                                     : tr("%1, %2").arg(name, pairs));
    }
}

void Scoreboard::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    refresh();
}

void Scoreboard::announce(const QString &news)
{
    m_news->setAccessibleName(news);
}

void Scoreboard::boardDealt()
{
    refresh();
}

void Scoreboard::turnChanged(int player)
{
    refresh();
    if (m_turns.isComputer(player))
        //: Said to a screen reader when the computer opponent begins its turn.
        announce(tr("The computer's turn"));
    else
        //: Said to a screen reader at a change of turn; %1 is the player's name.
        announce(tr("%1's turn").arg(nameOf(m_turns, player)));
}

void Scoreboard::pairFound(int player, int, int)
{
    refresh();
    //: Said to a screen reader when a player finds a pair; %1 is the name.
    announce(tr("%1 found a pair").arg(nameOf(m_turns, player)));
}

void Scoreboard::gameWon(const GameResult &)
{
    if (m_turns.solo() || m_turns.result().winners.empty())
        return;
    refresh();
    // The box is read out as it opens; the news keeps who found the last pair.
    m_dialogs.tell(resultText(m_turns).toStdString());
}

QString Scoreboard::resultText(const TurnOrder &turns)
{
    const MatchResult &result = turns.result();
    if (result.winners.empty())
        return {};
    const int most = result.pairs[static_cast<std::size_t>(result.winners.front())];
    QStringList winners;
    for (const int p : result.winners)
        winners << nameOf(turns, p);
    QString text;
    if (result.draw())
        text = most == 1
                   //: The result box of a draw: the names (%1, "Ada and Bob") and
                   //: their pairs, one each.
                   ? tr("A draw: %1, %n pair each.", nullptr, most).arg(listOf(winners))
                   //: The result box of a draw: the names (%1, "Ada and Bob") and
                   //: their pairs each.
                   : tr("A draw: %1, %n pairs each.", nullptr, most).arg(listOf(winners));
    else
        text = most == 1
                   //: The result box: the winner's name (%1) and pairs, one.
                   ? tr("%1 wins with %n pair.", nullptr, most).arg(winners.front())
                   //: The result box: the winner's name (%1) and pairs.
                   : tr("%1 wins with %n pairs.", nullptr, most).arg(winners.front());
    for (int p = 0; p < turns.count(); ++p) {
        if (std::find(result.winners.begin(), result.winners.end(), p) != result.winners.end())
            continue;
        //: The result box: after the winner, each other player's name (%1)
        //: and pairs (%2, "2 pairs").
        text += QLatin1Char(' ') + tr("%1: %2.").arg(nameOf(turns, p), pairsText(turns.pairs(p)));
    }
    return text;
}

} // namespace velturine
