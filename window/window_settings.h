// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace velturine
{

/// What the main window asks of the store that keeps its placement and the top
/// record between runs. The window calls each step at a fixed point of its life;
/// an error thrown by a step is shown in the error box and the event goes on.
class WindowSettings
{
  public:
    virtual ~WindowSettings() = default;
    /// First show, before FormShow: read the file and apply it.
    virtual void restore() = 0;
    /// Close, before FormClose: write the file.
    virtual void save() = 0;
    /// Destruction of the window: write the file unless a save already did.
    virtual void saveOnDestroy() = 0;
};

} // namespace velturine
