// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_sheet.h"
#include "tile_frame_expectations.h"
#include "window/tile_image.h"
#include "window/tile_panel.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <cstdlib>
#include <memory>
#include <vector>

using velturine::TileImage;
using velturine::TilePanel;

namespace
{

using tiletest::expectedFrame;
using tiletest::kHighlight;
using tiletest::kShadow;
const QColor kBlack(0, 0, 0);

// One tile as the window builds it: a 115x85 panel with the picture control inside.
struct Tile {
    Tile()
    {
        panel.resize(115, 85);
        image->setGeometry(panel.innerRect());
    }
    QImage grab() { return panel.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    TilePanel panel;
    TileImage *image = new TileImage(&panel);
};

QImage picture(int index)
{
    const QImage sheet = testsheet::makeSheet();
    return sheet.copy((index % 4) * 115, (index / 4) * 81, 115, 81);
}

void sendMouse(QWidget *widget, QEvent::Type type, Qt::MouseButton button, QPoint pos)
{
    const Qt::MouseButtons buttons =
        (type == QEvent::MouseButtonRelease) ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(pos), widget->mapToGlobal(QPointF(pos)), button, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// One step of a mouse gesture on a tile: where it happens and with which button.
enum MouseStep {
    PressInside,
    ReleaseInside,
    DoubleClickInside, ///< the second press of a double click
    ReleaseOutside,
    RightPressInside,
    RightReleaseInside,
};

} // namespace

class TileTest : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    // Catches a bevel drawn with the wrong widths, colours or corner pixels,
    // and a tile that is not black before its first picture.
    void anEmptyTileIsBlackInsideThreeRaisedRings()
    {
        Tile tile;
        const QImage grabbed = tile.grab();
        QCOMPARE(grabbed.size(), QSize(115, 85));
        for (int y = 0; y < 85; ++y)
            for (int x = 0; x < 115; ++x) {
                const QColor frame = expectedFrame(x, y);
                const QColor expected = frame.isValid() ? frame : kBlack;
                QVERIFY2(grabbed.pixelColor(x, y) == expected,
                         qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
            }
        // The corners where highlight and shadow meet, spelled out.
        QCOMPARE(grabbed.pixelColor(0, 0), kHighlight);
        QCOMPARE(grabbed.pixelColor(114, 0), kShadow);
        QCOMPARE(grabbed.pixelColor(0, 84), kShadow);
        QCOMPARE(grabbed.pixelColor(113, 1), kShadow);
        QCOMPARE(grabbed.pixelColor(112, 2), kShadow);
        QCOMPARE(grabbed.pixelColor(2, 82), kShadow);
        QCOMPARE(grabbed.pixelColor(2, 81), kHighlight);
        QCOMPARE(grabbed.pixelColor(3, 3), kBlack);
        QCOMPARE(grabbed.pixelColor(111, 81), kBlack);
    }

    // Catches a picture drawn at the corner, stretched, or over the frame: the
    // tile shows picture columns 3 to 111 and rows 1 to 79.
    void aPictureIsCentredInTheFrameAndClipped()
    {
        Tile tile;
        const QImage shown = picture(17);
        tile.image->showPicture(shown);
        const QImage grabbed = tile.grab();
        for (int y = 0; y < 79; ++y)
            for (int x = 0; x < 109; ++x)
                QVERIFY2(grabbed.pixelColor(3 + x, 3 + y) == shown.pixelColor(x + 3, y + 1),
                         qPrintable(QStringLiteral("inner pixel %1,%2").arg(x).arg(y)));
        for (int y = 0; y < 85; ++y)
            for (int x = 0; x < 115; ++x)
                if (expectedFrame(x, y).isValid())
                    QVERIFY2(grabbed.pixelColor(x, y) == expectedFrame(x, y),
                             qPrintable(QStringLiteral("frame pixel %1,%2").arg(x).arg(y)));
    }

    // Catches a picture painted over the old one without overwriting all of it,
    // and a tile that keeps a link to the caller's image instead of its own copy.
    void aNewPictureLeavesNoTraceOfTheOld()
    {
        Tile replaced;
        replaced.image->showPicture(picture(5));
        QImage second = picture(40);
        replaced.image->showPicture(second);
        second.fill(Qt::red);

        Tile fresh;
        fresh.image->showPicture(picture(40));
        QCOMPARE(replaced.grab(), fresh.grab());
        QCOMPARE(replaced.image->picture(), picture(40));
    }

    // Catches a tile that copies every picture it is given: the set holds
    // each picture once and the tiles share its pixels.
    void aTileSharesThePixelsOfItsPicture()
    {
        Tile tile;
        const QImage shown = picture(9);
        tile.image->showPicture(shown, QStringLiteral("Nine"));
        QCOMPARE(tile.image->picture().constBits(), shown.constBits());
        QCOMPARE(tile.image->pictureName(), QStringLiteral("Nine"));
        tile.image->clearPicture();
        QVERIFY(tile.image->pictureName().isEmpty());
    }

    // Catches a picture made for a denser screen (device pixel ratio 2) that
    // a plain screen draws at twice the size or off the (-3,-1) offset.
    void aDensePictureTakesThePlainOnesPlace()
    {
        Tile plain;
        plain.image->showPicture(picture(33));
        Tile dense;
        QImage doubled =
            picture(33).scaled(230, 162, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        doubled.setDevicePixelRatio(2);
        dense.image->showPicture(doubled);
        const QImage expected = plain.grab();
        const QImage grabbed = dense.grab();
        QCOMPARE(grabbed.size(), expected.size());
        for (int y = 0; y < 85; ++y)
            for (int x = 0; x < 115; ++x) {
                const QRgb a = grabbed.pixel(x, y);
                const QRgb b = expected.pixel(x, y);
                QVERIFY2(std::abs(qRed(a) - qRed(b)) <= 2 && std::abs(qGreen(a) - qGreen(b)) <= 2 &&
                             std::abs(qBlue(a) - qBlue(b)) <= 2,
                         qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
            }
    }

    // Catches a greyed or otherwise changed look on a matched tile.
    void aDisabledTileLooksTheSame()
    {
        Tile tile;
        tile.image->showPicture(picture(22));
        const QImage enabled = tile.grab();
        tile.image->setEnabled(false);
        QCOMPARE(tile.grab(), enabled);
    }

    // Catches a repaint between clearPicture and showPicture: the black inner
    // area must never reach the screen when both run in one handler.
    void clearThenShowNeverPaintsBlack()
    {
        Tile tile;
        tile.image->showPicture(picture(1));
        tile.panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tile.panel));

        struct PaintWatch : QObject {
            TileImage *image = nullptr;
            int paints = 0;
            int emptyPaints = 0;
            bool eventFilter(QObject *, QEvent *event) override
            {
                if (event->type() == QEvent::Paint) {
                    ++paints;
                    if (!image->hasPicture())
                        ++emptyPaints;
                }
                return false;
            }
        } watch;
        watch.image = tile.image;
        tile.image->installEventFilter(&watch);

        tile.image->clearPicture();
        tile.image->showPicture(picture(2));
        QTRY_VERIFY(watch.paints > 0);
        QCOMPARE(watch.emptyPaints, 0);
        QCOMPARE(tile.grab().pixelColor(3, 3), picture(2).pixelColor(3, 1));
    }

    void clicks_data()
    {
        QTest::addColumn<std::vector<MouseStep>>("sequence");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("clicks");
        QTest::newRow("press and release") << std::vector{PressInside, ReleaseInside} << true << 1;
        QTest::newRow("double click, second press as double click")
            << std::vector{PressInside, ReleaseInside, DoubleClickInside, ReleaseInside} << true
            << 1;
        QTest::newRow("double click, second press as press and double click")
            << std::vector{PressInside, ReleaseInside, PressInside, DoubleClickInside,
                           ReleaseInside}
            << true << 1;
        QTest::newRow("released outside") << std::vector{PressInside, ReleaseOutside} << true << 0;
        QTest::newRow("right button")
            << std::vector{RightPressInside, RightReleaseInside} << true << 0;
        QTest::newRow("disabled") << std::vector{PressInside, ReleaseInside} << false << 0;
        QTest::newRow("disabled, double click")
            << std::vector{PressInside, ReleaseInside, DoubleClickInside, ReleaseInside} << false
            << 0;
    }

    // Catches a click on the press, a second click from a double click, a
    // click completed away from the tile, and clicks on a matched tile.
    void clicks()
    {
        QFETCH(std::vector<MouseStep>, sequence);
        QFETCH(bool, enabled);
        QFETCH(int, clicks);
        Tile tile;
        tile.image->setEnabled(enabled);
        QSignalSpy clicked(tile.image, &TileImage::clicked);
        const QPoint inside(50, 40);
        const QPoint outside(200, 40);
        for (const MouseStep step : sequence) {
            switch (step) {
            case PressInside:
                sendMouse(tile.image, QEvent::MouseButtonPress, Qt::LeftButton, inside);
                break;
            case ReleaseInside:
                sendMouse(tile.image, QEvent::MouseButtonRelease, Qt::LeftButton, inside);
                break;
            case DoubleClickInside:
                sendMouse(tile.image, QEvent::MouseButtonDblClick, Qt::LeftButton, inside);
                break;
            case ReleaseOutside:
                sendMouse(tile.image, QEvent::MouseButtonRelease, Qt::LeftButton, outside);
                break;
            case RightPressInside:
                sendMouse(tile.image, QEvent::MouseButtonPress, Qt::RightButton, inside);
                break;
            case RightReleaseInside:
                sendMouse(tile.image, QEvent::MouseButtonRelease, Qt::RightButton, inside);
                break;
            }
        }
        QCOMPARE(clicked.count(), clicks);
    }

    // Catches a frame that passes its clicks on to the tile. The clicks go
    // through the window, as the system delivers them, so that Qt routes each
    // to the widget under it.
    void aClickOnTheFrameReachesNoTile()
    {
        Tile tile;
        tile.panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tile.panel));
        QWindow *window = tile.panel.windowHandle();
        QSignalSpy clicked(tile.image, &TileImage::clicked);
        // (QTest reads the point 0,0 as "the centre".)
        for (const QPoint p : {QPoint(1, 0), QPoint(2, 40), QPoint(112, 40), QPoint(57, 82)}) {
            QTest::mouseClick(window, Qt::LeftButton, {}, p);
            QVERIFY2(clicked.isEmpty(),
                     qPrintable(QStringLiteral("click at %1,%2").arg(p.x()).arg(p.y())));
        }
        for (const QPoint p : {QPoint(3, 3), QPoint(111, 81)})
            QTest::mouseClick(window, Qt::LeftButton, {}, p);
        QCOMPARE(clicked.count(), 2);
    }
};

QTEST_MAIN(TileTest)
#include "tile_test.moc"
