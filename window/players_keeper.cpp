// SPDX-License-Identifier: GPL-3.0-or-later
#include "players_keeper.h"

#include "best_times_keeper.h"
#include "computer_results_keeper.h"
#include "engine/game.h"
#include "players_menu.h"
#include "settings.h"

#include <utility>

namespace velturine
{

// Holds who plays and makes the rest of the game follow. Each change of players goes through one
// private step, which sets the turn order, subscribes or drops the best-times keeper and then
// announces the change; new names alone skip that step. The game's events hear the results keeper
// while it exists, so it leaves them before it is destroyed.
PlayersKeeper::PlayersKeeper(Game &game, Runner run, QObject *parent)
    : QObject(parent), m_game(game), m_run(std::move(run)), m_turns(game),
      m_paceTimer(
          QStringLiteral("computerPace"), std::chrono::milliseconds(600),
          [this] { m_run([this] { m_computer.paceTick(); }); }, this),
      m_computer(game, m_turns, m_paceTimer)
{
    setObjectName(QStringLiteral("playersKeeper"));
}

PlayersKeeper::~PlayersKeeper()
{
    if (m_results)
        m_game.events().leave(*m_results);
}

std::vector<std::string> PlayersKeeper::peopleNames(PlayerChoice choice) const
{
    std::vector<std::string> names;
    // With three people and only "Ada" stored, this gives "Ada" and two empty names, as value()
    // returns an empty string past the end.
    for (int p = 0; p < choice.people; ++p)
        names.push_back(m_names.value(p).toStdString());
    return names;
}

void PlayersKeeper::apply(PlayerChoice choice)
{
    m_turns.setPlayers(choice, peopleNames(choice));
    // The best times are those of the game of one player.
    if (m_bestTimes) {
        if (choice.solo())
            m_game.events().subscribe(*m_bestTimes);
        else
            m_game.events().leave(*m_bestTimes);
    }
    Q_EMIT playersChanged();
}

void PlayersKeeper::choose(PlayerChoice choice, Settings *settings)
{
    // The game in play ends as with another board, heard by those who
    // listened to it; the next is dealt for the new players.
    m_game.startAfresh();
    apply(choice);
    if (settings)
        settings->choosePlayers(PlayersMenu::keyOf(choice));
}

void PlayersKeeper::setNames(const QStringList &names, Settings *settings)
{
    m_names = names;
    // Only as many names as people play go on, but m_names keeps the rest for a later, larger
    // game.
    m_turns.setNames(peopleNames(m_turns.choice()));
    if (settings)
        settings->choosePlayerNames(m_names);
    Q_EMIT playersChanged();
}

void PlayersKeeper::restore(const Settings &settings)
{
    // The names come first, since apply() hands them to the turn order.
    m_names = settings.playerNames();
    apply(PlayersMenu::fromKey(settings.players()).value_or(PlayerChoice{}));
}

void PlayersKeeper::keepBesideBestTimes(BestTimesKeeper &keeper, const std::filesystem::path &file)
{
    m_bestTimes = &keeper;
    if (!m_turns.solo())
        m_game.events().leave(keeper);
    // The assignment below destroys the earlier results keeper, so it must leave the events before
    // that.
    if (m_results)
        m_game.events().leave(*m_results);
    m_results = std::make_unique<ComputerResultsKeeper>(
        scores::OpponentResultsFile::besideBestTimes(file), m_game, m_turns);
    m_game.events().subscribe(*m_results);
    // Reads m_results at each call, so a later replacement is picked up.
    keeper.setBoardExtras(
        [this](BestTimesBoard &board) { board.computer = m_results->results(board.key); });
}

void PlayersKeeper::saveBeforeClose()
{
    if (m_results)
        m_results->save();
}

} // namespace velturine
