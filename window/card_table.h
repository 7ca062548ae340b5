// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "card_animation.h"
#include "card_look.h"

#include <QColor>
#include <QImage>
#include <QObject>
#include <QPalette>
#include <QPointer>

#include <memory>
#include <vector>

class QLabel;
class QWidget;

namespace velturine
{

class AnimationClock;
class ColorSchemePortal;
class TileImage;

/// The modern look of the board, beside the classic one: the tiles drawn as
/// cards on a table of the desktop's light or dark colours, turned, set aside
/// and dealt by a CardAnimation. It hears every change the board draws, also
/// while the look is off, so that turned on mid-game it shows the game as it
/// is. Off, it draws nothing and changes nothing of the classic board.
class CardTable : public QObject
{
    Q_OBJECT

  public:
    /// The look of the tiles in `clientArea`, off.
    explicit CardTable(QWidget &clientArea);
    ~CardTable() override;

    /// The board's tiles now, each in its frame, in tile order.
    void setTiles(const std::vector<QWidget *> &frames, const std::vector<TileImage *> &tiles);
    /// Turns the look on or off. On, its animations run on `clock`, or on the
    /// window's frame clock when none is given.
    void setOn(bool on, AnimationClock *clock = nullptr);
    bool isOn() const { return m_animation != nullptr; }
    /// Whether changes move; off (Reduce Flashing) every change is at once.
    void setMotion(bool on);
    /// The colours of `scheme`, until the desktop says otherwise.
    void setScheme(ColorScheme scheme);

    /// Tile `tile` shows its face `picture`, or (not `face`) its back.
    void show(int tile, bool face, const QImage &picture);
    /// Tile `tile` shows nothing for a moment.
    void clear(int tile);
    /// Tile `tile` is in play, or found.
    void setInPlay(int tile, bool inPlay);
    /// Whether the deal drawn next is one the player needs to see (false for
    /// a shuffle's deals before its last).
    void setDealShown(bool shown);
    /// `label` of the board's area takes the look's text colour while it is on.
    void adoptLabel(QLabel &label);

    /// The table's colour while the look is on.
    QColor tableColor() const { return m_look.colors().table; }
    const CardLook &look() const { return m_look; }
    /// How tile `tile` is drawn now (the look on).
    CardFrame frame(int tile) const;
    /// Whether a deal's cards are on their way (drawn above the tiles).
    bool dealing() const;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    struct Tile {
        CardSide side = CardSide::None;
        QImage face;
        bool inPlay = true;
    };
    int tileOf(const QObject *widget) const;
    void paintTile(TileImage &tile, int index);
    void paintDeal();
    void repaint(const std::vector<int> &tiles, bool dealing);
    void applyColors();
    void followPalette();
    void adopt(QLabel &label);
    void release();

    QWidget &m_clientArea;
    std::vector<QPointer<QWidget>> m_frames;
    std::vector<QPointer<TileImage>> m_tileImages;
    std::vector<Tile> m_tiles;
    CardLook m_look;
    std::unique_ptr<AnimationClock> m_ownClock;
    std::unique_ptr<CardAnimation> m_animation;
    // The deal's cards on their way, drawn above the tiles.
    QPointer<QWidget> m_dealLayer;
    ColorSchemePortal *m_portal = nullptr;
    // The desktop's preferred scheme, once it has said; else the palette's.
    bool m_schemeFromDesktop = false;
    // The labels' own palettes, given back when the look goes off.
    struct Adopted {
        QPointer<QLabel> label;
        QPalette palette;
    };
    std::vector<Adopted> m_labels;
    // A shuffle: its first hidden deal starts the gathering and dealing, its
    // last (the one the game plays) clears every tile once the deal is shown.
    bool m_shuffling = false;
    bool m_dealHidden = false;
    int m_clearedSinceShown = 0;
};

} // namespace velturine
