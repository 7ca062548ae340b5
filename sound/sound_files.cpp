// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound_files.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>

namespace velturine
{

namespace
{

QString fromExecutable(const char *relative)
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                           QLatin1String(relative));
}

} // namespace

QString shippedSounds()
{
    return fromExecutable(VELTURINE_SOUNDS_FROM_EXECUTABLE);
}

QString soundModule()
{
    return fromExecutable(VELTURINE_SOUND_MODULE_FROM_EXECUTABLE "/velturine-sound.so");
}

void nameSoundStream()
{
    // PulseAudio's client library reads this when the first stream opens, also
    // under PipeWire; the icon is the desktop entry's. A later key wins, so the
    // environment's own wishes come after.
    QByteArray properties = "application.name='Velturine' "
                            "application.icon_name='io.github.velturine.velturine' "
                            "media.role='game'";
    const QByteArray given = qgetenv("PULSE_PROP_OVERRIDE");
    if (given.startsWith(properties))
        return;
    if (!given.isEmpty())
        properties += ' ' + given;
    qputenv("PULSE_PROP_OVERRIDE", properties);
}

} // namespace velturine
