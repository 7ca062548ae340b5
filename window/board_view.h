// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board_geometry.h"
#include "engine/board_size.h"
#include "engine/game_events.h"
#include "engine/ports.h"
#include "pictures/picture_set.h"

#include <QList>
#include <QObject>
#include <QRect>
#include <QString>

#include <QElapsedTimer>

#include <functional>
#include <list>
#include <memory>
#include <vector>

class QLabel;
class QTimer;
class QWidget;

namespace velturine
{

class TileImage;
class TilePanel;

/// The board as the player sees it: the tiles in their frames, laid out in the
/// window's client area for any size of board and any size of area (from one
/// BoardGeometry, kept as the area is resized), the clock's text and the
/// background that flashes. It is the game's Board, and it keeps what the
/// tiles say to a screen reader and how the arrow keys walk them.
class BoardView : public QObject, public Board, public GameEvents
{
    Q_OBJECT

  public:
    /// Tiles for a board of `size` in `clientArea`, showing pictures of
    /// `pictures`; `time` shows the clock. Both of them outlive the view.
    BoardView(QWidget &clientArea, QLabel &time, std::shared_ptr<const PictureSet> pictures,
              BoardSize size);

    /// Where tile frames start and how far apart they stand, in pixels, at
    /// the opening size.
    static constexpr int kGridLeft = BoardGeometry::kGridLeft;
    static constexpr int kGridTop = BoardGeometry::kGridTop;
    static constexpr int kColumnStep = BoardGeometry::kColumnStep;
    static constexpr int kRowStep = BoardGeometry::kRowStep;
    static constexpr int kPanelWidth = BoardGeometry::kPanelWidth;
    static constexpr int kPanelHeight = BoardGeometry::kPanelHeight;
    /// How long the client area keeps its size before the pictures are
    /// decoded again for it; meanwhile the tiles stretch what they hold.
    static constexpr int kSettleMs = 250;

    /// Tiles for a board of `size`, empty, in place of the ones there were.
    void setSize(BoardSize size);
    /// The area the tiles' frames take in the client area at the opening
    /// size of a board of `size`.
    static QRect gridArea(BoardSize size);
    /// Where everything of the board is now.
    const BoardGeometry &geometry() const { return m_geometry; }
    /// The size pictures are decoded at for the tiles as they have settled.
    PictureSize pictureSize() const;
    /// Lays the board out again for the client area's size now (the area's
    /// resize does so as well, once the area is shown).
    void followArea();

    /// The picture control of tile `tile`.
    TileImage &tileImage(int tile) const;

    /// The arrow keys walk the tiles' frames and then `following` (the
    /// window's buttons), in that order, round and round.
    void setFocusChain(const QList<QWidget *> &following);
    /// Lets the tiles take the keyboard focus: Tab reaches the board at the
    /// tile last focused, the arrow keys move across the tiles as a grid and
    /// on to the buttons below, Space or Enter turns the focused tile. Off,
    /// the tiles never take the focus.
    void setKeyboardPlay(bool on);
    /// Shows found pairs calmly, by a steady highlight of the pair, instead of
    /// flashing the window's background.
    void setReduceFlashing(bool on);

    /// The tiles show pictures of `pictures` from now on.
    void setPictures(std::shared_ptr<const PictureSet> pictures);
    /// Picture `picture` of a set decoded in the background is ready: every
    /// tile that waits for it shows it.
    void pictureDecoded(int picture);
    /// The pictures tiles wait for, in tile order, each once.
    std::vector<int> awaitedPictures() const;

    void showFace(int tile, int picture) override;
    void showBack(int tile, int picture) override;
    void clearTile(int tile) override;
    void setInPlay(int tile, bool inPlay) override;
    void setFlash(bool on) override;
    void showTime(int minutes, int seconds) override;
    void setPaused(bool paused) override;
    void setDealShown(bool shown) override;
    void turnJudged(int first, int second, bool pair) override;
    // What a screen reader hears of the game.
    void gameWon(const GameResult &result) override;

  Q_SIGNALS:
    /// The board was laid out again, for a client area of another size:
    /// what lies around it follows geometry().
    void geometryChanged();
    /// Tiles wait for pictures decoded for their new size (awaitedPictures()).
    void picturesWanted();
    /// The player clicked tile `tile` (a tile out of play takes no clicks).
    void tileClicked(int tile);
    /// The player clicked the cover of a paused board.
    void coverClicked();

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    enum class Side { Face, Back };
    // Whether a picture not decoded for the tile's size is decoded at once
    // or, while the tile keeps what it shows, in the background.
    enum class Decode { Now, Later };
    void showPicture(int tile, int picture, Side side, Decode decode = Decode::Now);
    void layOut();
    void settle();
    void describe(int tile, const QString &description);
    void moveFocus(int step);
    bool moveInGrid(QObject *from, int key);
    void applyKeyboardPlay();
    void createTiles();
    void announce(const QString &news);

    QWidget &m_clientArea;
    QLabel &m_time;
    std::shared_ptr<const PictureSet> m_pictures;
    BoardSize m_size;
    std::vector<TilePanel *> m_panels;
    std::vector<TileImage *> m_tiles;
    // Per tile, the picture of a set decoded in the background it is to show
    // once decoded, and on which side; -1 when it waits for none.
    struct Awaited {
        int picture = -1;
        Side side = Side::Back;
    };
    std::vector<Awaited> m_awaited;
    // Per tile, the picture it shows, to decode again when its size changes.
    std::vector<Awaited> m_shown;
    BoardGeometry m_geometry;
    // The client area's size and density the pictures were last decoded for.
    QSize m_settledArea;
    double m_settledRatio = 1.0;
    QTimer *m_settle = nullptr;
    // What each tile says to a screen reader when the board is not covered.
    std::vector<QString> m_descriptions;
    QLabel *m_cover = nullptr;
    // Says to a screen reader what just happened: its name changes with the news.
    QLabel *m_status = nullptr;
    bool m_paused = false;
    bool m_reduceFlashing = false;
    bool m_keyboardPlay = false;
    // The tile the board's one tab stop leads to: the one focused last.
    int m_currentTile = 1;
    // The pair last found: the one a blink is for.
    std::vector<int> m_lastMatched;
    // A found pair's steady highlight, which ends a little after its blink's
    // last step; one found soon after takes over the blink, and the earlier
    // pair's highlight then ends on its own, as long after it began.
    struct Ring {
        std::vector<int> tiles;
        QElapsedTimer age;
        QTimer *end = nullptr;
    };
    std::list<Ring> m_rings;
    void endRing(std::list<Ring>::iterator ring);
    void clearRings();
    // Whether the deal being drawn is one the player needs to see.
    bool m_dealShown = true;
    QList<QWidget *> m_focusChain;
};

} // namespace velturine
