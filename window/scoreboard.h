// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/game_events.h"

#include <QWidget>

#include <vector>

class QLabel;

namespace velturine
{

class Dialogs;
class TurnOrder;

/// The scoreboard of a game of several players: every player's name and
/// pairs, and whose turn it is, marked by an arrow, a frame and bold letters
/// (never by colour alone). Each player's place is a label a screen reader
/// reads ("Ada, 3 pairs, to play"); it hears each change of turn and each pair
/// with who found it. When the last pair is found it shows the result box.
class Scoreboard : public QWidget, public GameEvents
{
    Q_OBJECT
  public:
    Scoreboard(const TurnOrder &turns, Dialogs &dialogs, QWidget *parent);

    /// Shows the players as they stand now.
    void refresh();

    /// The result box's text for the game `turns` last finished: "Ada wins
    /// with 4 pairs. Bob: 2 pairs." or "A draw: Ada and Bob, 3 pairs each.".
    static QString resultText(const TurnOrder &turns);
    /// "1 pair", "3 pairs".
    static QString pairsText(int pairs);

    void boardDealt() override;
    void turnChanged(int player) override;
    void pairFound(int player, int first, int second) override;
    void gameWon(const GameResult &result) override;

  protected:
    void resizeEvent(QResizeEvent *event) override;

  private:
    void announce(const QString &news);

    const TurnOrder &m_turns;
    Dialogs &m_dialogs;
    std::vector<QLabel *> m_places;
    // A label in sight but of no size, whose name a screen reader hears change.
    QLabel *m_news = nullptr;
};

} // namespace velturine
