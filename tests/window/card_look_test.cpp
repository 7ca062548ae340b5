// SPDX-License-Identifier: GPL-3.0-or-later
// The modern look: cards drawn on face-down tiles, found pairs set apart, the
// classic board untouched with the look off, readable colours in light and
// dark, and the animations on a virtual clock that ends on the game's state
// without moving the game's own timers.
#include "engine/dispatch.h"
#include "engine/game.h"
#include "fake_timer.h"
#include "pictures/picture_set.h"
#include "scripted_dialogs.h"
#include "seeded_random.h"
#include "tests/pictures/picture_files.h"
#include "virtual_clock.h"
#include "window/animation_clock.h"
#include "window/board_view.h"
#include "window/card_look.h"
#include "window/card_table.h"
#include "window/color_scheme_portal.h"
#include "window/tile_image.h"

#include <QDBusConnection>
#include <QDBusVariant>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace velturine;
using velturine::fakes::FakeTimer;
using velturine::fakes::VirtualClock;

namespace
{

// The animation clock on the test's virtual time: one frame every 16 ms,
// delivered among the game's timers in deadline order.
class VirtualFrames : public AnimationClock
{
  public:
    VirtualFrames(VirtualClock &clock, Dialogs &dialogs)
        : m_clock(clock), m_timer(clock, "frames", 16, dialogs)
    {
        m_timer.setHandler([this] { frame(); });
    }
    std::int64_t now() const override { return m_clock.now(); }
    void setRunning(bool running) override
    {
        if (running != m_timer.enabled())
            m_timer.setEnabled(running);
    }
    bool running() const override { return m_timer.enabled(); }

  private:
    VirtualClock &m_clock;
    FakeTimer m_timer;
};

// The desktop's settings portal as far as the colour scheme goes.
class FakePortal : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

  public:
    uint scheme = 1;

  public Q_SLOTS:
    QDBusVariant Read(const QString &group, const QString &key)
    {
        const bool known = group == QStringLiteral("org.freedesktop.appearance") &&
                           key == QStringLiteral("color-scheme");
        // The portal wraps the value in a variant of its own.
        return QDBusVariant(QVariant::fromValue(QDBusVariant(known ? scheme : 0u)));
    }

  Q_SIGNALS:
    void SettingChanged(const QString &group, const QString &key, const QDBusVariant &value);
};

// A board view playing a real game on fake timers, all on one virtual clock.
struct Table {
    explicit Table(bool modern, BoardSize size = kClassicBoard)
        : board(client, time, pictures, size),
          game(board, Timers{judge, clockTimer, blink, shuffle}, dialogs, random, size)
    {
        client.resize(900, 700);
        judge.setHandler([this] { dispatch(dialogs, [this] { game.judgeTick(); }); });
        clockTimer.setHandler([this] { dispatch(dialogs, [this] { game.clockTick(); }); });
        blink.setHandler([this] { dispatch(dialogs, [this] { game.blinkTick(); }); });
        shuffle.setHandler([this] { dispatch(dialogs, [this] { game.shuffleTick(); }); });
        game.events().subscribe(board);
        if (modern)
            board.setModernLook(true, &frames);
        client.show();
        game.windowCreated();
    }
    void deal()
    {
        game.windowShown();
        clock.advance(1000);
        // The deal's animation, if any, to its end.
        clock.advance(1000);
    }
    // Two tiles of the same pair, or of different pairs.
    std::pair<int, int> tiles(bool pair) const
    {
        for (int a = 1; a <= game.size().tiles(); ++a)
            for (int b = a + 1; b <= game.size().tiles(); ++b)
                if ((game.tile(a).pair == game.tile(b).pair) == pair)
                    return {a, b};
        return {0, 0};
    }
    void click(int t)
    {
        dispatch(dialogs, [this, t] { game.tileClicked(t); });
    }
    CardTable &cards() { return *client.findChild<CardTable *>(QStringLiteral("cardTable")); }
    TileImage &image(int t) { return board.tileImage(t); }
    // The times the game's own timers ticked, and which.
    std::vector<std::pair<std::int64_t, std::string>> gameTicks() const
    {
        std::vector<std::pair<std::int64_t, std::string>> ticks;
        for (const auto &tick : clock.tickLog())
            if (tick.timer != "frames")
                ticks.emplace_back(tick.time, tick.timer);
        return ticks;
    }
    int frameTicks() const
    {
        return static_cast<int>(std::count_if(clock.tickLog().begin(), clock.tickLog().end(),
                                              [](const auto &t) { return t.timer == "frames"; }));
    }

