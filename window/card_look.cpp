// SPDX-License-Identifier: GPL-3.0-or-later
#include "card_look.h"

#include <QPainter>
#include <QPainterPath>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace velturine
{

namespace
{

// Corner radius as a share of the shorter side: a 100 by 150 card gets 8.
double radiusOf(const QRectF &card)
{
    return std::min(card.width(), card.height()) * 0.08;
}

// The card's rounded outline.
QPainterPath outlineOf(const QRectF &card)
{
    QPainterPath outline;
    const double radius = radiusOf(card);
    outline.addRoundedRect(card, radius, radius);
    return outline;
}

// Turns an sRGB channel of 0 to 255 into linear light of 0 to 1; the curve has a straight piece
// near black.
double channel(double c)
{
    c /= 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Relative luminance: the weights add up to 1, so black gives 0 and white 1.
double luminance(const QColor &color)
{
    const QColor rgb = color.toRgb();
    return 0.2126 * channel(rgb.red()) + 0.7152 * channel(rgb.green()) +
           0.0722 * channel(rgb.blue());
}

// How many sizes of the card back are kept drawn.
constexpr std::size_t kBacksHeld = 4;
// How dim a found card's face stays: the picture can still be told.
constexpr double kAsideOpacity = 0.4;

} // namespace

// The colours are taken from the parameter, not from m_scheme, so the order of the members does
// not matter.
CardLook::CardLook(ColorScheme scheme) : m_scheme(scheme), m_colors(colorsOf(scheme)) {}

ColorScheme CardLook::schemeOf(const QPalette &palette)
{
    // Lightness runs from 0 to 255, so the window colour's darker half counts as dark.
    return palette.color(QPalette::Window).lightness() < 128 ? ColorScheme::Dark
                                                             : ColorScheme::Light;
}

double CardLook::contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. The ratio
    // runs from 1 for equal colours to 21 for black on white (1.05 / 0.05).
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

CardColors CardLook::colorsOf(ColorScheme scheme)
{
    // The colours are given by position, so a change to the order in CardColors has to be made in
    // both lists.
    if (scheme == ColorScheme::Dark)
        return {QColor(0x1c, 0x21, 0x28), QColor(0x2a, 0x30, 0x3a), QColor(0xe8, 0xea, 0xed),
                QColor(0x2f, 0x4f, 0x9a), QColor(0x45, 0x68, 0xb8), QColor(0xff, 0xd5, 0x4a),
                QColor(0x3a, 0x40, 0x4a), QColor(0xff, 0xc9, 0x4d), QColor(0x1b, 0x6e, 0x2c),
                QColor(0xff, 0xff, 0xff)};
    return {QColor(0xed, 0xf0, 0xf4), QColor(0xdc, 0xe1, 0xe8), QColor(0x1b, 0x23, 0x30),
            QColor(0x2c, 0x4f, 0x94), QColor(0x3e, 0x63, 0xae), QColor(0xff, 0xd5, 0x4a),
            QColor(0xff, 0xff, 0xff), QColor(0xe0, 0x8a, 0x00), QColor(0x1e, 0x7d, 0x32),
            QColor(0xff, 0xff, 0xff)};
}

void CardLook::drawBack(QPainter &painter, const QRectF &card) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath outline = outlineOf(card);
    painter.fillPath(outline, m_colors.back);
    // A lattice inside a border, as on a deck of cards.
    const double margin = std::max(3.0, std::min(card.width(), card.height()) * 0.07);
    const QRectF inner = card.adjusted(margin, margin, -margin, -margin);
    const double line = std::max(1.0, margin * 0.25);
    painter.setPen(QPen(m_colors.backPattern, line));
    painter.setBrush(Qt::NoBrush);
    const double corner = radiusOf(card) * 0.6;
    painter.drawRoundedRect(inner, corner, corner);
    // The clip is for the lattice only, whose lines run past the border at both sides; the restore
    // below lifts it before the mark is drawn.
    painter.save();
    painter.setClipRect(inner);
    const double step = std::max(6.0, inner.height() / 6.0);
    // Each line moves sideways by the full height, so the first starts one height left of the
    // border to cover the left corners too. The step's floor of 6 also guarantees that the loop
    // advances.
    for (double x = inner.left() - inner.height(); x < inner.right(); x += step) {
        painter.drawLine(QPointF(x, inner.top()), QPointF(x + inner.height(), inner.bottom()));
        painter.drawLine(QPointF(x, inner.bottom()), QPointF(x + inner.height(), inner.top()));
    }
    painter.restore();
    // The game's mark in the middle: a smiling face.
    const double r = std::min(card.width(), card.height()) * 0.26;
    const QPointF c = card.center();
    painter.setPen(QPen(m_colors.back, std::max(1.0, r * 0.18)));
    painter.setBrush(m_colors.mark);
    painter.drawEllipse(c, r, r);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_colors.back);
    const double eye = r * 0.13;
    painter.drawEllipse(QPointF(c.x() - r * 0.35, c.y() - r * 0.25), eye, eye * 1.4);
    painter.drawEllipse(QPointF(c.x() + r * 0.35, c.y() - r * 0.25), eye, eye * 1.4);
    painter.setPen(QPen(m_colors.back, std::max(1.0, r * 0.13), Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    const QRectF smile(c.x() - r * 0.55, c.y() - r * 0.45, r * 1.1, r * 1.0);
    // Qt counts arcs in sixteenths of a degree, counter-clockwise from three o'clock: 200 to 340
    // degrees is the lower part of the ellipse.
    painter.drawArc(smile, 200 * 16, 140 * 16);
    painter.restore();
}

// Draws a back once for each size and ratio and then reuses it. Use the returned reference before
// asking for another size: adding one to a full store drops the entry added first, however
// recently it was used.
const QPixmap &CardLook::backPixmap(QSize size, qreal ratio) const
{
    const auto found = std::find_if(m_backs.begin(), m_backs.end(), [&](const QPixmap &back) {
        // Rounding undoes what a fractional ratio loses: 101 at 1.25 is stored as 126 pixels,
        // which reads back as 100.8 and still matches 101.
        return back.deviceIndependentSize().toSize() == size && back.devicePixelRatio() == ratio;
    });
    if (found != m_backs.end())
        return *found;
    if (m_backs.size() >= kBacksHeld)
        m_backs.erase(m_backs.begin());
    // Drawn at the screen's own pixels, so it is sharp at every ratio.
    QPixmap back((QSizeF(size) * ratio).toSize());
    // Set before painting, so drawBack() works in the card's logical units.
    back.setDevicePixelRatio(ratio);
    // A new pixmap's content is undefined, and the corners outside the rounded outline have to let
    // the table show.
    back.fill(Qt::transparent);
    QPainter painter(&back);
    drawBack(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    m_backs.push_back(back);
    return m_backs.back();
}

void CardLook::drawFace(QPainter &painter, const QRectF &card, const QImage &face,
                        double aside) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPainterPath outline = outlineOf(card);
    // From 1 in play down to kAsideOpacity when fully set aside; halfway it is 0.7. The card's own
    // ground fades along with the picture.
    painter.setOpacity(1.0 - (1.0 - kAsideOpacity) * aside);
    painter.fillPath(outline, m_colors.face);
    // Without a picture the card is still drawn, as a blank face.
    if (!face.isNull()) {
        // A picture made for the card's size is drawn pixel for pixel, centred
        // as the classic tile centres it; any other is scaled to fill the card.
        const QSizeF picture = face.deviceIndependentSize();
        QSizeF shown = picture;
        // On a 100 by 150 card, a picture of 110 by 160 is drawn as it is and the outline cuts off
        // the excess. One of 80 by 150 is too narrow: it grows by the larger ratio, 1.25, to 100
        // by 187.5, so no gap is left.
        if (picture.width() < card.width() || picture.height() < card.height() ||
            picture.width() > card.width() * 1.2 || picture.height() > card.height() * 1.2)
            shown = picture *
                    std::max(card.width() / picture.width(), card.height() / picture.height());
        // Truncated so the offset from the card's corner is a whole number: an excess of 37.5 in
        // height moves the picture up by 18.
        const QPointF corner(card.left() + std::trunc((card.width() - shown.width()) / 2),
                             card.top() + std::trunc((card.height() - shown.height()) / 2));
        painter.setClipPath(outline);
        painter.drawImage(QRectF(corner, shown), face);
        painter.setClipping(false);
    }
    painter.setOpacity(1.0);
    if (aside > 0.0) {
        // The check mark on its badge in the top right corner.
        const double r = std::max(6.0, std::min(card.width(), card.height()) * 0.15);
        const QPointF c(card.right() - r * 1.3, card.top() + r * 1.3);
        // The badge fades in by the same value that dims the face.
        painter.setOpacity(aside);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_colors.badge);
        painter.drawEllipse(c, r, r);
        QPainterPath tick;
        tick.moveTo(c.x() - r * 0.5, c.y() + r * 0.02);
        tick.lineTo(c.x() - r * 0.12, c.y() + r * 0.4);
        tick.lineTo(c.x() + r * 0.52, c.y() - r * 0.38);
        painter.setPen(QPen(m_colors.check, std::max(1.5, r * 0.28), Qt::SolidLine, Qt::RoundCap,
                            Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(tick);
    }
    painter.restore();
}

void CardLook::drawGlow(QPainter &painter, const QRectF &card, double strength) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QColor glow = m_colors.glow;
    const double width = std::max(3.0, std::min(card.width(), card.height()) * 0.06);
    const double radius = radiusOf(card);
    // A wide soft band under a narrow bright one.
    for (const auto &[w, alpha] : {std::pair{width * 2.0, 0.35}, std::pair{width, 1.0}}) {
        // A strength of 0.5 gives alphas of 0.175 and 0.5; the clamp keeps them in the range
        // setAlphaF() takes.
        glow.setAlphaF(static_cast<float>(std::clamp(strength * alpha, 0.0, 1.0)));
        painter.setPen(QPen(glow, w));
        painter.setBrush(Qt::NoBrush);
        // A pen paints half its width on either side of the line, so moving in by half keeps the
        // whole band inside the card.
        const QRectF ring = card.adjusted(w / 2, w / 2, -w / 2, -w / 2);
        painter.drawRoundedRect(ring, radius, radius);
    }
    painter.restore();
}

// frame.travel is not read here: `place` has to be where the card is on its way already.
void CardLook::drawCard(QPainter &painter, const QRectF &place, const CardFrame &frame,
                        const QImage &face) const
{
    if (frame.side == CardSide::None) {
        // The card's place, before the first deal lands.
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        const QPainterPath outline = outlineOf(place);
        painter.fillPath(outline, m_colors.slot);
        painter.restore();
        return;
    }
    painter.save();
    if (frame.width < 1.0) {
        // Turning, the card is seen narrowed about its middle.
        const double middle = place.center().x();
        // Scales about the middle rather than the painter's origin: with the middle at 50 and a
        // width of 0.5, the edges 0 and 100 land on 25 and 75.
        painter.translate(middle, 0);
        painter.scale(frame.width, 1.0);
        painter.translate(-middle, 0);
    }
    if (frame.side == CardSide::Back) {
        // The ratio comes from the device being painted on, so the back matches that device's
        // pixels.
        const QPixmap &back =
            backPixmap(place.size().toSize(), painter.device()->devicePixelRatioF());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(place.topLeft(), back);
    } else {
        drawFace(painter, place, face, frame.aside);
    }
    // Drawn under the same transform, so the glow narrows with a turning card.
    if (frame.glow > 0.0)
        drawGlow(painter, place, frame.glow);
    painter.restore();
}

void CardLook::drawRing(QPainter &painter, const QRectF &place) const
{
    drawGlow(painter, place, 1.0);
}

void CardLook::drawFocus(QPainter &painter, const QRectF &place) const
{
    // The text's colour outside, the table's inside: plain on any picture.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    const double radius = radiusOf(place);
    // The two rings meet without a gap: the outer pen covers 0 to 3 from the edge, the inner one 3
    // to 5.
    painter.setPen(QPen(m_colors.text, 3));
    painter.drawRoundedRect(place.adjusted(1.5, 1.5, -1.5, -1.5), radius, radius);
    painter.setPen(QPen(m_colors.table, 2));
    painter.drawRoundedRect(place.adjusted(4, 4, -4, -4), radius, radius);
    painter.restore();
}

} // namespace velturine
