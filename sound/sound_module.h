// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound_output.h"

namespace velturine
{

/// What the sound module exports: a function that makes the output playing
/// the sound files in `folder` (UTF-8), or none when it cannot. The module
/// keeps Qt Multimedia and the sound server's client library out of the
/// executable, so that the dynamic linker never loads them on the way to the
/// first frame.
using MakeSoundOutput = SoundOutput *(*)(const char *folder);
inline constexpr char kMakeSoundOutput[] = "velturine_make_sound_output";

} // namespace velturine
