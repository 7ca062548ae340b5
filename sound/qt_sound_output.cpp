// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_sound_output.h"

#include "sound_module.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <cstddef>

namespace velturine
{

QtSoundOutput::QtSoundOutput(const QString &folder)
{
    for (std::size_t i = 0; i < kSoundFiles.size(); ++i) {
        m_effects[i] = std::make_unique<QSoundEffect>();
        m_effects[i]->setSource(
            QUrl::fromLocalFile(folder + QLatin1Char('/') + QLatin1String(kSoundFiles[i].file)));
    }
}

QtSoundOutput::~QtSoundOutput() = default;

void QtSoundOutput::play(Sound sound, double volume)
{
    // Without a device (no sound server) Qt would only warn at every sound.
    if (QMediaDevices::defaultAudioOutput().isNull())
        return;
    QSoundEffect &effect = *m_effects[static_cast<std::size_t>(sound)];
    effect.setVolume(static_cast<float>(volume));
    effect.play();
}

void QtSoundOutput::stop()
{
    for (const std::unique_ptr<QSoundEffect> &effect : m_effects)
        effect->stop();
}

} // namespace velturine

extern "C" Q_DECL_EXPORT velturine::SoundOutput *velturine_make_sound_output(const char *folder)
{
    return new velturine::QtSoundOutput(QString::fromUtf8(folder));
}
