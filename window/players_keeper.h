// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/computer_player.h"
#include "engine/turn_order.h"
#include "window_timer.h"

#include <QObject>
#include <QStringList>

#include <filesystem>
#include <functional>
#include <memory>

namespace velturine
{

class BestTimesKeeper;
class ComputerResultsKeeper;
class Game;
class Settings;

/// Who plays the game of a session: the turn order of the players, the
/// computer opponent and its pacing timer, the people's names, and the
/// results against the computer. A game of several players keeps the top
/// record and the best times out: the best-times keeper hears only the game
/// of one player.
class PlayersKeeper : public QObject
{
    Q_OBJECT
  public:
    /// Runs a handler as an event handler of the game (GameSession::run).
    using Runner = std::function<void(const std::function<void()> &)>;

    /// The players of `game`; the computer's ticks run through `run`.
    PlayersKeeper(Game &game, Runner run, QObject *parent);
    ~PlayersKeeper() override;

    const TurnOrder &turns() const { return m_turns; }
    /// The names given to the people, in turn order (empty for one never named).
    const QStringList &names() const { return m_names; }

    /// Who plays from now on: the game in play ends and a new one is dealt;
    /// the choice is kept in `settings` when there are any.
    void choose(PlayerChoice choice, Settings *settings);
    /// The people's names, kept in `settings` when there are any; the game goes on.
    void setNames(const QStringList &names, Settings *settings);
    /// Who played last time, and their names, as `settings` keep them.
    void restore(const Settings &settings);
    /// The best times are kept by `keeper` in `file`: the results against the
    /// computer go beside it, and the Best Times dialog shows them.
    void keepBesideBestTimes(BestTimesKeeper &keeper, const std::filesystem::path &file);
    /// The last save of the results, as the window closes; throws Error.
    void saveBeforeClose();

  Q_SIGNALS:
    /// Who plays, or their names, changed.
    void playersChanged();

  private:
    void apply(PlayerChoice choice);
    std::vector<std::string> peopleNames(PlayerChoice choice) const;

    Game &m_game;
    Runner m_run;
    TurnOrder m_turns;
    // The computer opponent's pace: one tile a tick.
    WindowTimer m_paceTimer;
    ComputerPlayer m_computer;
    QStringList m_names;
    BestTimesKeeper *m_bestTimes = nullptr;
    std::unique_ptr<ComputerResultsKeeper> m_results;
};

} // namespace velturine
