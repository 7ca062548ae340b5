// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/game_events.h"

#include <QObject>
#include <QRect>
#include <QString>

#include <functional>

class QLabel;
class QWidget;

namespace velturine
{

class MemoryTally;

/// The line a finished game leaves below the board: its turns against those
/// of a player with perfect memory, and its slips ("11 turns · perfect memory
/// 9.2 · 2 slips"). A screen reader hears it as it comes. It is there only
/// between a game's last pair and the next game, so the window looks the same
/// as ever while a game is played.
class MemoryLine : public QObject, public GameEvents
{
    Q_OBJECT

  public:
    /// A line in `clientArea`.
    explicit MemoryLine(QWidget &clientArea);

    /// The slips are those `tally` counts.
    void setTally(const MemoryTally &tally) { m_tally = &tally; }
    /// Asked whether the game won was a solo game: only those leave a line.
    void setSolo(std::function<bool()> solo) { m_solo = std::move(solo); }

    /// The line's text for a game of `turns` on a board whose perfect play
    /// takes `perfect` turns on average, with `slips` slips.
    static QString text(int turns, double perfect, int slips);

    /// Places the line in `room`, below the tiles and left of the buttons,
    /// in a window font of `windowPixels` (19 at the board's opening size).
    void place(const QRect &room, int windowPixels);
    /// Keeps the line only while the game last won is still on the board.
    void follow(bool won);

    void gameWon(const GameResult &result) override;

  private:
    void fit();

    const MemoryTally *m_tally = nullptr;
    std::function<bool()> m_solo;
    QLabel *m_label = nullptr;
    int m_pixelSize = 14;
};

} // namespace velturine
