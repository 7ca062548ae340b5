// SPDX-License-Identifier: GPL-3.0-or-later
#include "event_channel.h"

#include <algorithm>

namespace velturine
{

void EventChannel::subscribe(GameEvents &listener)
{
    if (std::ranges::find(m_listeners, &listener) == m_listeners.end())
        m_listeners.push_back(&listener);
}

void EventChannel::leave(GameEvents &listener)
{
    std::erase(m_listeners, &listener);
}

template <typename Event> void EventChannel::tell(const Event &event)
{
    // A listener may open a dialog, inside which listeners come and go: the
    // list is copied, and each is asked whether it is still there.
    const std::vector<GameEvents *> listeners = m_listeners;
    for (GameEvents *listener : listeners)
        if (std::ranges::find(m_listeners, listener) != m_listeners.end())
            event(*listener);
}

void EventChannel::shuffleStarted()
{
    tell([](GameEvents &l) { l.shuffleStarted(); });
}

void EventChannel::gameStarted()
{
    tell([](GameEvents &l) { l.gameStarted(); });
}

void EventChannel::tileTurned(int tile, bool faceUp)
{
    tell([=](GameEvents &l) { l.tileTurned(tile, faceUp); });
}

void EventChannel::turnJudged(int first, int second, bool pair)
{
    tell([=](GameEvents &l) { l.turnJudged(first, second, pair); });
}

void EventChannel::gameWon(const GameResult &result)
{
    tell([&](GameEvents &l) { l.gameWon(result); });
}

void EventChannel::gameGivenUp(int secondsPlayed)
{
    tell([=](GameEvents &l) { l.gameGivenUp(secondsPlayed); });
}

void EventChannel::pauseChanged(bool paused)
{
    tell([=](GameEvents &l) { l.pauseChanged(paused); });
}

void EventChannel::recordChanged(const TopRecord &record)
{
    // Copied: a listener may change the game's record while others hear it.
    const TopRecord told = record;
    tell([&](GameEvents &l) { l.recordChanged(told); });
}

void EventChannel::boardDealt()
{
    tell([](GameEvents &l) { l.boardDealt(); });
}

void EventChannel::windowClosing()
{
    tell([](GameEvents &l) { l.windowClosing(); });
}

void EventChannel::turnChanged(int player)
{
    tell([=](GameEvents &l) { l.turnChanged(player); });
}

void EventChannel::pairFound(int player, int first, int second)
{
    tell([=](GameEvents &l) { l.pairFound(player, first, second); });
}

} // namespace velturine
