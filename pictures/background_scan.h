// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "picture_catalog.h"

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace velturine
{

/// Lists and counts the player's picture sets on a thread of its own, so that
/// no folder listing or header read ever runs on the window's thread. A folder
/// whose listing has not changed since it was last counted is not counted
/// again, so each new scan costs little more than looking at the folders. The
/// thread is never waited for: a scan still running when the program ends is
/// abandoned.
class BackgroundScan
{
  public:
    /// Told on the scanning thread: first every set of the catalogue, those
    /// not counted yet with a pictureCount of -1 (`done` false); then again
    /// each time a set's count is known, the last time with `done`.
    using Handler = std::function<void(const std::vector<PictureCatalog::Entry> &sets, bool done)>;

    BackgroundScan();
    /// Cancels the scan running; its handler is told nothing more.
    ~BackgroundScan();
    BackgroundScan(const BackgroundScan &) = delete;
    BackgroundScan &operator=(const BackgroundScan &) = delete;

    /// Scans the player's sets of `catalog` (all of them, or only the folder
    /// `onlyFolder` when it is given) in place of any scan running.
    void start(const PictureCatalog &catalog, Handler handler, const QString &onlyFolder = {});

    /// Waits at most `limit` for the scanning thread to finish what it is
    /// doing; whether it is idle.
    static bool settles(std::chrono::milliseconds limit);

  private:
    class State;
    std::shared_ptr<State> m_state;
};

} // namespace velturine
