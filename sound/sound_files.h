// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace velturine
{

/// The folder of the sound files installed with the game, found from where
/// its executable is.
QString shippedSounds();
/// The sound module installed with the game, found likewise.
QString soundModule();
/// Names the game's audio stream for the desktop's volume control: the
/// game's name and icon and the "game" role, which Qt 6.4 leaves out. Call it
/// before any thread starts and before the first sound; what the environment
/// already asks of the stream is kept and wins.
void nameSoundStream();

} // namespace velturine
