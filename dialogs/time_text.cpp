// SPDX-License-Identifier: GPL-3.0-or-later
#include "time_text.h"

#include "common/clock_text.h"

namespace velturine
{

namespace
{

// Turns whole seconds into display text, leaving times under an hour to the shared clock and
// composing longer ones here.
QString twoDigits(qint64 value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

QString finishTimeText(int seconds)
{
    return QString::fromStdString(clockText(seconds));
}

QString playedTimeText(qint64 seconds)
{
    if (seconds < 3600)
        return finishTimeText(static_cast<int>(seconds));
    // For 7265 seconds: 2 hours, 121 % 60 = 1 minute, 5 seconds, giving "2:01:05".
    return QString::number(seconds / 3600) + QLatin1Char(':') + twoDigits(seconds / 60 % 60) +
           QLatin1Char(':') + twoDigits(seconds % 60);
}

} // namespace velturine
