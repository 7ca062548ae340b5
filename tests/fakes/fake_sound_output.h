// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound/sound_output.h"

#include <string>
#include <vector>

namespace velturine::fakes
{

/// A sound output that notes what it is told, one line a call: the sound's
/// name and its volume in per cent ("pair 50"), or "stop".
class FakeSoundOutput : public SoundOutput
{
  public:
    void play(Sound sound, double volume) override;
    void stop() override { calls.push_back("stop"); }

    /// The calls so far, oldest first.
    std::vector<std::string> calls;
};

} // namespace velturine::fakes
