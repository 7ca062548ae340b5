// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

namespace tiletest
{

inline const QColor kHighlight(255, 255, 255);
inline const QColor kShadow(128, 128, 128);

/// The bevel as drawn on the 115x85 panel: ring r is highlight on its left
/// column (y from r to 83 - r) and top row (x from r to 113 - r), shadow on its
/// right column (y from r to 84 - r) and bottom row (x from r to 114 - r), so
/// the shadow wins at the top-right and bottom-left corners. An invalid colour
/// inside the rings.
inline QColor expectedFrame(int x, int y)
{
    for (int r = 0; r < 3; ++r) {
        if ((x == 114 - r && y >= r && y <= 84 - r) || (y == 84 - r && x >= r && x <= 114 - r))
            return kShadow;
        if ((x == r && y >= r && y <= 83 - r) || (y == r && x >= r && x <= 113 - r))
            return kHighlight;
    }
    return QColor();
}

} // namespace tiletest
