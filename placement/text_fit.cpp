// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_fit.h"

#include <QFont>
#include <QFontMetricsF>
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

/// Letter spacing added to each letter's advance, in pixels: none is the
/// font's own. (Spacing in per cent of the advances is kept in steps of
/// 1/64, 1.6 %, too coarse for a text a pixel too wide.)
constexpr double kPlainSpacing = 0.0;

/// A font's size in steps: pixels, or half points for a font sized in points.
class FontSteps
{
  public:
    explicit FontSteps(const QFont &font)
        : m_font(font), m_pixels(font.pixelSize() > 0),
          m_smallest(m_pixels ? kSmallestPixels
                              : static_cast<int>(std::ceil(kSmallestPoints / kPointStep))),
          m_original(m_pixels ? font.pixelSize()
                              : static_cast<int>(std::lround(font.pointSizeF() / kPointStep)))
    {
    }

    int smallest() const { return m_smallest; }
    int original() const { return m_original; }

    /// The widget's font at `steps`, `spacing` pixels added after each letter.
    void apply(QWidget &widget, int steps, double spacing = kPlainSpacing) const
    {
        QFont font = m_font;
        if (m_pixels)
            font.setPixelSize(steps);
        else
            font.setPointSizeF(steps * kPointStep);
        if (spacing != kPlainSpacing)
            font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
        widget.setFont(font);
    }

  private:
    QFont m_font;
    bool m_pixels;
    int m_smallest;
    int m_original;
};

/// A width laid out in fractions of a pixel is measured in whole pixels,
/// rounded up: the text aims this much below the whole pixel it must keep to,
/// for the fractions the font positions its letters in.
constexpr double kTighteningNudge = 1.0 / 16;

/// Tightens the letters of the text at `size` (laid out plain, `text` wide,
/// measured as `plain`) until it holds, by no more than `tightening` of its
/// width. Gives the letter spacing at which it holds, or the plain spacing
/// where it does not, the widget's font then plain at `size` again.
double tighten(QWidget &widget, const FontSteps &steps, int size, const TextRoom &plain,
               double text, const std::function<TextRoom()> &measure,
               const std::function<double()> &textWidth, double tightening)
{
    if (!(tightening > 0) || !(text > 0))
        return kPlainSpacing;
    const double narrowest = text * (1 - tightening);
    // A width in fractions of a pixel is rounded up to a whole one: the text
    // cannot come out more than a pixel narrower than the room it lacks.
    if (text - narrowest < plain.needed - plain.room - 1)
        return kPlainSpacing;
    // The spacing is added once after each letter: a pixel of it shows how
    // many letters there are.
    steps.apply(widget, size, -1.0);
    const double letters = text - textWidth();
    if (!(letters > 0)) {
        steps.apply(widget, size);
        return kPlainSpacing;
    }
    double width = text;
    double target = text;
    TextRoom fit = plain;
    bool atNarrowest = false;
    while (!fit.holds()) {
        // Each width aimed at is narrower than the last, so this ends.
        target = std::min(std::ceil(width) - (fit.needed - fit.room), target) - kTighteningNudge;
        // The narrowest allowed is tried too before the size is given up.
        if (target < narrowest) {
            if (atNarrowest)
                break;
            target = narrowest;
            atNarrowest = true;
        }
        const double spacing = (target - text) / letters;
        steps.apply(widget, size, spacing);
        fit = measure();
        if (fit.holds())
            return spacing;
        width = textWidth();
    }
    steps.apply(widget, size);
    (void)measure();
    return kPlainSpacing;
}

/// Whether a size's width can be foreseen from `text`, the text's width at
/// the original size: a text laid out in whole pixels only (a font whose
/// letters are fitted to the pixels, or letters as wide as the size) may not
/// grow in proportion.
bool foreseeable(double text)
{
    return text > 0 && text != std::floor(text);
}

/// How far a width foreseen by proportion may be off: the whole pixels the
/// widths are rounded to, and the steps of the fractions the font lays the
/// text out in, with room to spare.
constexpr double kForeseenSlack = 2.0;

