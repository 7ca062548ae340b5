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

/// How far a width foreseen by proportion may be off: the whole pixels the
/// widths are rounded to, and the steps of the fractions the font lays the
/// text out in, with room to spare.
constexpr double kForeseenSlack = 2.0;

/// The smallest size from `from` up to `below` (exclusive) at which the text
/// is too wide beyond doubt, foreseen from `text`, its width at the original
/// size: `below` where none is. A text laid out in whole pixels only (a font
/// whose letters are fitted to the pixels, or letters as wide as the size)
/// may not grow in proportion, and foresees nothing.
int surelyTooWide(const FontSteps &steps, const TextRoom &fit, double text, int from, int below)
{
    if (!(text > 0) || text == std::floor(text))
        return below;
    int fails = below;
    for (int size = below - 1; size >= from; --size) {
        const double shrunk = text * (steps.original() - size) / steps.original();
        if (fit.needed - shrunk - kForeseenSlack <= fit.room)
            break;
        fails = size;
    }
    return fails;
}

} // namespace

void shrinkFontToFit(QWidget &widget, const std::function<TextRoom()> &measure,
                     const std::function<double()> &textWidth)
{
    TextRoom fit = measure();
    if (fit.holds())
        return;
    const FontSteps steps(widget.font());
    if (steps.original() <= steps.smallest())
        return;
    // The answer lies above `holds` (known to hold, or below the smallest
    // size) and below `fails` (known not to). Each size tried is estimated
    // from the widths seen so far: a text's width grows nearly in proportion
    // to the size, its margins not at all, so from the original size alone
    // the estimate is on the large side, and from two sizes it is close.
    int holds = steps.smallest() - 1;
    int fails = steps.original();
    fails = surelyTooWide(steps, fit, textWidth ? textWidth() : 0.0, holds + 1, fails);
    int lastSize = steps.original();
    int lastNeeded = fit.needed;
    int otherSize = 0;
    int otherNeeded = 0;
    while (fails - holds > 1) {
        double estimate = lastNeeded > 0 ? lastSize * static_cast<double>(fit.room) / lastNeeded
                                         : steps.smallest();
        if (otherSize != 0 && otherNeeded != lastNeeded) {
            const double perStep =
                static_cast<double>(lastNeeded - otherNeeded) / (lastSize - otherSize);
            if (perStep > 0)
                estimate = lastSize + (fit.room - lastNeeded) / perStep;
        }
        const int size = static_cast<int>(
            std::clamp(std::floor(estimate), double(holds + 1), double(fails - 1)));
        steps.apply(widget, size);
        const TextRoom tried = measure();
        (tried.holds() ? holds : fails) = size;
        otherSize = lastSize;
        otherNeeded = lastNeeded;
        lastSize = size;
        lastNeeded = tried.needed;
    }
    // The last size tried may be the one above the answer. Measured again at
    // the size kept, since measuring may lay the text out too.
    const int answer = std::max(holds, steps.smallest());
    if (lastSize != answer) {
        steps.apply(widget, answer);
        (void)measure();
    }
}

} // namespace velturine
