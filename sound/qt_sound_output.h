// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound_output.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <array>
#include <memory>

class QSoundEffect;

namespace velturine
{

/// The sounds played with Qt Multimedia's QSoundEffect. Built into the sound
/// module only. Without a sound server, or for a file that is missing or
/// cannot be read, Qt plays nothing and the calls return at once.
///
/// Each sound played is an effect of its own, let go once it has played:
/// Qt 6.4 plays an effect started again while it plays, or just after, late
/// or not at all (the stream it closes takes the new one down with it). One
/// effect per sound that never plays keeps its file loaded meanwhile.
class QtSoundOutput final : public SoundOutput
{
  public:
    /// The sounds of the files in `folder`.
    explicit QtSoundOutput(const QString &folder);
    ~QtSoundOutput() override;

    void play(Sound sound, double volume) override;
    void stop() override;

  private:
    std::array<QUrl, kSoundFiles.size()> m_files;
    std::array<std::unique_ptr<QSoundEffect>, kSoundFiles.size()> m_loaded;
    // The parent of the effects playing.
    QObject m_playing;
};

} // namespace velturine
