// SPDX-License-Identifier: GPL-3.0-or-later
#include "fake_sound_output.h"

#include <cmath>

namespace velturine::fakes
{

namespace
{

// Writes each played sound to the call list as a name and a whole percentage, so that tests can
// compare plain text.
const char *nameOf(Sound sound)
{
    switch (sound) {
    case Sound::Turn:
        return "turn";
    case Sound::ComputerTurn:
        return "computer turn";
    case Sound::Pair:
        return "pair";
    case Sound::Miss:
        return "miss";
    case Sound::Win:
        return "win";
    case Sound::BestWin:
        return "best win";
    case Sound::Deal:
        return "deal";
    }
    return "?";
}

} // namespace

void FakeSoundOutput::play(Sound sound, double volume)
{
    // Rounds rather than truncates: 0.29 * 100 falls just below 29 in floating point and must
    // still read 29.
    calls.push_back(std::string(nameOf(sound)) + " " + std::to_string(std::lround(volume * 100)));
}

} // namespace velturine::fakes
