// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound_player.h"

#include "sound/sound_output.h"

#include <algorithm>
#include <cmath>

namespace velturine
{

void SoundPlayer::setOn(bool on)
{
    if (!on)
        stop();
    m_on = on;
}

void SoundPlayer::setVolume(double volume)
{
    m_volume = std::isfinite(volume) ? std::clamp(volume, 0.0, 1.0) : kDefaultVolume;
}

void SoundPlayer::setHeard(bool heard)
{
    if (!heard)
        stop();
    m_heard = heard;
}

bool SoundPlayer::audible() const
{
    return m_output && m_on && m_heard && !m_paused;
}

void SoundPlayer::play(Sound sound)
{
    if (audible())
        m_output->play(sound, m_volume);
}

void SoundPlayer::stop()
{
    if (m_output)
        m_output->stop();
}

void SoundPlayer::shuffleStarted()
{
    // A new game begins with a person, or its first turn says otherwise.
    m_computerTurning = false;
    play(Sound::Deal);
}

void SoundPlayer::turnChanged(int player)
{
    m_computerTurning = m_isComputer && m_isComputer(player);
}

void SoundPlayer::tileTurned(int /*tile*/, bool /*faceUp*/)
{
    play(m_computerTurning ? Sound::ComputerTurn : Sound::Turn);
}

void SoundPlayer::turnJudged(int /*first*/, int /*second*/, bool pair)
{
    play(pair ? Sound::Pair : Sound::Miss);
}

void SoundPlayer::gameWon(const GameResult &result)
{
    // The best times are asked only when the answer is heard.
    if (!audible())
        return;
    const bool better = result.newRecord || (m_bestFinish && m_bestFinish(result));
    play(better ? Sound::BestWin : Sound::Win);
}

void SoundPlayer::pauseChanged(bool paused)
{
    if (paused)
        stop();
    m_paused = paused;
}

} // namespace velturine