    VirtualClock clock;
    fakes::ScriptedDialogs dialogs;
    fakes::SeededRandom random{7};
    FakeTimer judge{clock, "judge", 500, dialogs};
    FakeTimer clockTimer{clock, "clock", 1000, dialogs};
    FakeTimer blink{clock, "blink", 250, dialogs};
    FakeTimer shuffle{clock, "shuffle", 100, dialogs};
    VirtualFrames frames{clock, dialogs};
    QWidget client;
    QLabel time{&client};
    std::shared_ptr<const PictureSet> pictures = std::make_shared<const PictureSet>(
        PictureSet::openShipped(picturefiles::ownSet(), PictureSet::kOwnCount));
    BoardView board;
    Game game;
};

// The card back as the look draws it on the table, at `size`.
QImage expectedBack(const CardLook &look, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(look.colors().table);
    QPainter painter(&image);
    look.drawCard(painter, QRectF(QPointF(0, 0), QSizeF(size)), CardFrame{CardSide::Back},
                  QImage());
    return image;
}

QImage grabbed(QWidget &widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

const CardFrame kAtRestBack{CardSide::Back};
const CardFrame kAtRestFace{CardSide::Face};

} // namespace

class CardLookTest : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    // A face-down tile must show the card back, the same on every tile and
    // every deal, and never the set's picture the classic board shows.
    void faceDownTilesShowTheCardBack()
    {
        for (const BoardSize size : {kClassicBoard, BoardSize{6, 6}}) {
            Table table(true, size);
            table.cards().setScheme(ColorScheme::Light);
            table.deal();
            const QImage back = expectedBack(table.cards().look(), table.image(1).size());
            for (int t = 1; t <= size.tiles(); ++t) {
                QCOMPARE(table.cards().frame(t), kAtRestBack);
                QCOMPARE(grabbed(table.image(t)), back);
            }
            // The classic back, one of the set's photographs, is not what shows.
            QImage classic(table.image(1).size(), QImage::Format_ARGB32_Premultiplied);
            classic.fill(Qt::black);
            QPainter(&classic).drawImage(0, 0, table.image(1).picture());
            QVERIFY(classic != back);
            // A new deal shows the same back.
            table.game.newGameChosen();
            table.clock.advance(2000);
            QCOMPARE(grabbed(table.image(2)), back);
        }
    }

    // The back is drawn for the screen's pixels at every size and ratio, as
    // sharp as its vectors: never a smaller drawing scaled up.
    void theCardBackIsSharpAtEverySizeAndRatio()
    {
        const CardLook look;
        for (const qreal ratio : {1.0, 2.0, 3.0}) {
            for (const QSize size : {QSize(109, 79), QSize(64, 45), QSize(230, 170)}) {
                QImage images[2];
                for (int direct = 0; direct < 2; ++direct) {
                    QImage &image = images[direct];
                    image = QImage(size * ratio, QImage::Format_ARGB32_Premultiplied);
                    image.setDevicePixelRatio(ratio);
                    image.fill(look.colors().table);
                    QPainter painter(&image);
                    const QRectF place(QPointF(0, 0), QSizeF(size));
                    if (direct)
                        look.drawBack(painter, place);
                    else
                        look.drawCard(painter, place, kAtRestBack, QImage());
                }
                int worst = 0;
                for (int y = 0; y < images[0].height(); ++y)
                    for (int x = 0; x < images[0].width(); ++x) {
                        const QColor a = images[0].pixelColor(x, y);
                        const QColor b = images[1].pixelColor(x, y);
                        worst = std::max({worst, std::abs(a.red() - b.red()),
                                          std::abs(a.green() - b.green()),
                                          std::abs(a.blue() - b.blue())});
                    }
                QVERIFY2(worst <= 2, qPrintable(QStringLiteral("%1x%2 at %3: %4")
                                                    .arg(size.width())
                                                    .arg(size.height())
                                                    .arg(ratio)
                                                    .arg(worst)));
            }
        }
    }

    // A found pair must end dimmed with its check mark, its face still there,
    // while the tiles still in play stay as they are.
    void foundPairsAreSetApart()
    {
        Table table(true);
        table.cards().setScheme(ColorScheme::Dark);
        table.deal();
        const auto [a, b] = table.tiles(true);
        table.click(a);
        table.click(b);
        table.clock.advance(500); // judged
        QVERIFY(table.cards().frame(a).glow > 0.0 || table.cards().frame(a).aside < 1.0);
        table.clock.advance(CardAnimation::kGlowMs + CardAnimation::kAsideMs + 50);
        const CardLook &look = table.cards().look();
        for (const int t : {a, b}) {
            CardFrame aside = kAtRestFace;
            aside.aside = 1.0;
            QCOMPARE(table.cards().frame(t), aside);
            const QImage shown = grabbed(table.image(t));
            // The badge's colour near the top right corner.
            const QSize size = shown.size();
            const double r = std::max(6.0, std::min(size.width(), size.height()) * 0.15);
            const QPoint badge(static_cast<int>(size.width() - r * 1.3 + r * 0.6),
                               static_cast<int>(r * 1.3 - r * 0.6));
            QCOMPARE(shown.pixelColor(badge), look.colors().badge);
            // Dimmed: darker on the dark table than the face drawn in full.
            QImage full(size, QImage::Format_ARGB32_Premultiplied);
            full.fill(look.colors().table);
            QPainter painter(&full);
            look.drawCard(painter, QRectF(QPointF(0, 0), QSizeF(size)), kAtRestFace,
                          table.image(t).picture());
            const QPoint middle(size.width() / 2, size.height() / 2);
            QVERIFY(shown.pixelColor(middle) != full.pixelColor(middle));
            QVERIFY(shown.pixelColor(middle) != look.colors().table);
        }
        const int other = a == 1 ? (b == 2 ? 3 : 2) : 1;
        QCOMPARE(table.cards().frame(other), kAtRestBack);
    }

    // With the look off, nothing of it may show: the board is drawn exactly as
    // before it was ever turned on, table colour included.
    void theClassicPixelsStayWithTheLookOff()
    {
        Table table(false);
        table.deal();
        const auto [a, b] = table.tiles(true);
        table.click(a);
        table.click(b);
        table.clock.advance(2000);
        table.click(table.tiles(false).first == a ? 12 : table.tiles(false).first);
        const QImage classic = grabbed(table.client);
        table.board.setModernLook(true, &table.frames);
        QVERIFY(grabbed(table.client) != classic);
        table.board.setModernLook(false);
        QCOMPARE(grabbed(table.client), classic);
        QVERIFY(!table.frames.running());
    }

    // A screen reader hears the same of the board in both looks, and the
    // pause covers it in both, its text in the look's colour.
    void theBoardSaysAndCoversTheSameInBothLooks()
    {
        QStringList said[2];
        for (const bool modern : {false, true}) {
            Table table(modern);
            table.deal();
            const auto [a, b] = table.tiles(true);
            table.click(a);
            table.click(b);
            table.clock.advance(2000);
            table.click(a == 1 || b == 1 ? (a == 2 || b == 2 ? 3 : 2) : 1);
            for (int t = 1; t <= 12; ++t)
                said[modern] << table.image(t).accessibleDescription();
            table.board.setPaused(true);
            auto *cover = table.client.findChild<QLabel *>(QStringLiteral("pauseCover"));
            QVERIFY(cover && cover->isVisible());
            QCOMPARE(table.client.childAt(table.image(1).mapTo(&table.client, QPoint(5, 5))),
                     cover);
            QCOMPARE(cover->palette().color(QPalette::WindowText),
                     modern ? table.cards().look().colors().text : QColor(Qt::white));
            said[modern] << table.image(1).accessibleDescription();
        }
        QCOMPARE(said[1], said[0]);
        QVERIFY(said[0].contains(QStringLiteral("face down")));
        QCOMPARE(said[0].last(), QStringLiteral("covered"));
    }

    // Every colour pair a player reads keeps 4.5 : 1 in both schemes, and each
    // palette picks its scheme.
    void colorsKeepTheirContrastInLightAndDark()
    {
        for (const ColorScheme scheme : {ColorScheme::Light, ColorScheme::Dark}) {
            const CardColors c = CardLook::colorsOf(scheme);
            const std::pair<QColor, QColor> pairs[] = {
                {c.text, c.table}, {c.mark, c.back}, {c.check, c.badge}};
            for (const auto &[fore, ground] : pairs)
                QVERIFY2(CardLook::contrast(fore, ground) >= 4.5,
                         qPrintable(fore.name() + QStringLiteral(" on ") + ground.name()));
        }
        QCOMPARE(CardLook::contrast(Qt::black, Qt::white), 21.0);
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
        QPalette light;
        light.setColor(QPalette::Window, QColor(0xef, 0xef, 0xef));
        QCOMPARE(CardLook::schemeOf(dark), ColorScheme::Dark);
        QCOMPARE(CardLook::schemeOf(light), ColorScheme::Light);
        // The desktop's preference as its settings portal says it.
        QCOMPARE(ColorSchemePortal::schemeOf(QVariant::fromValue(1u)), ColorScheme::Dark);
        QCOMPARE(ColorSchemePortal::schemeOf(QVariant::fromValue(QDBusVariant(2u))),
                 ColorScheme::Light);
        QCOMPARE(ColorSchemePortal::schemeOf(QVariant::fromValue(0u)), std::nullopt);
        QCOMPARE(ColorSchemePortal::schemeOf(QVariant(QStringLiteral("dark"))), std::nullopt);

        // The labels on the table take the scheme's text colour, and give it back.
        Table table(true);
        for (const ColorScheme scheme : {ColorScheme::Light, ColorScheme::Dark}) {
            table.cards().setScheme(scheme);
            QCOMPARE(table.client.palette().color(QPalette::Window),
                     CardLook::colorsOf(scheme).table);
            QCOMPARE(table.time.palette().color(QPalette::WindowText),
                     CardLook::colorsOf(scheme).text);
        }
        table.board.setModernLook(false);
        QCOMPARE(table.client.palette().color(QPalette::Window), QColor(0, 0, 160));
    }

    // The desktop's preference, read without waiting and heard when it
    // changes, chooses the scheme over the palette's. Runs on a private
    // session bus (card_look_portal_test).
    void theDesktopsPreferenceIsHeard()
    {
        if (!qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
            QSKIP("no session bus");
        // The portal on a connection of its own, as another program on the bus.
        QDBusConnection bus =
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("portal"));
        FakePortal portal;
        QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
        QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal,
                                   QDBusConnection::ExportAllSlots |
                                       QDBusConnection::ExportAllSignals));
        Table table(true);
        // Start-up does not wait: the palette's light scheme until the answer.
        QCOMPARE(table.cards().look().scheme(), ColorScheme::Light);
        QTRY_COMPARE(table.cards().look().scheme(), ColorScheme::Dark);
        QCOMPARE(table.client.palette().color(QPalette::Window),
                 CardLook::colorsOf(ColorScheme::Dark).table);
        Q_EMIT portal.SettingChanged(QStringLiteral("org.freedesktop.appearance"),
                                     QStringLiteral("color-scheme"), QDBusVariant(2u));
        QTRY_COMPARE(table.cards().look().scheme(), ColorScheme::Light);
        bus.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
        bus.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
        QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
    }

    // A turn animates only in the drawing: the judge ticks when it would have
    // without the look, the cards turn over in kTurnMs and end on what the game
    // said, and then no frame runs.
    void turningEndsOnTheGamesStateAndKeepsTheJudgesTime()
    {
        std::vector<std::pair<std::int64_t, std::string>> ticks[2];
        for (const bool modern : {false, true}) {
            Table table(modern);
            table.deal();
            const auto [a, b] = table.tiles(false);
            table.click(a);
            table.clock.advance(CardAnimation::kTurnMs / 4);
            table.click(b);
            if (modern) {
                const CardFrame first = table.cards().frame(a);
                QCOMPARE(first.side, CardSide::Back); // still closing on its back
                QVERIFY(first.width < 1.0);
                // One frame more draws the turn's end, and then none.
                table.clock.advance(CardAnimation::kTurnMs + 16);
                QCOMPARE(table.cards().frame(a), kAtRestFace);
                QCOMPARE(table.cards().frame(b), kAtRestFace);
                QVERIFY(!table.frames.running());
            }
            table.clock.advance(1000);
            if (modern) {
                QCOMPARE(table.cards().frame(a), kAtRestBack);
                QCOMPARE(table.cards().frame(b), kAtRestBack);
                QVERIFY(!table.frames.running());
            }
            ticks[modern] = table.gameTicks();
        }
        QCOMPARE(ticks[1], ticks[0]);
    }

    // The shuffle's ten deals make one gathering and dealing, under a second,
    // which ends on the game's deal; the frames stop with it.
    void theDealIsOneShortAnimation()
    {
        Table table(true);
        table.game.windowShown();
        table.clock.advance(100); // the first deal, one not shown
        QVERIFY(table.cards().dealing());
        QVERIFY(table.cards().frame(1).travel < 1.0 || table.clock.now() == 100);
        table.clock.advance(CardAnimation::kGatherMs);
        QVERIFY(table.cards().frame(1).travel < 0.05);
        table.clock.advance(CardAnimation::kDealMs + 16);
        QVERIFY(!table.cards().dealing());
        QVERIFY(table.clock.now() < 1000);
        const int frames = table.frameTicks();
        QVERIFY(frames <= (CardAnimation::kGatherMs + CardAnimation::kDealMs) / 16 + 2);
        table.clock.advance(2000); // the rest of the shuffle
        QCOMPARE(table.frameTicks(), frames);
        QVERIFY(!table.frames.running());
        for (int t = 1; t <= 12; ++t) {
            QCOMPARE(table.cards().frame(t), kAtRestBack);
            QCOMPARE(table.game.tile(t).state, TileState::FaceDown);
        }
        QVERIFY(!table.client.findChild<QWidget *>(QStringLiteral("dealLayer"))->isVisible());
    }

    // On the window's own frame clock, frames run while cards move and stop
    // when they stop: an idle board wakes nothing.
    void theFrameTimerRunsOnlyWhileCardsMove()
    {
        Table table(false);
        table.board.setModernLook(true);
        auto *frames = table.client.findChild<QTimer *>(QStringLiteral("cardFrames"));
        QVERIFY(frames);
        table.deal();
        // The deal's animation runs on the wall clock's time here.
        QTRY_VERIFY_WITH_TIMEOUT(!frames->isActive(), 2000);
        table.click(1);
        QVERIFY(frames->isActive());
        QTRY_VERIFY_WITH_TIMEOUT(!frames->isActive(), 2000);
        QCOMPARE(table.cards().frame(1), kAtRestFace);
    }

    // With Reduce Flashing nothing moves: every change at once, the deal a
    // single change, the found pair's ring steady, and never a frame.
    void reduceFlashingMovesNothing()
    {
        Table table(true);
        table.board.setReduceFlashing(true);
        table.deal();
        const auto [a, b] = table.tiles(true);
        table.click(a);
        QCOMPARE(table.cards().frame(a), kAtRestFace);
        table.click(b);
        table.clock.advance(500);
        CardFrame aside = kAtRestFace;
        aside.aside = 1.0;
        QCOMPARE(table.cards().frame(a), aside);
        QVERIFY(table.image(a).highlighted());
        table.game.newGameChosen();
        table.clock.advance(100);
        QVERIFY(!table.cards().dealing());
        table.clock.advance(1000);
        QCOMPARE(table.frameTicks(), 0);
        QCOMPARE(table.cards().frame(a), kAtRestBack);
    }
};

QTEST_MAIN(CardLookTest)
#include "card_look_test.moc"
