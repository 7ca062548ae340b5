// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace velturine
{

/// Ends the program with `status` once everything of its own is closed and
/// saved, without the libraries' teardown at exit.
///
/// Qt Multimedia 6.4 keeps its PulseAudio connection in a global that is
/// destroyed at exit, and lets the connection go there without the lock of
/// the audio library's loop, whose thread is still running: now and then the
/// two meet and the audio library aborts the program as it ends. Nothing the
/// program needs happens in that teardown, so it is left out: what is
/// written to stdout and stderr is flushed, and a sanitizer build still
/// looks for leaks, as its own end would.
[[noreturn]] void endProcess(int status);

} // namespace velturine
