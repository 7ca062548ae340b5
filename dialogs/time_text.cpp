// SPDX-License-Identifier: GPL-3.0-or-later
#include "time_text.h"

namespace velturine
{

namespace
{

QString twoDigits(qint64 value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

QString finishTimeText(int seconds)
{
    // The same text as the clock in the main window, without depending on the game.
    if (seconds < 60)
        return twoDigits(seconds) + QStringLiteral(" seconds");
    return twoDigits(seconds / 60) + QLatin1Char(':') + twoDigits(seconds % 60);
}

QString playedTimeText(qint64 seconds)
{
    if (seconds < 3600)
        return finishTimeText(static_cast<int>(seconds));
    return QString::number(seconds / 3600) + QLatin1Char(':') + twoDigits(seconds / 60 % 60) +
           QLatin1Char(':') + twoDigits(seconds % 60);
}

} // namespace velturine
