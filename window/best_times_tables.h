// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/best_times_data.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace velturine
{

/// Where the best times keeper shows its tables: the window's Best Times
/// dialog, or a test's script. The keeper itself opens no dialog.
class BestTimesTables
{
  public:
    /// Clears the board of the key given, and gives it as it is now; nothing
    /// when it could not be cleared.
    using Reset = std::function<std::optional<BestTimesBoard>(const QString &board)>;

    virtual ~BestTimesTables() = default;
    /// Shows the tables of `boards`, that of `current` first, with `notice`
    /// above them; `reset` clears a board, and without it none can be
    /// cleared. Returns once the player has closed them.
    virtual void showBestTimes(const QList<BestTimesBoard> &boards, int current,
                               const QString &notice, Reset reset) = 0;
};

} // namespace velturine
