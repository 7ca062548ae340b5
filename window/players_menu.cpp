// SPDX-License-Identifier: GPL-3.0-or-later
#include "players_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include <iterator>

namespace velturine
{

namespace
{

// Builds the submenu from one constant table and uses the same table to turn a choice into its
// stored key and back, so that menu and settings stay in step. A click only emits a signal with
// the row's choice; setChoice() moves the check mark to match a choice made elsewhere.
struct Entry {
    PlayerChoice choice;
    const char *text;
    const char *name;
    const char *key;
    bool separatorBefore;
};

// The rows stand in menu order, and both key lookups take the first match, so choices and keys
// must stay distinct. A changed key would no longer match settings already saved.
constexpr Entry kEntries[] = {
    {{1, std::nullopt},
     QT_TRANSLATE_NOOP("velturine::PlayersMenu", "&One Player"),
     "OnePlayer1",
     "1",
     false},
    {{2, std::nullopt},
     QT_TRANSLATE_NOOP("velturine::PlayersMenu", "&Two Players"),
     "TwoPlayers1",
     "2",
     false},
    {{3, std::nullopt},
     QT_TRANSLATE_NOOP("velturine::PlayersMenu", "Th&ree Players"),
     "ThreePlayers1",
     "3",
     false},
    {{4, std::nullopt},
     QT_TRANSLATE_NOOP("velturine::PlayersMenu", "&Four Players"),
     "FourPlayers1",
     "4",
     false},
    {{1, OpponentLevel::Easy},
     QT_TRANSLATE_NOOP("velturine::PlayersMenu", "Against the Computer: &Easy"),
     "ComputerEasy1",
     "Easy",
     true},
    {{1, OpponentLevel::Medium},
     QT_TRANSLATE_NOOP("velturine::PlayersMenu", "Against the Computer: &Medium"),
     "ComputerMedium1",
     "Medium",
     false},
    {{1, OpponentLevel::Hard},
     QT_TRANSLATE_NOOP("velturine::PlayersMenu", "Against the Computer: &Hard"),
     "ComputerHard1",
     "Hard",
     false},
};

} // namespace

PlayersMenu::PlayersMenu(QMenu &menu) : QObject(&menu)
{
    QMenu *players = menu.addMenu(tr("Pla&yers"));
    players->setObjectName(QStringLiteral("Players1"));
    m_group = new QActionGroup(this);
    m_group->setExclusive(true);
    for (const Entry &entry : kEntries) {
        if (entry.separatorBefore)
            players->addSeparator();
        // tr() looks the text up under this class's name, which the table's QT_TRANSLATE_NOOP
        // context must therefore match.
        QAction *action = players->addAction(tr(entry.text));
        action->setObjectName(QString::fromLatin1(entry.name));
        action->setCheckable(true);
        m_group->addAction(action);
        // Connected to triggered, which setChecked() does not emit, so setChoice() never sends a
        // choice back out.
        connect(action, &QAction::triggered, this,
                [this, choice = entry.choice] { Q_EMIT choiceMade(choice); });
        m_entries.emplace_back(entry.choice, action);
    }
    players->addSeparator();
    QAction *names = players->addAction(tr("&Names..."));
    names->setObjectName(QStringLiteral("Names1"));
    connect(names, &QAction::triggered, this, &PlayersMenu::namesChosen);
    setChoice({});
}

void PlayersMenu::setChoice(PlayerChoice choice)
{
    // Goes by equality with each row; a choice that no row holds leaves every entry unchecked.
    for (const auto &[entryChoice, action] : m_entries)
        action->setChecked(entryChoice == choice);
}

QString PlayersMenu::keyOf(PlayerChoice choice)
{
    for (const Entry &entry : kEntries)
        if (entry.choice == choice)
            return QString::fromLatin1(entry.key);
    // A choice without a row is stored as the key of one player.
    return QStringLiteral("1");
}

std::optional<PlayerChoice> PlayersMenu::fromKey(const QString &key)
{
    // Spaces around the key and its case do not count: " hard " finds the "Hard" row, while "5" or
    // an empty key finds none.
    for (const Entry &entry : kEntries)
        if (key.trimmed().compare(QLatin1String(entry.key), Qt::CaseInsensitive) == 0)
            return entry.choice;
    return std::nullopt;
}

} // namespace velturine
