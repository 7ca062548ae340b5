// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QWidget;

namespace velturine
{

/// How wide a text is at the widget's present font, and how wide its place.
struct TextRoom {
    int needed = 0;
    int room = 0;
    bool holds() const { return needed <= room; }
};

/// Fits a text into a place of a given size: where the text is wider than its
/// room, the widget's font shrinks to the largest size at which it holds, or
/// to the smallest size text may be read at. A widget whose text fits keeps
/// its font. Controls laid out at given places use it when a translation is
/// longer than the English text the place was made for.
///
/// `measure` is called after each change of size, the last time at the size
/// kept, so it may also lay out what goes with the text.
///
/// Every size tried costs a font of that size to be loaded, which is felt at
/// start-up, so the sizes tried are estimated from the widths seen: a few are
/// tried, not every size on the way.
///
/// `textWidth`, where given, is the width of the text alone as the font lays
/// it out, in fractions of a pixel; it is asked once, at the original size,
/// when the text does not fit there. A font laid out in fractions of a pixel
/// draws a text in proportion to its size, so the sizes too wide beyond doubt
/// by that proportion are not tried.
///
/// `tightening`, with `textWidth`, is the largest share of the text's width
/// that narrower letter spacing may take off at a size (0.015: 1.5 %). A text
/// only a little too wide then keeps its size, its letters drawn that much
/// closer, and only where that is not enough does a smaller size follow, each
/// size tightened before the next one is tried. Tightening costs no font of
/// its own: it is the font already loaded, laid out narrower. `textWidth` is
/// then asked at each size tried, as the widget's font lays the text out.
void shrinkFontToFit(QWidget &widget, const std::function<TextRoom()> &measure,
                     const std::function<double()> &textWidth = {}, double tightening = 0);

} // namespace velturine
