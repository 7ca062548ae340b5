// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound.h"

namespace velturine
{

/// Where the game's sounds are heard. Neither call may block or fail: a
/// sound that cannot be played (no sound server, a file missing) is simply
/// not heard.
class SoundOutput
{
  public:
    virtual ~SoundOutput() = default;
    /// Plays `sound` from its start at `volume` (0 silent to 1 as the file
    /// has it); the same sound still playing starts again.
    virtual void play(Sound sound, double volume) = 0;
    /// Stops every sound playing.
    virtual void stop() = 0;
};

} // namespace velturine
