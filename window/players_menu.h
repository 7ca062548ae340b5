// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/player_choice.h"

#include <QObject>
#include <QString>

#include <optional>
#include <vector>

class QAction;
class QActionGroup;
class QMenu;

namespace velturine
{

/// The Game menu's "Players" submenu: one checked group of who plays (one to
/// four people, or one against the computer at a level), then "Names...".
class PlayersMenu : public QObject
{
    Q_OBJECT
  public:
    /// Adds the submenu to the end of `menu`.
    explicit PlayersMenu(QMenu &menu);

    /// Checks the entry of `choice`.
    void setChoice(PlayerChoice choice);

    /// How velturine.ini keeps a choice: "1" to "4", "Easy", "Medium", "Hard".
    static QString keyOf(PlayerChoice choice);
    /// The choice a key stands for; nothing for a key the game does not know.
    static std::optional<PlayerChoice> fromKey(const QString &key);

  Q_SIGNALS:
    /// The player chose who plays.
    void choiceMade(velturine::PlayerChoice choice);
    /// The player asked to name the players.
    void namesChosen();

  private:
    QActionGroup *m_group = nullptr;
    std::vector<std::pair<PlayerChoice, QAction *>> m_entries;
};

} // namespace velturine
