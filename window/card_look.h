// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "card_animation.h"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QSize>

#include <vector>

class QPainter;
class QPalette;
class QRectF;

namespace velturine
{

/// Whether the desktop is light or dark.
enum class ColorScheme { Light, Dark };

/// The colours of the modern look in one scheme. Each pair a player reads
/// (text on the table, the mark on the card back, the check on its badge, the
/// focus ring on the table) keeps a contrast of at least 4.5 : 1.
struct CardColors {
    QColor table;
    /// A card's place on the table while no card lies there.
    QColor slot;
    QColor text;
    QColor back;
    QColor backPattern;
    QColor mark;
    QColor face;
    QColor glow;
    QColor badge;
    QColor check;
};

/// How the modern look draws a card: the back made for the game (a lattice
/// with the game's smiling mark, drawn as vectors at the card's own size and
/// the screen's pixel ratio), a face, a found card set aside (dimmed with a
/// check mark), a found pair's glow or steady ring, and the focus ring.
class CardLook
{
  public:
    /// The look in `scheme`.
    explicit CardLook(ColorScheme scheme = ColorScheme::Light);

    /// The scheme a palette is in: dark when its window colour is.
    static ColorScheme schemeOf(const QPalette &palette);
    /// The contrast ratio of two colours as WCAG 2 defines it, 1 to 21.
    static double contrast(const QColor &a, const QColor &b);
    /// The colours of `scheme`.
    static CardColors colorsOf(ColorScheme scheme);

    ColorScheme scheme() const { return m_scheme; }
    const CardColors &colors() const { return m_colors; }

    /// Draws `frame` of a card whose place is `place`, with `face` for its face
    /// (a plain face while the picture is not there yet).
    void drawCard(QPainter &painter, const QRectF &place, const CardFrame &frame,
                  const QImage &face) const;
    /// Draws the found pair's steady ring, which marks it without moving.
    void drawRing(QPainter &painter, const QRectF &place) const;
    /// Draws the keyboard focus ring just inside `place`.
    void drawFocus(QPainter &painter, const QRectF &place) const;
    /// Draws the card back into `card` as vectors.
    void drawBack(QPainter &painter, const QRectF &card) const;

  private:
    const QPixmap &backPixmap(QSize size, qreal ratio) const;
    void drawFace(QPainter &painter, const QRectF &card, const QImage &face, double aside) const;
    void drawGlow(QPainter &painter, const QRectF &card, double strength) const;

    ColorScheme m_scheme;
    CardColors m_colors;
    // The back drawn once for each size and ratio the cards have now (a board
    // whose tiles differ by a pixel holds a few), the latest last.
    mutable std::vector<QPixmap> m_backs;
};

} // namespace velturine
