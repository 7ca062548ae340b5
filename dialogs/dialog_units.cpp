// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialog_units.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>

#include <cmath>

namespace velturine
{

DialogUnits::DialogUnits(const QFont &font)
{
    const QFontMetrics metrics(font);
    // The mean advance of the 52 Latin letters, rounded: the usual definition of
    // a dialog font's average width. The font's own averageCharWidth() comes from
    // a table that some fonts fill with the average over every glyph they hold.
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    m_charWidth = (metrics.horizontalAdvance(letters) + 26) / 52;
    m_charHeight = metrics.height();
}

int DialogUnits::across(double widths) const
{
    return static_cast<int>(std::lround(widths * m_charWidth));
}

int DialogUnits::down(double heights) const
{
    return static_cast<int>(std::lround(heights * m_charHeight));
}

} // namespace velturine
