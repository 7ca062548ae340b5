// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_fit.h"

#include <QFont>
#include <QWidget>

namespace velturine
{

namespace
{

// Below these sizes a label is no longer read comfortably.
constexpr int kSmallestPixels = 9;
constexpr double kSmallestPoints = 6.5;

} // namespace

void shrinkFontToFit(QWidget &widget, const std::function<bool()> &fits)
{
    while (!fits()) {
        QFont font = widget.font();
        if (font.pixelSize() > 0) {
            if (font.pixelSize() <= kSmallestPixels)
                return;
            font.setPixelSize(font.pixelSize() - 1);
        } else {
            if (font.pointSizeF() <= kSmallestPoints)
                return;
            font.setPointSizeF(font.pointSizeF() - 0.5);
        }
        widget.setFont(font);
    }
}

} // namespace velturine
