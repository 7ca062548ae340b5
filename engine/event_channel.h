// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game_events.h"

#include <vector>

namespace velturine
{

/// Tells every subscribed listener of each event, in the order they
/// subscribed. A listener may subscribe or leave while an event is told, also
/// from inside a dialog it opened: one that left hears nothing more, one that
/// came hears the next event.
class EventChannel : public GameEvents
{
  public:
    /// `listener` hears every event from now on, until it leaves; it must
    /// leave before it is destroyed. Subscribing twice changes nothing.
    void subscribe(GameEvents &listener);
    void leave(GameEvents &listener);

    void shuffleStarted() override;
    void gameStarted() override;
    void tileTurned(int tile, bool faceUp) override;
    void turnJudged(int first, int second, bool pair) override;
    void gameWon(const GameResult &result) override;
    void gameGivenUp(int secondsPlayed) override;
    void pauseChanged(bool paused) override;
    void recordChanged(const TopRecord &record) override;
    void boardDealt() override;
    void windowClosing() override;
    void turnChanged(int player) override;
    void pairFound(int player, int first, int second) override;

  private:
    template <typename Event> void tell(const Event &event);

    std::vector<GameEvents *> m_listeners;
};

} // namespace velturine
