// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace velturine
{

class SessionEnd;

/// Creates the main window, shows it and runs the event loop until it closes;
/// returns the exit code, 0. When the window cannot be created (the picture set
/// at `pictureFolder` is unreadable) it shows the error box instead, never shows
/// the window, and returns 1. Needs a QApplication. With `sessionEnd`, the end
/// of the session closes this window, and a session manager's commit-data
/// request saves its settings.
int runMainWindow(const QString &pictureFolder, SessionEnd *sessionEnd = nullptr);

} // namespace velturine
