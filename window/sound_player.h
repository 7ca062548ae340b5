// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/game_events.h"
#include "sound/sound.h"

#include <functional>

namespace velturine
{

class SoundOutput;

/// Plays the game's sounds as its events happen: a tile turning, a pair, a
/// turn that is not one as its tiles turn back, a won game (a better one for
/// a time that enters the best times or sets the record) and the deal of a
/// shuffle. Nothing is heard while the sound is off, while the game is paused
/// or while the player cannot hear it (the window minimised or in the
/// background), and what is playing stops then.
class SoundPlayer : public GameEvents
{
  public:
    /// Whether a won game's time enters the best times of its board.
    using BestFinish = std::function<bool(const GameResult &)>;

    /// The volume until the player chooses one.
    static constexpr double kDefaultVolume = 0.5;

    /// Where the sounds go from now on; with none nothing is heard.
    void setOutput(SoundOutput *output) { m_output = output; }
    /// The player's switch: off stops what plays, and nothing more is heard.
    void setOn(bool on);
    bool on() const { return m_on; }
    /// The volume of the sounds played from now on, 0 to 1.
    void setVolume(double volume);
    double volume() const { return m_volume; }
    /// Whether the player can hear the game: its window is neither minimised
    /// nor in the background. Not heard stops what plays.
    void setHeard(bool heard);
    bool heard() const { return m_heard; }
    /// How a won game is found to enter the best times; without it only a
    /// new top record is a better win.
    void setBestFinish(BestFinish bestFinish) { m_bestFinish = std::move(bestFinish); }
    /// How a player (from 0) is known to be the computer, whose tiles turn
    /// with a sound of their own; without it every player is a person.
    void setComputerPlayer(std::function<bool(int)> isComputer)
    {
        m_isComputer = std::move(isComputer);
    }

    /// Plays the turning sound, as a sample of the volume.
    void playSample() { play(Sound::Turn); }

    void shuffleStarted() override;
    void tileTurned(int tile, bool faceUp) override;
    void turnJudged(int first, int second, bool pair) override;
    void gameWon(const GameResult &result) override;
    void pauseChanged(bool paused) override;
    void turnChanged(int player) override;

  private:
    bool audible() const;
    void play(Sound sound);
    void stop();

    SoundOutput *m_output = nullptr;
    bool m_on = true;
    double m_volume = kDefaultVolume;
    bool m_heard = true;
    bool m_paused = false;
    bool m_computerTurning = false;
    BestFinish m_bestFinish;
    std::function<bool(int)> m_isComputer;
};

} // namespace velturine
