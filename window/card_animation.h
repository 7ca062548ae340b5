// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace velturine
{

class AnimationClock;

/// The side of a card the player sees.
enum class CardSide { None, Back, Face };

/// How one card is drawn at a moment of the modern look.
struct CardFrame {
    CardSide side = CardSide::None;
    /// The share of the card's width in sight: 1 flat, toward 0 edge-on as it turns.
    double width = 1.0;
    /// A found pair's glow, 0 (none) to 1.
    double glow = 0.0;
    /// How far a found card is set aside (dimmed, with its check mark), 0 to 1.
    double aside = 0.0;
    /// Where the card is on the deal's way: 1 in its place, 0 on the stack.
    double travel = 1.0;

    bool operator==(const CardFrame &) const = default;
};

/// The cards of the modern look over time: which side each shows, its turn,
/// the glow and setting aside of a found pair, the gathering and dealing of a
/// new deal. It only draws: the game's own timers (judge, clock, blink) never
/// wait for it, and every animation ends on what the game last said. With
/// motion off every change is made at once and the clock never runs.
class CardAnimation
{
  public:
    /// How long a card takes to turn over.
    static constexpr int kTurnMs = 180;
    /// How long a found pair glows, and how long it then takes to be set aside.
    static constexpr int kGlowMs = 600;
    static constexpr int kAsideMs = 200;
    /// The deal: the cards gathered on one stack, then dealt out one after the
    /// other, each on its way for kDealOneMs.
    static constexpr int kGatherMs = 250;
    static constexpr int kDealMs = 500;
    static constexpr int kDealOneMs = 250;

    /// Tells the cards whose drawing changed at a frame, and whether the deal
    /// is under way (or has just come to an end).
    using Repaint = std::function<void(const std::vector<int> &tiles, bool dealing)>;

    /// Cards on `clock`, none yet.
    explicit CardAnimation(AnimationClock &clock);
    ~CardAnimation();
    CardAnimation(const CardAnimation &) = delete;
    CardAnimation &operator=(const CardAnimation &) = delete;

    /// `count` cards, none showing anything, none moving.
    void setTiles(int count);
    /// Whether changes move (turn, glow, deal) or are made at once. Turned
    /// off, whatever moves ends where it was going.
    void setMotion(bool on);
    /// What the clock's frames redraw.
    void setRepaint(Repaint repaint) { m_repaint = std::move(repaint); }

    /// Card `tile` shows `side`; a change of side from one in sight turns it.
    void show(int tile, CardSide side);
    /// Card `tile` shows nothing for a moment; the side it showed before is
    /// the one a following turn starts from.
    void clear(int tile);
    /// Card `tile` is found (set aside after its glow) or back in play.
    void setAside(int tile, bool aside);
    /// A new deal begins: the cards are gathered and dealt out again.
    void startDeal();

    /// Whether the deal is under way.
    bool dealing() const;
    /// Whether anything moves.
    bool moving() const;
    /// What card `tile` shows now (the last side it was told).
    CardSide side(int tile) const;
    /// How card `tile` is drawn now.
    CardFrame frame(int tile) const;

  private:
    struct Card {
        CardSide side = CardSide::None;
        // The side last in sight, for a turn that follows a clear().
        CardSide lastSeen = CardSide::None;
        CardSide turnFrom = CardSide::None;
        std::int64_t turnStart = -1;
        bool aside = false;
        std::int64_t glowStart = -1;
    };
    Card &card(int tile);
    const Card &card(int tile) const;
    bool moving(int tile, std::int64_t now) const;
    void start();
    void onFrame();

    AnimationClock &m_clock;
    Repaint m_repaint;
    std::vector<Card> m_cards;
    bool m_motion = true;
    std::int64_t m_dealStart = -1;
    // The cards that moved at the last frame: they are drawn once more when
    // they stop, in their final state.
    std::vector<int> m_moved;
    bool m_dealtLast = false;
};

} // namespace velturine
