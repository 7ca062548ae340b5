// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_fit.h"

#include <QFont>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace velturine
{

namespace
{

// Below these sizes a label is no longer read comfortably.
constexpr int kSmallestPixels = 9;
constexpr double kSmallestPoints = 6.5;
constexpr double kPointStep = 0.5;

/// A font's size in steps: pixels, or half points for a font sized in points.
class FontSteps
{
  public:
    explicit FontSteps(const QFont &font)
        : m_pixels(font.pixelSize() > 0),
          m_smallest(m_pixels ? kSmallestPixels
                              : static_cast<int>(std::ceil(kSmallestPoints / kPointStep))),
          m_original(m_pixels ? font.pixelSize()
                              : static_cast<int>(std::lround(font.pointSizeF() / kPointStep)))
    {
    }

    int smallest() const { return m_smallest; }
    int original() const { return m_original; }

    void apply(QWidget &widget, int steps) const
    {
        QFont font = widget.font();
        if (m_pixels)
            font.setPixelSize(steps);
        else
            font.setPointSizeF(steps * kPointStep);
        widget.setFont(font);
    }

  private:
    bool m_pixels;
    int m_smallest;
    int m_original;
};

} // namespace

void shrinkFontToFit(QWidget &widget, const std::function<TextRoom()> &measure)
{
    TextRoom fit = measure();
    if (fit.holds())
        return;
    const FontSteps steps(widget.font());
    if (steps.original() <= steps.smallest())
        return;
    // Widths grow nearly in proportion to the size; margins do not, so the
    // guess errs on the large side and is walked down from.
    const double share = fit.needed > 0 ? static_cast<double>(fit.room) / fit.needed : 0.0;
    int size = std::clamp(static_cast<int>(std::floor(steps.original() * share)), steps.smallest(),
                          steps.original() - 1);
    steps.apply(widget, size);
    fit = measure();
    if (fit.holds()) {
        // The guess held: a size between it and the original may hold too.
        while (size + 1 < steps.original()) {
            steps.apply(widget, size + 1);
            if (!measure().holds()) {
                steps.apply(widget, size);
                return;
            }
            ++size;
        }
        return;
    }
    while (!fit.holds() && size > steps.smallest()) {
        steps.apply(widget, --size);
        fit = measure();
    }
}

} // namespace velturine
