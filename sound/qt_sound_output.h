// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound_output.h"

#include <QString>

#include <array>
#include <memory>

class QSoundEffect;

namespace velturine
{

/// The sounds played with Qt Multimedia's QSoundEffect, one effect per sound,
/// each loaded from its file when made. Built into the sound module only.
/// Without a sound server, or for a file that is missing or cannot be read,
/// Qt plays nothing and the calls return at once.
class QtSoundOutput final : public SoundOutput
{
  public:
    /// The sounds of the files in `folder`.
    explicit QtSoundOutput(const QString &folder);
    ~QtSoundOutput() override;

    void play(Sound sound, double volume) override;
    void stop() override;

  private:
    std::array<std::unique_ptr<QSoundEffect>, kSoundFiles.size()> m_effects;
};

} // namespace velturine
