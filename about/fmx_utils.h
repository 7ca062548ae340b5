// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

namespace velturine
{

/// Hands one address to the desktop; returns true when the desktop took it.
using ShellOpener = std::function<bool(const QString &address)>;

/// Longest text OpenWithShell hands on; longer ones are refused, never shortened.
inline constexpr int kShellTextLimit = 79;

/// Show command that shows and activates the handler's window where it last was.
inline constexpr int kShowNormal = 5;

/// Hands `file`, a web or "mailto:" address, to the desktop's default handler for
/// its scheme and returns at once; false when a text is too long or the desktop
/// refused it.
bool OpenWithShell(const QString &file, const QString &parameters, const QString &directory,
                   int showCommand);

/// Replaces the process-wide opener (tests record addresses with it); an empty
/// function puts the desktop opener back. Returns the opener it replaced.
ShellOpener setShellOpener(ShellOpener opener);

} // namespace velturine
