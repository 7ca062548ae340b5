// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound_output.h"

#include <QString>

namespace velturine
{

/// The sounds played on a thread of their own, by the output of the sound
/// module that the thread loads. Loading Qt Multimedia, opening the files and
/// speaking to the sound server never hold up the window's thread, and
/// neither does a server that is slow, goes away or was never there: play()
/// and stop() only hand the call over. Without the module, or when it makes
/// no output, nothing is heard.
class SoundThread final : public SoundOutput
{
  public:
    /// Starts the thread, which loads `module` and opens the sounds in `folder`.
    SoundThread(const QString &module, const QString &folder);
    /// Ends the thread. One held up inside the audio library for more than a
    /// moment is left to end with the program.
    ~SoundThread() override;
    SoundThread(const SoundThread &) = delete;
    SoundThread &operator=(const SoundThread &) = delete;

    void play(Sound sound, double volume) override;
    void stop() override;

    /// Waits for the thread to have loaded the module, or to have failed;
    /// whether it made an output.
    bool waitForOutput();

  private:
    struct Worker;
    // Deleted once its thread has ended; left alone when it does not end.
    Worker *m_worker;
};

} // namespace velturine
