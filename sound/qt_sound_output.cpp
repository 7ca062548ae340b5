// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_sound_output.h"

#include "sound_module.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>

#include <cstddef>

namespace velturine
{

namespace
{

// More at once than a game ever plays: beyond it a sound is left out, so that
// effects Qt never reports ended cannot pile up.
constexpr qsizetype kMostPlaying = 16;

} // namespace

QtSoundOutput::QtSoundOutput(const QString &folder)
{
    // Without a device (no sound server) nothing is loaded: Qt would only
    // warn of it for every effect.
    const bool device = !QMediaDevices::defaultAudioOutput().isNull();
    for (std::size_t i = 0; i < kSoundFiles.size(); ++i) {
        m_files[i] =
            QUrl::fromLocalFile(folder + QLatin1Char('/') + QLatin1String(kSoundFiles[i].file));
        if (!device)
            continue;
        m_loaded[i] = std::make_unique<QSoundEffect>();
        m_loaded[i]->setSource(m_files[i]);
    }
}

QtSoundOutput::~QtSoundOutput() = default;

void QtSoundOutput::play(Sound sound, double volume)
{
    const auto i = static_cast<std::size_t>(sound);
    // A server gone since leaves no device either.
    if (!m_loaded[i] || m_loaded[i]->status() == QSoundEffect::Error ||
        QMediaDevices::defaultAudioOutput().isNull())
        return;
    if (m_playing.children().size() >= kMostPlaying)
        return;
    auto *effect = new QSoundEffect(&m_playing);
    QObject::connect(effect, &QSoundEffect::playingChanged, effect, [effect] {
        if (!effect->isPlaying())
            effect->deleteLater();
    });
    QObject::connect(effect, &QSoundEffect::statusChanged, effect, [effect] {
        if (effect->status() == QSoundEffect::Error)
            effect->deleteLater();
    });
    effect->setSource(m_files[i]);
    effect->setVolume(static_cast<float>(volume));
    effect->play();
}

void QtSoundOutput::stop()
{
    for (QSoundEffect *effect : m_playing.findChildren<QSoundEffect *>(Qt::FindDirectChildrenOnly))
        effect->stop();
}

} // namespace velturine

extern "C" Q_DECL_EXPORT velturine::SoundOutput *velturine_make_sound_output(const char *folder)
{
    return new velturine::QtSoundOutput(QString::fromUtf8(folder));
}
