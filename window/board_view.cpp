// SPDX-License-Identifier: GPL-3.0-or-later
#include "board_view.h"

#include "common/errors.h"
#include "engine/game.h"
#include "pictures/picture_set.h"
#include "tile_image.h"
#include "tile_panel.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace velturine
{

namespace
{

const QColor kBackground(0, 0, 160);
const QColor kFlash(255, 255, 0);
// A highlight ends this long after the blink's last step: longer than a step,
// so that only the last one ends it.
constexpr int kRingAfterBlinkMs = 300;
// How long a pair's blink runs to its last step, and so its highlight in all.
constexpr int kPairBlinkMs = 3 * 250;
constexpr int kRingMs = kPairBlinkMs + kRingAfterBlinkMs;

} // namespace

BoardView::BoardView(QWidget &clientArea, QLabel &time, std::shared_ptr<const PictureSet> pictures,
                     BoardSize size)
    : QObject(&clientArea), m_clientArea(clientArea), m_time(time), m_pictures(std::move(pictures)),
      m_size(size), m_geometry(size, BoardGeometry::openingSize(size)),
      m_settledArea(BoardGeometry::openingSize(size))
{
    setObjectName(QStringLiteral("boardView"));
    // The tiles follow the client area's size; their pictures, once it stays.
    m_clientArea.installEventFilter(this);
    m_settle = new QTimer(this);
    m_settle->setSingleShot(true);
    m_settle->setInterval(kSettleMs);
    connect(m_settle, &QTimer::timeout, this, &BoardView::settle);
    // A label in sight but of no size: a screen reader hears its name change,
    // the player's eyes see the board itself.
    m_status = new QLabel(&m_clientArea);
    m_status->setObjectName(QStringLiteral("statusNote"));
    m_status->setGeometry(0, 0, 1, 1);
    createTiles();
    setFlash(false);
}

void BoardView::announce(const QString &news)
{
    m_status->setAccessibleName(news);
}

void BoardView::turnJudged(int first, int second, bool pair)
{
    // The blink that follows a pair is for it.
    if (pair)
        m_lastMatched = {first, second};
    const QString name = tileImage(first).pictureName();
    if (!pair)
        //: Said to a screen reader after a turn of two different pictures.
        announce(tr("Not a pair"));
    else
        //: Said to a screen reader after a turn; %1 is the picture's name.
        announce(name.isEmpty() ? tr("Pair found") : tr("Pair found: %1").arg(name));
}

void BoardView::gameWon(const GameResult &result)
{
    const int seconds = result.clockSeconds;
    const int moves = result.moves;
    const bool newRecord = result.newRecord;
    const QString time = QString::fromStdString(clockText(seconds));
    //: Said to a screen reader at the end of a game: the time as the clock
    //: shows it (%1) and the number of turns (%2); the second text also names
    //: the new top record in seconds (%3).
    announce(newRecord ? tr("Finished in %1 with %2 moves. New record %3 seconds")
                             .arg(time)
                             .arg(moves)
                             .arg(seconds)
                       : tr("Finished in %1 with %2 moves").arg(time).arg(moves));
}

QRect BoardView::gridArea(BoardSize size)
{
    return BoardGeometry(size, BoardGeometry::openingSize(size)).gridArea();
}

PictureSize BoardView::pictureSize() const
{
    const double ratio = m_clientArea.devicePixelRatioF();
    return PictureSize(BoardGeometry(m_size, m_settledArea, ratio).picturePixels(), ratio);
}

void BoardView::layOut()
{
    for (int t = 1; t <= m_size.tiles(); ++t) {
        TilePanel *panel = m_panels[static_cast<std::size_t>(t - 1)];
        panel->setGeometry(m_geometry.panel(t));
        panel->setBevelWidth(m_geometry.bevel());
        TileImage &image = tileImage(t);
        image.setGeometry(panel->innerRect());
        image.setDrawnSize(m_geometry.atOpeningScale() ? QSize() : m_geometry.pictureSize(),
                           m_geometry.scale());
    }
    if (m_cover)
        m_cover->setGeometry(m_geometry.gridArea());
}

void BoardView::followArea()
{
    const BoardGeometry now(m_size, m_clientArea.size(), m_clientArea.devicePixelRatioF());
    if (now != m_geometry) {
        m_geometry = now;
        layOut();
        Q_EMIT geometryChanged();
    }
    if (m_settledArea != m_geometry.area())
        m_settle->start();
}

void BoardView::settle()
{
    const double ratio = m_clientArea.devicePixelRatioF();
    if (m_settledArea == m_geometry.area() && m_settledRatio == ratio)
        return;
    const PictureSize before(BoardGeometry(m_size, m_settledArea, m_settledRatio).picturePixels(),
                             m_settledRatio);
    m_settledArea = m_geometry.area();
    m_settledRatio = ratio;
    if (pictureSize() == before)
        return;
    // Each tile shows its picture decoded for its new size, from the best
    // file there is; until it is ready the tile stretches what it holds.
    for (int t = 1; t <= m_size.tiles(); ++t) {
        const Awaited shown = m_shown[static_cast<std::size_t>(t - 1)];
        if (shown.picture >= 0)
            showPicture(t, shown.picture, shown.side, Decode::Later);
    }
    if (!awaitedPictures().empty())
        Q_EMIT picturesWanted();
}

void BoardView::createTiles()
{
    m_awaited.assign(static_cast<std::size_t>(m_size.tiles()), Awaited{});
    m_shown.assign(static_cast<std::size_t>(m_size.tiles()), Awaited{});
    // Until the window sizes the client area, the board has its opening size.
    m_geometry = BoardGeometry(m_size,
                               m_clientArea.testAttribute(Qt::WA_Resized)
                                   ? m_clientArea.size()
                                   : BoardGeometry::openingSize(m_size),
                               m_clientArea.devicePixelRatioF());
    m_settledArea = m_geometry.area();
    m_settledRatio = m_clientArea.devicePixelRatioF();
    for (int t = 1; t <= m_size.tiles(); ++t) {
        auto *panel = new TilePanel(&m_clientArea);
        panel->setObjectName(QStringLiteral("Panel%1").arg(t));
        panel->setGeometry(m_geometry.panel(t));
        panel->setBevelWidth(m_geometry.bevel());
        //: A tile's name for a screen reader: its row and column, from 1.
        const QString place =
            tr("Row %1, column %2").arg(m_size.row(t) + 1).arg(m_size.column(t) + 1);
        //: The frame around a tile; %1 is the tile's name ("Row 2, column 3").
        panel->setAccessibleName(tr("%1, frame").arg(place));
        panel->installEventFilter(this);
        auto *tile = new TileImage(panel);
        tile->setObjectName(QStringLiteral("bitbtn%1").arg(t, 2, 10, QLatin1Char('0')));
        tile->setGeometry(panel->innerRect());
        tile->setDrawnSize(m_geometry.atOpeningScale() ? QSize() : m_geometry.pictureSize(),
                           m_geometry.scale());
        tile->setAccessibleName(place);
        connect(tile, &TileImage::clicked, this, [this, t] { Q_EMIT tileClicked(t); });
        tile->installEventFilter(this);
        m_panels.push_back(panel);
        m_tiles.push_back(tile);
        m_descriptions.emplace_back();
        describe(t, tr("empty"));
        // Shown in a window already on screen, the new frames must appear.
        panel->show();
    }
    m_currentTile = 1;
    applyKeyboardPlay();
}

void BoardView::setKeyboardPlay(bool on)
{
    m_keyboardPlay = on;
    applyKeyboardPlay();
}

void BoardView::applyKeyboardPlay()
{
    for (int t = 1; t <= m_size.tiles(); ++t) {
        TileImage &image = tileImage(t);
        // One tab stop for the whole board; a click may focus any tile.
        image.setFocusPolicy(!m_keyboardPlay      ? Qt::NoFocus
                             : t == m_currentTile ? Qt::StrongFocus
                                                  : Qt::ClickFocus);
        // A matched tile keeps the focus it may have: it stays enabled, and the
        // game ignores what reaches it.
        image.setEnabled(image.inPlay() || m_keyboardPlay);
    }
    if (!m_keyboardPlay) {
        if (auto *focused = qobject_cast<TileImage *>(m_clientArea.window()->focusWidget());
            focused && !m_focusChain.isEmpty())
            m_focusChain.first()->setFocus(Qt::OtherFocusReason);
    }
}

void BoardView::setSize(BoardSize size)
{
    for (TilePanel *panel : m_panels)
        delete panel; // and its tile with it
    m_panels.clear();
    m_tiles.clear();
    m_shown.clear();
    m_descriptions.clear();
    m_lastMatched.clear();
    clearRings();
    m_awaited.clear();
    m_size = size;
    createTiles();
    if (m_cover) {
        m_cover->setGeometry(m_geometry.gridArea());
        m_cover->raise();
    }
}

TileImage &BoardView::tileImage(int tile) const
{
    if (tile < 1 || tile > m_size.tiles())
        throw Error("Tile " + std::to_string(tile) + " does not exist");
    return *m_tiles[static_cast<std::size_t>(tile - 1)];
}

void BoardView::setFocusChain(const QList<QWidget *> &following)
{
    for (QWidget *widget : std::as_const(m_focusChain))
        widget->removeEventFilter(this);
    m_focusChain = following;
    for (QWidget *widget : following)
        widget->installEventFilter(this);
}

void BoardView::setPictures(std::shared_ptr<const PictureSet> pictures)
{
    m_pictures = std::move(pictures);
}

void BoardView::showPicture(int tile, int picture, Side side, Decode decode)
{
    TileImage &image = tileImage(tile);
    // Right after the player changes sets, until the first deal lands, the
    // game still holds indexes of the old set; a click then shows a picture
    // of the new one, the same for both tiles of a pair.
    const int count = m_pictures->count();
    const int shown = picture >= count ? picture % count : picture;
    // Decoded for the size the tile shows it at, times the screen's density,
    // so that it is drawn pixel for pixel.
    const PictureSize size = pictureSize();
    const QString name = m_pictures->name(shown);
    Awaited &awaited = m_awaited[static_cast<std::size_t>(tile - 1)];
    awaited = Awaited{};
    m_shown[static_cast<std::size_t>(tile - 1)] = Awaited{shown, side};
    if (m_pictures->decodesInBackground() || decode == Decode::Later) {
        // A player's picture may still be decoding: the tile stays dark until
        // it is ready, and the window goes on meanwhile. A picture decoded
        // again for a new size keeps the tile as it was until then.
        const QImage ready = m_pictures->decoded(shown, size);
        if (ready.isNull())
            awaited = Awaited{shown, side};
        if (!ready.isNull() || decode == Decode::Now)
            image.showPicture(ready, name);
        else
            return;
    } else {
        image.showPicture(m_pictures->picture(shown, size), name);
    }
    // The player sees a turned tile before anything else happens.
    image.repaint();
    //: A tile's state for a screen reader; %1 is the name of its picture.
    if (side == Side::Back)
        describe(tile, tr("face down"));
    else
        describe(tile, name.isEmpty() ? tr("face up") : tr("face up: %1").arg(name));
}

void BoardView::showFace(int tile, int picture)
{
    showPicture(tile, picture, Side::Face);
}

void BoardView::showBack(int tile, int picture)
{
    if (m_reduceFlashing && !m_dealShown)
        return;
    showPicture(tile, picture, Side::Back);
}

void BoardView::pictureDecoded(int picture)
{
    for (int t = 1; t <= m_size.tiles(); ++t) {
        const Awaited awaited = m_awaited[static_cast<std::size_t>(t - 1)];
        if (awaited.picture == picture)
            showPicture(t, picture, awaited.side, Decode::Later);
    }
}

std::vector<int> BoardView::awaitedPictures() const
{
    std::vector<int> pictures;
    for (const Awaited &awaited : m_awaited)
        if (awaited.picture >= 0 &&
            std::find(pictures.begin(), pictures.end(), awaited.picture) == pictures.end())
            pictures.push_back(awaited.picture);
    return pictures;
}

void BoardView::clearTile(int tile)
{
    // Keeping still, a shuffle shows only its last deal.
    if (m_reduceFlashing && !m_dealShown)
        return;
    tileImage(tile).clearPicture();
    m_awaited[static_cast<std::size_t>(tile - 1)] = Awaited{};
    m_shown[static_cast<std::size_t>(tile - 1)] = Awaited{};
    describe(tile, tr("empty"));
}

void BoardView::setInPlay(int tile, bool inPlay)
{
    // A tile out of play takes no clicks; it keeps its look.
    TileImage &image = tileImage(tile);
    image.setInPlay(inPlay);
    image.setEnabled(inPlay || m_keyboardPlay);
    if (inPlay) {
        image.setHighlighted(false);
        return;
    }
    //: A tile of a pair found, for a screen reader; %1 is its picture's name.
    describe(tile, image.pictureName().isEmpty() ? tr("matched")
                                                 : tr("matched: %1").arg(image.pictureName()));
}

void BoardView::setReduceFlashing(bool on)
{
    m_reduceFlashing = on;
    if (on)
        setFlash(false);
}

void BoardView::setDealShown(bool shown)
{
    m_dealShown = shown;
}

void BoardView::endRing(std::list<Ring>::iterator ring)
{
    for (const int t : ring->tiles)
        if (t <= m_size.tiles())
            tileImage(t).setHighlighted(false);
    // Its timer may be the one calling.
    ring->end->deleteLater();
    m_rings.erase(ring);
}

void BoardView::clearRings()
{
    while (!m_rings.empty())
        endRing(m_rings.begin());
}

void BoardView::setFlash(bool on)
{
    if (m_reduceFlashing) {
        // The background stays as it is; the found pair is marked instead,
        // steadily, until a little after the blink's last step.
        if (on && (m_rings.empty() || m_rings.back().tiles != m_lastMatched)) {
            // A new pair: the one before ends as long after it began as if
            // its blink had run to the end.
            if (!m_rings.empty()) {
                Ring &earlier = m_rings.back();
                earlier.end->start(
                    std::max<int>(0, kRingMs - static_cast<int>(earlier.age.elapsed())));
            }
            Ring &ring = m_rings.emplace_back();
            ring.tiles = m_lastMatched;
            ring.age.start();
            ring.end = new QTimer(this);
            ring.end->setSingleShot(true);
            ring.end->setTimerType(Qt::PreciseTimer);
            connect(ring.end, &QTimer::timeout, this, [this, end = ring.end] {
                const auto found = std::find_if(m_rings.begin(), m_rings.end(),
                                                [end](const Ring &r) { return r.end == end; });
                if (found != m_rings.end())
                    endRing(found);
            });
            for (const int t : ring.tiles)
                tileImage(t).setHighlighted(true);
        } else if (on) {
            m_rings.back().end->stop();
        } else if (!m_rings.empty()) {
            m_rings.back().end->start(kRingAfterBlinkMs);
        }
        on = false;
    }
    // The labels fill nothing themselves, so they follow this colour.
    QPalette palette = m_clientArea.palette();
    palette.setColor(QPalette::Window, on ? kFlash : kBackground);
    m_clientArea.setPalette(palette);
}

void BoardView::showTime(int minutes, int seconds)
{
    m_time.setText(QString::fromStdString(clockText(minutes, seconds)));
    m_time.repaint();
}

void BoardView::setPaused(bool paused)
{
    if (!m_cover) {
        // Made on first use: most games are never paused.
        //: Covers the board during a pause; P is the key of Game > Pause.
        m_cover = new QLabel(tr("Paused\n\nPress P or click to go on"), &m_clientArea);
        m_cover->setObjectName(QStringLiteral("pauseCover"));
        m_cover->setAlignment(Qt::AlignCenter);
        // It fills its place with the window's background, flash included.
        m_cover->setAutoFillBackground(true);
        QPalette palette = m_cover->palette();
        palette.setColor(QPalette::WindowText, Qt::white);
        m_cover->setPalette(palette);
        m_cover->setGeometry(m_geometry.gridArea());
        m_cover->installEventFilter(this);
    }
    m_paused = paused;
    m_cover->setVisible(paused);
    if (paused)
        m_cover->raise();
    // Covered tiles say nothing of their pictures either.
    for (int t = 1; t <= m_size.tiles(); ++t)
        describe(t, m_descriptions[static_cast<std::size_t>(t - 1)]);
}

void BoardView::describe(int tile, const QString &description)
{
    TileImage &image = tileImage(tile);
    m_descriptions[static_cast<std::size_t>(tile - 1)] = description;
    //: Every tile's state for a screen reader while the game is paused.
    const QString shown = m_paused ? tr("covered") : description;
    if (image.accessibleDescription() != shown)
        image.setAccessibleDescription(shown);
}

bool BoardView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_clientArea) {
        if (event->type() == QEvent::Resize)
            followArea();
        // On a screen of another density the pictures are decoded again.
        if (event->type() == QEvent::ScreenChangeInternal &&
            m_clientArea.devicePixelRatioF() != m_settledRatio) {
            followArea();
            m_settle->start();
        }
        return QObject::eventFilter(watched, event);
    }
    if (m_keyboardPlay) {
        if (event->type() == QEvent::FocusIn) {
            for (int t = 1; t <= m_size.tiles(); ++t) {
                if (watched == &tileImage(t) && t != m_currentTile) {
                    m_currentTile = t;
                    applyKeyboardPlay();
                }
            }
        }
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if ((key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) ==
                    0 &&
                moveInGrid(watched, key->key()))
                return true;
        }
    }
    if (watched == m_cover) {
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            Q_EMIT coverClicked();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
    // The arrow keys walk the frames and the buttons; a button would otherwise
    // only move between the buttons.
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0) {
            switch (key->key()) {
            case Qt::Key_Left:
            case Qt::Key_Up:
                moveFocus(-1);
                return true;
            case Qt::Key_Right:
            case Qt::Key_Down:
                moveFocus(1);
                return true;
            default:
                break;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

bool BoardView::moveInGrid(QObject *from, int key)
{
    const int tiles = m_size.tiles();
    int tile = 0;
    for (int t = 1; t <= tiles; ++t)
        if (from == &tileImage(t))
            tile = t;
    QWidget *next = nullptr;
    if (tile > 0) {
        // Across the tiles as a grid, without wrapping; down from the bottom
        // row to the buttons.
        const int column = m_size.column(tile);
        const int row = m_size.row(tile);
        if (key == Qt::Key_Left && column > 0)
            next = &tileImage(tile - 1);
        else if (key == Qt::Key_Right && column < m_size.columns - 1)
            next = &tileImage(tile + 1);
        else if (key == Qt::Key_Up && row > 0)
            next = &tileImage(tile - m_size.columns);
        else if (key == Qt::Key_Down && row < m_size.rows - 1)
            next = &tileImage(tile + m_size.columns);
        else if (key == Qt::Key_Down && !m_focusChain.isEmpty())
            next = m_focusChain.first();
        else if (key != Qt::Key_Left && key != Qt::Key_Right && key != Qt::Key_Up)
            return false;
    } else {
        const auto index = m_focusChain.indexOf(qobject_cast<QWidget *>(from));
        if (index < 0)
            return false;
        // From the buttons, up to the board's tile; left and right between them.
        if (key == Qt::Key_Up)
            next = &tileImage(m_currentTile);
        else if (key == Qt::Key_Left && index > 0)
            next = m_focusChain[index - 1];
        else if (key == Qt::Key_Right && index + 1 < m_focusChain.size())
            next = m_focusChain[index + 1];
        else if (key != Qt::Key_Left && key != Qt::Key_Right && key != Qt::Key_Down)
            return false;
    }
    if (next)
        next->setFocus(Qt::OtherFocusReason);
    return true;
}

void BoardView::moveFocus(int step)
{
    QList<QWidget *> order;
    for (TilePanel *panel : m_panels)
        order.append(panel);
    order.append(m_focusChain);
    const auto size = static_cast<int>(order.size());
    int current = static_cast<int>(order.indexOf(m_clientArea.window()->focusWidget()));
    if (current < 0)
        current = step > 0 ? size - 1 : 0;
    const int next = ((current + step) % size + size) % size;
    order[next]->setFocus(Qt::OtherFocusReason);
}

} // namespace velturine
