// SPDX-License-Identifier: GPL-3.0-or-later
#include "card_table.h"

#include "color_scheme_portal.h"
#include "frame_clock.h"
#include "tile_image.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QTimer>

#include <algorithm>

namespace velturine
{

namespace
{

// An AnimationClock the table was given, owned elsewhere.
class BorrowedClock : public AnimationClock
{
  public:
    // Takes the clock's frame handler for itself and passes each call on through its own frame(),
    // so an animation built on this wrapper runs at the pace of the borrowed clock.
    explicit BorrowedClock(AnimationClock &clock) : m_clock(clock)
    {
        m_clock.setFrameHandler([this] { frame(); });
    }
    ~BorrowedClock() override
    {
        // The handler holds this object's address, so it must be emptied before the object goes.
        // The clock lives on with its owner and is left stopped.
        m_clock.setFrameHandler({});
        m_clock.setRunning(false);
    }
    std::int64_t now() const override { return m_clock.now(); }
    void setRunning(bool running) override { m_clock.setRunning(running); }
    bool running() const override { return m_clock.running(); }

  private:
    AnimationClock &m_clock;
};

} // namespace

CardTable::CardTable(QWidget &clientArea) : QObject(&clientArea), m_clientArea(clientArea) {}

CardTable::~CardTable()
{
    release();
}

void CardTable::setTiles(const std::vector<QWidget *> &frames,
                         const std::vector<TileImage *> &tiles)
{
    // Off, the new tiles are only recorded. On, the event filters must also move from the old
    // widgets to the new ones, and the animation must learn the new count.
    const bool on = isOn();
    if (on) {
        // The old board's widgets may be deleted by now; their QPointers are null then and are
        // skipped.
        for (const auto &frame : m_frames)
            if (frame)
                frame->removeEventFilter(this);
        for (const auto &tile : m_tileImages)
            if (tile)
                tile->removeEventFilter(this);
    }
    m_frames.assign(frames.begin(), frames.end());
    m_tileImages.assign(tiles.begin(), tiles.end());
    // Every tile starts as showing nothing and in play; the board's later calls to show() and
    // setInPlay() fill in the rest.
    m_tiles.assign(tiles.size(), Tile{});
    m_shuffling = false;
    m_dealHidden = false;
    if (on) {
        m_animation->setTiles(static_cast<int>(tiles.size()));
        for (QWidget *frame : frames)
            frame->installEventFilter(this);
        for (TileImage *tile : tiles)
            tile->installEventFilter(this);
        // While the layer is visible paintTile() leaves the cards out, so a layer left over from
        // the old board's deal would keep the new tiles empty.
        if (m_dealLayer)
            m_dealLayer->hide();
    }
}

void CardTable::setOn(bool on, AnimationClock *clock)
{
    // Asked for the state it is already in, the table does nothing: a different `clock` given
    // while the look is on is not taken up.
    if (on == isOn())
        return;
    if (!on) {
        release();
        return;
    }
    if (clock)
        m_ownClock = std::make_unique<BorrowedClock>(*clock);
    else
        m_ownClock = std::make_unique<FrameClock>(this);
    m_animation = std::make_unique<CardAnimation>(*m_ownClock);
    m_animation->setTiles(static_cast<int>(m_tiles.size()));
    m_animation->setRepaint(
        [this](const std::vector<int> &tiles, bool dealing) { repaint(tiles, dealing); });
    // The game as it is, at once.
    m_animation->setMotion(false);
    // Tiles are numbered from 1 and the vector from 0: tile 1 is m_tiles[0]. The sides and places
    // recorded while the look was off are handed over here.
    for (int t = 1; t <= static_cast<int>(m_tiles.size()); ++t) {
        const Tile &tile = m_tiles[static_cast<std::size_t>(t - 1)];
        m_animation->show(t, tile.side);
        m_animation->setAside(t, !tile.inPlay);
    }
    // Motion is on after every turning on. setMotion() has no effect while the look is off, so a
    // caller that wants changes at once must call it after setOn().
    m_animation->setMotion(true);

    m_dealLayer = new QWidget(&m_clientArea);
    m_dealLayer->setObjectName(QStringLiteral("dealLayer"));
    // The layer covers the tiles during a deal; with this attribute clicks still reach the tiles
    // below it.
    m_dealLayer->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_dealLayer->hide();
    // The layer is a plain QWidget with no drawing of its own: eventFilter() catches its paint
    // event and calls paintDeal().
    m_dealLayer->installEventFilter(this);
    for (const auto &frame : m_frames)
        if (frame)
            frame->installEventFilter(this);
    for (const auto &tile : m_tileImages)
        if (tile)
            tile->installEventFilter(this);
    m_clientArea.installEventFilter(this);

    // A scheme set by the portal or by setScheme() outlives turning the look off, and m_look still
    // holds it; the palette decides only until then.
    if (!m_schemeFromDesktop)
        m_look = CardLook(CardLook::schemeOf(QGuiApplication::palette()));
    applyColors();
    // The desktop's preference is asked for after the window is drawn, and
    // heard whenever it comes.
    QTimer::singleShot(0, this, [this] {
        // The look may have gone off before the timer fires. Turned on, off and on again within
        // one pass of the event loop, it has two timers waiting: the first makes the portal and
        // the second finds it here.
        if (!isOn() || m_portal)
            return;
        m_portal = new ColorSchemePortal(this);
        connect(m_portal, &ColorSchemePortal::schemePreferred, this, [this](ColorScheme scheme) {
            // Set even when the scheme is the one already shown, because from now on
            // followPalette() must leave the look alone.
            m_schemeFromDesktop = true;
            if (isOn() && scheme != m_look.scheme()) {
                m_look = CardLook(scheme);
                applyColors();
            }
        });
    });
}

// Hands painting back to the widgets: without the filters their own paint events run again, and
// update() asks for one at once. It may be called with the look already off, as the destructor
// does; the pointers are null then and the label list is empty.
void CardTable::release()
{
    for (const auto &frame : m_frames)
        if (frame) {
            frame->removeEventFilter(this);
            frame->update();
        }
    for (const auto &tile : m_tileImages)
        if (tile) {
            tile->removeEventFilter(this);
            tile->update();
        }
    m_clientArea.removeEventFilter(this);
    for (const Adopted &adopted : m_labels)
        if (adopted.label)
            adopted.label->setPalette(adopted.palette);
    m_labels.clear();
    // The QPointer is null if the layer has already been deleted with its parent, and deleting
    // null does nothing.
    delete m_dealLayer.data();
    m_dealLayer = nullptr;
    delete m_portal;
    // The timer in setOn() makes a portal only when this is null, so it must be cleared for the
    // next turning on.
    m_portal = nullptr;
    // The animation was built on the clock by reference, so it goes first. With it gone, isOn() is
    // false.
    m_animation.reset();
    m_ownClock.reset();
}

void CardTable::setMotion(bool on)
{
    if (m_animation)
        m_animation->setMotion(on);
}

void CardTable::setScheme(ColorScheme scheme)
{
    m_schemeFromDesktop = true;
    m_look = CardLook(scheme);
    if (isOn())
        applyColors();
}

void CardTable::applyColors()
{
    QPalette palette = m_clientArea.palette();
    palette.setColor(QPalette::Window, m_look.colors().table);
    m_clientArea.setPalette(palette);
    // Only direct children are found here; a label deeper in the area can come in through
    // adoptLabel(). Searching each time also picks up labels added since the last change of
    // colours.
    for (QLabel *label : m_clientArea.findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        adopt(*label);
    for (const Adopted &adopted : m_labels) {
        if (!adopted.label)
            continue;
        // Starts from the saved palette, not the label's present one, so that changes of scheme do
        // not build on each other and the saved copy stays as it was.
        QPalette own = adopted.palette;
        own.setColor(QPalette::WindowText, m_look.colors().text);
        adopted.label->setPalette(own);
    }
    for (const auto &tile : m_tileImages)
        if (tile)
            tile->update();
}

void CardTable::adopt(QLabel &label)
{
    // A label's own palette is saved once, at first sight. Saved again later, it would already
    // hold the look's text colour, and release() would give that back.
    const bool known = std::any_of(m_labels.begin(), m_labels.end(),
                                   [&](const Adopted &a) { return a.label == &label; });
    if (!known)
        m_labels.push_back({&label, label.palette()});
}

void CardTable::adoptLabel(QLabel &label)
{
    if (!isOn())
        return;
    adopt(label);
    applyColors();
}

void CardTable::followPalette()
{
    if (m_schemeFromDesktop)
        return;
    const ColorScheme scheme = CardLook::schemeOf(QGuiApplication::palette());
    if (scheme != m_look.scheme()) {
        m_look = CardLook(scheme);
        applyColors();
    }
}

void CardTable::show(int tile, bool face, const QImage &picture)
{
    if (tile < 1 || tile > static_cast<int>(m_tiles.size()))
        return;
    // Recorded with the look on or off, since setOn() shows the game from these records.
    Tile &t = m_tiles[static_cast<std::size_t>(tile - 1)];
    t.side = face ? CardSide::Face : CardSide::Back;
    // A turn to the back keeps the last picture, because painting hands it to drawCard() whatever
    // the side, also while the card is still turning.
    if (face)
        t.face = picture;
    if (m_animation)
        m_animation->show(tile, t.side);
}

void CardTable::clear(int tile)
{
    if (tile < 1 || tile > static_cast<int>(m_tiles.size()))
        return;
    m_tiles[static_cast<std::size_t>(tile - 1)].side = CardSide::None;
    if (m_animation)
        m_animation->clear(tile);
    // Only tiles cleared after setDealShown(true) count, as ++ is reached last. With 12 tiles, the
    // clears of the hidden deals are passed over and the twelfth clear of the shown deal ends the
    // shuffle, so that the next hidden deal starts a new gathering.
    if (m_shuffling && !m_dealHidden && ++m_clearedSinceShown >= static_cast<int>(m_tiles.size()))
        m_shuffling = false;
}

void CardTable::setInPlay(int tile, bool inPlay)
{
    if (tile < 1 || tile > static_cast<int>(m_tiles.size()))
        return;
    m_tiles[static_cast<std::size_t>(tile - 1)].inPlay = inPlay;
    if (!m_animation)
        return;
    m_animation->setAside(tile, !inPlay);
    if (TileImage *image = m_tileImages[static_cast<std::size_t>(tile - 1)])
        image->update();
}

void CardTable::setDealShown(bool shown)
{
    // For calls of false, false, true, the first starts the one animated deal, the second finds
    // m_shuffling set and returns, and the third restarts the count that clear() keeps.
    m_dealHidden = !shown;
    m_clearedSinceShown = 0;
    if (shown || m_shuffling)
        return;
    // The first of a shuffle's deals that need not be seen: the cards are
    // gathered and dealt out once, and the shuffle's other deals change
    // nothing in sight, since every back looks the same.
    m_shuffling = true;
    if (m_animation)
        m_animation->startDeal();
}

CardFrame CardTable::frame(int tile) const
{
    return m_animation ? m_animation->frame(tile) : CardFrame{};
}

bool CardTable::dealing() const
{
    return m_animation && m_animation->dealing();
}

// Gives the tile's number from 1, or 0 for a widget that is no tile; eventFilter() relies on 0
// reading as false.
int CardTable::tileOf(const QObject *widget) const
{
    for (std::size_t i = 0; i < m_tileImages.size(); ++i)
        if (m_tileImages[i].data() == widget)
            return static_cast<int>(i) + 1;
    return 0;
}

void CardTable::repaint(const std::vector<int> &tiles, bool dealing)
{
    for (const int t : tiles)
        if (t <= static_cast<int>(m_tileImages.size()))
            if (TileImage *image = m_tileImages[static_cast<std::size_t>(t - 1)])
                image->update();
    // `dealing` says that this call concerns a deal, while m_animation->dealing() says whether it
    // still runs. The first set and the second not means that the deal has just ended.
    if (!dealing || !m_dealLayer)
        return;
    if (m_animation->dealing()) {
        // Over the tiles' frames, wherever they are now.
        QRect area;
        for (const auto &frame : m_frames)
            if (frame)
                area = area.united(frame->geometry());
        if (m_dealLayer->geometry() != area)
            m_dealLayer->setGeometry(area);
        if (!m_dealLayer->isVisible()) {
            // The tiles are repainted once as the layer appears, so that their cards vanish below
            // it and are not seen twice.
            m_dealLayer->show();
            m_dealLayer->raise();
            for (const auto &tile : m_tileImages)
                if (tile)
                    tile->update();
        }
        m_dealLayer->update();
    } else {
        // Hidden before the tiles are updated, since paintTile() draws a card only while the layer
        // is not visible.
        m_dealLayer->hide();
        for (const auto &tile : m_tileImages)
            if (tile)
                tile->update();
    }
}

void CardTable::paintTile(TileImage &tile, int index)
{
    QPainter painter(&tile);
    const QRectF place = tile.rect();
    // During the deal the card is drawn on its way, above the tiles.
    if (!(m_dealLayer && m_dealLayer->isVisible())) {
        const CardFrame f = m_animation->frame(index);
        m_look.drawCard(painter, place, f, m_tiles[static_cast<std::size_t>(index - 1)].face);
        // With Reduce Flashing the found pair's mark stands still.
        if (tile.highlighted() && f.side != CardSide::None)
            m_look.drawRing(painter, place);
    }
    // Drawn during a deal too, so the keyboard's place on the board stays in sight.
    if (tile.hasFocus())
        m_look.drawFocus(painter, place);
}

void CardTable::paintDeal()
{
    QPainter painter(m_dealLayer);
    const QPoint origin = m_dealLayer->pos();
    const QRectF area(QPointF(0, 0), QSizeF(m_dealLayer->size()));
    // The last tiles dealt lie lowest, as a stack dealt from its top.
    for (int t = static_cast<int>(m_tileImages.size()); t >= 1; --t) {
        TileImage *tile = m_tileImages[static_cast<std::size_t>(t - 1)];
        if (!tile)
            continue;
        // The tile's corner is mapped to the client area, and the layer's own position there is
        // taken off, which gives the layer's coordinates.
        const QRectF home(QPointF(tile->mapTo(&m_clientArea, QPoint(0, 0)) - origin),
                          QSizeF(tile->size()));
        CardFrame f = m_animation->frame(t);
        // A tile cleared for the coming deal still has a card on its way, shown by its back.
        if (f.side == CardSide::None)
            f.side = CardSide::Back;
        QRectF stack = home;
        // Each card lies 0.3 pixels higher than the one numbered before it: tile 1 sits 0.3 above
        // the centre and tile 12 sits 3.6 above, which gives the stack its thickness.
        stack.moveCenter(area.center() - QPointF(0, t * 0.3));
        const double p = f.travel;
        // Travel 0 is the stack and 1 the tile's own place. From x = 200 in the stack to x = 40 at
        // home, a travel of 0.25 gives 150 + 10 = 160.
        const QPointF at = stack.topLeft() * (1.0 - p) + home.topLeft() * p;
        m_look.drawCard(painter, QRectF(at, home.size()), f,
                        m_tiles[static_cast<std::size_t>(t - 1)].face);
    }
}

// Returning true for a paint event keeps the widget's own paintEvent from running, which is how
// the look replaces the classic drawing. Other events pass through, so the tiles still handle
// clicks and keys themselves.
bool CardTable::eventFilter(QObject *watched, QEvent *event)
{
    if (!isOn())
        return QObject::eventFilter(watched, event);
    if (watched == &m_clientArea) {
        // The area is only listened to; its own paint event goes on and fills the table with the
        // Window colour that applyColors() set.
        if (event->type() == QEvent::ApplicationPaletteChange)
            followPalette();
        return QObject::eventFilter(watched, event);
    }
    if (event->type() != QEvent::Paint)
        return QObject::eventFilter(watched, event);
    if (watched == m_dealLayer) {
        paintDeal();
        return true;
    }
    if (const int t = tileOf(watched)) {
        paintTile(*m_tileImages[static_cast<std::size_t>(t - 1)], t);
        return true;
    }
    // A tile's frame draws nothing: the table shows around the card.
    return std::any_of(m_frames.begin(), m_frames.end(),
                       [watched](const QPointer<QWidget> &frame) { return frame == watched; });
}

} // namespace velturine
