// SPDX-License-Identifier: GPL-3.0-or-later
#include "card_animation.h"

#include "animation_clock.h"
#include "common/errors.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace velturine
{

namespace
{

// Slow at both ends, as a hand moves a card.
double ease(double p)
{
    // Callers may pass values outside 0 to 1: a card still waiting on the stack gives a negative
    // share, one already in its place more than 1.
    p = std::clamp(p, 0.0, 1.0);
    // Smoothstep, with zero slope at both ends: 0.25 gives 0.156, 0.5 gives 0.5.
    return p * p * (3.0 - 2.0 * p);
}

} // namespace

CardAnimation::CardAnimation(AnimationClock &clock) : m_clock(clock)
{
    m_clock.setFrameHandler([this] { onFrame(); });
}

CardAnimation::~CardAnimation()
{
    // The handler holds `this`, so it is taken off the clock before the object goes; the clock has
    // to outlive it.
    m_clock.setFrameHandler({});
    m_clock.setRunning(false);
}

void CardAnimation::setTiles(int count)
{
    m_cards.assign(static_cast<std::size_t>(std::max(count, 0)), Card{});
    m_dealStart = -1;
    m_moved.clear();
    m_dealtLast = false;
    m_clock.setRunning(false);
}

CardAnimation::Card &CardAnimation::card(int tile)
{
    // The const overload does the range check; casting const away is sound because this object is
    // not const here.
    return const_cast<Card &>(std::as_const(*this).card(tile));
}

const CardAnimation::Card &CardAnimation::card(int tile) const
{
    // Tiles count from 1, the vector from 0.
    if (tile < 1 || tile > static_cast<int>(m_cards.size()))
        throw Error("Tile " + std::to_string(tile) + " does not exist");
    return m_cards[static_cast<std::size_t>(tile - 1)];
}

void CardAnimation::setMotion(bool on)
{
    m_motion = on;
    if (on)
        return;
    for (Card &c : m_cards) {
        c.turnStart = -1;
        c.glowStart = -1;
    }
    // m_moved and m_dealtLast stay as they are, so onFrame() still redraws what moved at the last
    // frame before it stops the clock.
    m_dealStart = -1;
    // One last frame draws every card where it was going.
    if (m_clock.running())
        onFrame();
}

void CardAnimation::start()
{
    m_clock.setRunning(true);
}

void CardAnimation::show(int tile, CardSide side)
{
    Card &c = card(tile);
    // After a clear() the side is None, so the turn starts from lastSeen: Face, clear(), Back
    // turns the card over. A card that never showed a side appears without a turn.
    const CardSide from = c.side == CardSide::None ? c.lastSeen : c.side;
    c.side = side;
    if (side != CardSide::None)
        c.lastSeen = side;
    // A deal's cards arrive face down; they turn only once in their place.
    if (!m_motion || dealing() || from == CardSide::None || from == side ||
        side == CardSide::None) {
        // A change made at once ends a running turn, or frame() would go on drawing turnFrom;
        // being told the same side again lets the turn run on.
        if (from != side)
            c.turnStart = -1;
        return;
    }
    c.turnFrom = from;
    c.turnStart = m_clock.now();
    start();
}

void CardAnimation::clear(int tile)
{
    Card &c = card(tile);
    c.side = CardSide::None;
}

void CardAnimation::setAside(int tile, bool aside)
{
    Card &c = card(tile);
    // Repeating the same state must not start the glow again.
    if (c.aside == aside)
        return;
    c.aside = aside;
    c.glowStart = -1;
    if (aside && m_motion) {
        c.glowStart = m_clock.now();
        start();
    }
}

void CardAnimation::startDeal()
{
    if (!m_motion || m_cards.empty())
        return;
    for (Card &c : m_cards)
        c.turnStart = -1;
    m_dealStart = m_clock.now();
    start();
}

bool CardAnimation::dealing() const
{
    // Judged by time alone, 750 ms in all, so it turns false even before onFrame() resets
    // m_dealStart.
    return m_dealStart >= 0 && m_clock.now() - m_dealStart < kGatherMs + kDealMs;
}

bool CardAnimation::moving(int tile, std::int64_t now) const
{
    const Card &c = card(tile);
    return (c.turnStart >= 0 && now - c.turnStart < kTurnMs) ||
           (c.glowStart >= 0 && now - c.glowStart < kGlowMs + kAsideMs);
}

bool CardAnimation::moving() const
{
    const std::int64_t now = m_clock.now();
    if (dealing())
        return true;
    for (int t = 1; t <= static_cast<int>(m_cards.size()); ++t)
        if (moving(t, now))
            return true;
    return false;
}

CardSide CardAnimation::side(int tile) const
{
    return card(tile).side;
}

CardFrame CardAnimation::frame(int tile) const
{
    const Card &c = card(tile);
    const std::int64_t now = m_clock.now();
    CardFrame f;
    f.side = c.side;
    if (c.turnStart >= 0 && now - c.turnStart < kTurnMs) {
        // The card narrows to its edge showing the side it had, then opens on the other.
        const double p = static_cast<double>(now - c.turnStart) / kTurnMs;
        const double width = std::cos(p * std::numbers::pi);
        if (width > 0.0)
            f.side = c.turnFrom;
        // The cosine falls from 1 through 0 to -1, its sign choosing the side: 45 ms in, the old
        // side at 0.71; 135 ms in, the new one at 0.71. The floor keeps the painter's scale from
        // reaching zero.
        f.width = std::max(std::abs(width), 0.02);
    }
    if (c.aside) {
        f.aside = 1.0;
        if (c.glowStart >= 0) {
            const auto since = static_cast<double>(now - c.glowStart);
            if (since < kGlowMs) {
                f.glow = std::sin(since / kGlowMs * std::numbers::pi);
                f.aside = 0.0;
            } else {
                // 700 ms after the start gives 0.5. glowStart is not reset when the time is up, so
                // the cap holds the card at 1.
                f.aside = std::min(1.0, (since - kGlowMs) / kAsideMs);
            }
        }
    }
    if (dealing()) {
        const auto since = static_cast<double>(now - m_dealStart);
        if (since < kGatherMs) {
            f.travel = 1.0 - ease(since / kGatherMs);
        } else {
            // Dealt in the order of the tiles, the last one leaving in time to
            // arrive as the deal ends.
            const int count = static_cast<int>(m_cards.size());
            // With 11 cards the step is 25 ms: card 11 leaves 500 ms after the start and arrives
            // at 750. A lone card has no step, which avoids dividing by zero.
            const double step =
                count > 1 ? static_cast<double>(kDealMs - kDealOneMs) / (count - 1) : 0.0;
            f.travel = ease((since - kGatherMs - step * (tile - 1)) / kDealOneMs);
        }
    }
    return f;
}

void CardAnimation::onFrame()
{
    const std::int64_t now = m_clock.now();
    // Cards that moved last time come first, so one that has just stopped gets its final drawing:
    // with 3 stopped and 5 moving, `changed` is {3, 5} and m_moved becomes {5}.
    std::vector<int> changed = m_moved;
    m_moved.clear();
    for (int t = 1; t <= static_cast<int>(m_cards.size()); ++t) {
        if (moving(t, now)) {
            m_moved.push_back(t);
            if (std::find(changed.begin(), changed.end(), t) == changed.end())
                changed.push_back(t);
        }
    }
    const bool deal = dealing();
    // The frame after the deal's last draws the cards in their places.
    const bool dealDrawn = deal || m_dealtLast;
    m_dealtLast = deal;
    if (!deal && m_dealStart >= 0)
        m_dealStart = -1;
    // Stopped before the repaint is called, so an animation started from within the repaint keeps
    // the clock running.
    if (m_moved.empty() && !deal)
        m_clock.setRunning(false);
    if (m_repaint && (!changed.empty() || dealDrawn))
        m_repaint(changed, dealDrawn);
}

} // namespace velturine
