// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

namespace velturine
{

/// A finishing time as the game's clock shows it: "07 seconds" under a minute,
/// "01:05" from then on.
QString finishTimeText(int seconds);

/// A total of time played: as the clock under an hour, "1:02:03" from then on.
QString playedTimeText(qint64 seconds);

} // namespace velturine