/// The smallest size from `from` up to `below` (exclusive) at which the text
/// is too wide beyond doubt, foreseen from `text`, its width at the original
/// size: `below` where none is. Letters tightened by up to `tightening` of
/// the text's width count as holding. Where the widths are not foreseeable,
/// nothing is.
int surelyTooWide(const FontSteps &steps, const TextRoom &fit, double text, double tightening,
                  int from, int below)
{
    if (!foreseeable(text))
        return below;
    int fails = below;
    for (int size = below - 1; size >= from; --size) {
        const double shrunk = text * (steps.original() - size) / steps.original();
        const double tightened = std::max(tightening, 0.0) * (text - shrunk);
        if (fit.needed - shrunk - tightened - kForeseenSlack <= fit.room)
            break;
        fails = size;
    }
    return fails;
}

} // namespace

void shrinkFontToFit(QWidget &widget, const std::function<TextRoom()> &measure,
                     const std::function<double()> &textWidth, double tightening)
{
    TextRoom fit = measure();
    if (fit.holds())
        return;
    const FontSteps steps(widget.font());
    // A text only a little too wide keeps its size, its letters closer.
    const double text = textWidth ? textWidth() : 0.0;
    if (tighten(widget, steps, steps.original(), fit, text, measure, textWidth, tightening) !=
        kPlainSpacing)
        return;
    if (steps.original() <= steps.smallest())
        return;
    // The answer lies above `holds` (known to hold, or below the smallest
    // size) and below `fails` (known not to). Each size tried is estimated
    // from the widths seen so far: a text's width grows nearly in proportion
    // to the size, its margins not at all, so from the original size alone
    // the estimate is on the large side, and from two sizes it is close.
    int holds = steps.smallest() - 1;
    double holdsSpacing = kPlainSpacing;
    int fails = steps.original();
    fails = surelyTooWide(steps, fit, text, textWidth ? tightening : 0.0, holds + 1, fails);
    int lastSize = steps.original();
    double lastSpacing = kPlainSpacing;
    int lastNeeded = fit.needed;
    int otherSize = 0;
    int otherNeeded = 0;
    while (fails - holds > 1) {
        // Letters that may be tightened widen the room the estimate aims at
        // by the share they may take off the text.
        const double tight = tightening > 0 ? tightening * text * lastSize / steps.original() : 0;
        const double room = fit.room + tight;
        double estimate = lastNeeded > 0 ? lastSize * room / lastNeeded : steps.smallest();
        if (otherSize != 0 && otherNeeded != lastNeeded) {
            const double perStep =
                static_cast<double>(lastNeeded - otherNeeded) / (lastSize - otherSize);
            if (perStep > 0)
                estimate = lastSize + (room - lastNeeded) / perStep;
        }
        const int size = static_cast<int>(
            std::clamp(std::floor(estimate), double(holds + 1), double(fails - 1)));
        steps.apply(widget, size);
        const TextRoom tried = measure();
        double spacing = kPlainSpacing;
        // The text's width at this size is laid out only where tightening
        // may be enough, as foreseen from its width at the original size.
        const bool mayTighten =
            !foreseeable(text) || (text * size / steps.original() + kForeseenSlack) * tightening >=
                                      tried.needed - tried.room - 1;
        if (!tried.holds() && tightening > 0 && textWidth && mayTighten)
            spacing =
                tighten(widget, steps, size, tried, textWidth(), measure, textWidth, tightening);
        if (tried.holds() || spacing != kPlainSpacing) {
            holds = size;
            holdsSpacing = spacing;
        } else {
            fails = size;
        }
        otherSize = lastSize;
        otherNeeded = lastNeeded;
        lastSize = size;
        lastSpacing = spacing;
        lastNeeded = tried.needed;
    }
    // The last size tried may be the one above the answer. Measured again at
    // the size kept, since measuring may lay the text out too.
    if (holds < steps.smallest()) {
        holds = steps.smallest();
        holdsSpacing = kPlainSpacing;
    }
    if (lastSize != holds || lastSpacing != holdsSpacing) {
        steps.apply(widget, holds, holdsSpacing);
        (void)measure();
    }
}

} // namespace velturine
