// SPDX-License-Identifier: GPL-3.0-or-later
#include "turn_order.h"

#include "common/texts.h"
#include "game.h"

#include <algorithm>
#include <utility>

namespace velturine
{

TurnOrder::TurnOrder(Game &game) : m_game(game)
{
    // The default choice is one person, so names and counts are filled before the first event can
    // arrive.
    setPlayers({});
    m_game.events().subscribe(*this);
}

TurnOrder::~TurnOrder()
{
    // The game must outlive this object, as its channel is used here.
    m_game.events().leave(*this);
}

void TurnOrder::setPlayers(PlayerChoice choice, std::vector<std::string> names)
{
    // Set first: count(), solo() and isComputer() below all read it.
    m_choice = choice;
    // The top record and its dialogs belong to the game of one player.
    m_game.setRecordKept(choice.solo());
    m_game.setClicksTaken(true);
    setNames(std::move(names));
    m_pairs.assign(static_cast<std::size_t>(count()), 0);
    m_current = 0;
    m_nextBeginner = 0;
    // A game under way is no longer counted; turns count again from the next boardDealt.
    m_playing = false;
    m_result = {};
}

void TurnOrder::setNames(std::vector<std::string> names)
{
    m_names = std::move(names);
    // Pads a short list with empty names, which are filled in below, and cuts a long one.
    m_names.resize(static_cast<std::size_t>(count()));
    for (int p = 0; p < count(); ++p) {
        std::string &name = m_names[static_cast<std::size_t>(p)];
        if (!name.empty())
            continue;
        if (isComputer(p))
            //: The computer opponent's name.
            name = translate("TurnOrder", "Computer");
        else
            //: A player's name until the people give their own; %1 is 1 to 4.
            name = fillIn(translate("TurnOrder", "Player %1"), {std::to_string(p + 1)});
    }
}

const std::string &TurnOrder::name(int player) const
{
    return m_names.at(static_cast<std::size_t>(player));
}

bool TurnOrder::isComputer(int player) const
{
    // People take the indexes from 0, so with one person the computer is player 1.
    return m_choice.computer && player == m_choice.people;
}

int TurnOrder::pairs(int player) const
{
    return m_pairs.at(static_cast<std::size_t>(player));
}

void TurnOrder::shuffleStarted()
{
    m_playing = false;
}

void TurnOrder::boardDealt()
{
    // With one player `m_playing` stays false, which also makes turnJudged and gameWon return at
    // once.
    if (solo())
        return;
    m_pairs.assign(static_cast<std::size_t>(count()), 0);
    m_result = {};
    m_current = m_nextBeginner;
    // Moves on at the deal, so a game given up still uses up its beginner. Three players begin in
    // the order 0, 1, 2, 0.
    m_nextBeginner = (m_nextBeginner + 1) % count();
    m_playing = true;
    // Told last, so that a listener asking back finds the new game's state.
    m_game.events().turnChanged(m_current);
}

void TurnOrder::turnJudged(int first, int second, bool pair)
{
    if (!m_playing)
        return;
    if (pair) {
        ++m_pairs[static_cast<std::size_t>(m_current)];
        m_game.events().pairFound(m_current, first, second);
        return;
    }
    m_current = (m_current + 1) % count();
    m_game.events().turnChanged(m_current);
}

// The last pair must have been counted by turnJudged before this, because clearing `m_playing`
// makes it ignore later turns.
void TurnOrder::gameWon(const GameResult &)
{
    if (!m_playing)
        return;
    m_playing = false;
    const int most = *std::ranges::max_element(m_pairs);
    m_result.pairs = m_pairs;
    m_result.winners.clear();
    // Pairs of 3 and 3 make both players winners, a draw; 4 and 2 only player 0.
    for (int p = 0; p < count(); ++p)
        if (pairs(p) == most)
            m_result.winners.push_back(p);
}

void TurnOrder::gameGivenUp(int)
{
    // The result stays empty, as boardDealt left it, while the pairs found remain readable until
    // the next deal.
    m_playing = false;
}

void TurnOrder::windowClosing()
{
    m_playing = false;
}

} // namespace velturine
