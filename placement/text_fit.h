// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QWidget;

namespace velturine
{

/// Fits a text into a place of a given size: where `fits()` is false the
/// widget's font shrinks, step by step, until it holds or the font is as
/// small as text may be read. A widget whose text fits keeps its font.
/// Controls laid out at given places use it when a translation is longer
/// than the English text the place was made for.
void shrinkFontToFit(QWidget &widget, const std::function<bool()> &fits);

} // namespace velturine
