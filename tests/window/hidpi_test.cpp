// SPDX-License-Identifier: GPL-3.0-or-later
// Runs with QT_SCALE_FACTOR=2: the window on a screen of twice the density.
#include "../pictures/picture_files.h"
#include "pictures/picture_set.h"
#include "tile_frame_expectations.h"
#include "window/board_view.h"
#include "window/main_window.h"
#include "window/tile_image.h"
#include "window_test_support.h"

#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <memory>

using velturine::MainWindow;
using velturine::PictureSet;
using velturine::TileImage;

namespace
{

constexpr int kScale = 2;
const QColor kBlue(0, 0, 160);

// The largest difference in one channel.
int colourDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

// A grab in device pixels, which keeps its device pixel ratio.
QImage deviceImage(QWidget *widget)
{
    const QPixmap pixmap = widget->grab();
    if (pixmap.devicePixelRatio() != kScale)
        qFatal("grab at ratio %g, not %d", pixmap.devicePixelRatio(), kScale);
    return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class HiDpiTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    PictureSet m_pictures = PictureSet::openShipped(picturefiles::ownSet(), PictureSet::kOwnCount);

    template <typename T> T *child(const QString &name) const
    {
        return windowtest::child<T>(m_window.get(), name);
    }
    TileImage *tile(int t) const { return windowtest::tile(m_window.get(), t); }
    // A different picture on every tile, so that a picture drawn in the wrong
    // tile or out of place shows.
    static int pictureOf(int t) { return 4 * t + 1; }

  private Q_SLOTS:
    void initTestCase()
    {
        m_window = std::make_unique<MainWindow>(picturefiles::ownSet());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QCOMPARE(m_window->devicePixelRatio(), kScale);
        QTRY_VERIFY_WITH_TIMEOUT(!child<QTimer>(QStringLiteral("newgametim"))->isActive(), 5000);
        // Through the tile's port, as the game shows pictures: it picks the
        // rendering for the screen.
        for (int t = 1; t <= 12; ++t)
            m_window->findChild<velturine::BoardView *>()->showFace(t, pictureOf(t));
    }
    void cleanupTestCase() { m_window.reset(); }

    // Catches a window that keeps its 1x size in device pixels, or a client
    // area that does not start right below the menu bar.
    void theClientAreaHasTwiceThePixels()
    {
        const QImage grabbed = deviceImage(m_window.get());
        const int menu = m_window->menuBar()->height();
        QCOMPARE(m_window->centralWidget()->geometry(), QRect(0, menu, 542, 377));
        QCOMPARE(grabbed.size(), QSize(1084, 754 + kScale * menu));
        QCOMPARE(grabbed.pixelColor(0, kScale * menu), kBlue);
        QCOMPARE(grabbed.pixelColor(1083, kScale * menu + 753), kBlue);
        QVERIFY(grabbed.pixelColor(0, kScale * menu - 1) != kBlue);
    }

    // Catches a blurred or misplaced bevel: every device pixel of the three
    // rings is exactly highlight or shadow, each ring two device pixels wide.
    void theFramesAreCrispRingsOfTwoDevicePixels()
    {
        const QImage grabbed = deviceImage(m_window->centralWidget());
        for (int t = 1; t <= 12; ++t) {
            const QPoint origin = tile(t)->parentWidget()->pos() * kScale;
            for (int y = 0; y < 85 * kScale; ++y)
                for (int x = 0; x < 115 * kScale; ++x) {
                    const QColor expected = tiletest::expectedFrame(x / kScale, y / kScale);
                    if (expected.isValid() && grabbed.pixelColor(origin + QPoint(x, y)) != expected)
                        QFAIL(qPrintable(QStringLiteral("tile %1, device pixel %2,%3 of the frame")
                                             .arg(t)
                                             .arg(x)
                                             .arg(y)));
                }
        }
    }

    // Catches a picture drawn at its 1x size (a black gap around it), off
    // centre or in the wrong tile, and the plain picture enlarged where the
    // sharp one made for this density exists: every device pixel must be the
    // 230x162 picture's own, centred as at 1x.
    void theSharpPictureFillsTheTilePixelForPixel()
    {
        const QImage grabbed = deviceImage(m_window->centralWidget());
        for (int t = 1; t <= 12; ++t) {
            const QRect inner(tile(t)->mapTo(m_window->centralWidget(), QPoint()) * kScale,
                              QSize(218, 158));
            QCOMPARE(tile(t)->size() * kScale, inner.size());
            const QImage dense = m_pictures.picture(pictureOf(t), velturine::Density::Double);
            QCOMPARE(tile(t)->picture(), dense);
            // The (-3,-1) offset of 1x is (-6,-2) device pixels.
            const QImage expected =
                dense.copy(6, 2, 218, 158).convertToFormat(QImage::Format_RGB32);
            const QImage enlarged =
                m_pictures.picture(pictureOf(t))
                    .scaled(230, 162, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .copy(6, 2, 218, 158)
                    .convertToFormat(QImage::Format_RGB32);
            int worst = 0;
            int enlargedWorst = 0;
            for (int y = 0; y < inner.height(); ++y)
                for (int x = 0; x < inner.width(); ++x) {
                    const QRgb shown = grabbed.pixel(inner.topLeft() + QPoint(x, y));
                    worst = std::max(worst, colourDistance(shown, expected.pixel(x, y)));
                    enlargedWorst =
                        std::max(enlargedWorst, colourDistance(shown, enlarged.pixel(x, y)));
                }
            QVERIFY2(
                worst == 0,
                qPrintable(QStringLiteral("tile %1 differs by %2 in a channel").arg(t).arg(worst)));
            // The check can tell: the enlarged plain picture is far off.
            QVERIFY2(enlargedWorst > 20, qPrintable(QStringLiteral("tile %1").arg(t)));
        }
    }

    // Catches text that no longer fits its control once the font is drawn at
    // twice the density, and controls that overlap one another.
    void controlsKeepClearOfEachOther()
    {
        QWidget *client = m_window->centralWidget();
        auto *label1 = child<QLabel>(QStringLiteral("Label1"));
        auto *tiempo = child<QLabel>(QStringLiteral("tiempo"));
        QVERIFY(label1->sizeHint().width() <= label1->width());
        QVERIFY(label1->geometry().right() < tiempo->x());
        // The widest time the clock shows, and the captions of the buttons.
        tiempo->setText(QStringLiteral("59 seconds"));
        QVERIFY(tiempo->sizeHint().width() <= tiempo->width());
        for (const char *name : {"BitBtn13", "BitBtn14"}) {
            auto *button = child<QPushButton>(QString::fromLatin1(name));
            QVERIFY2(button->sizeHint().width() <= button->width() &&
                         button->sizeHint().height() <= button->height(),
                     name);
        }
        tiempo->setText(QStringLiteral("00 seconds"));
        QList<QWidget *> visible;
        // The screen reader's news label has no size to keep clear with.
        for (QWidget *w : client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (w->isVisible() && w->objectName() != QLatin1String("statusNote"))
                visible << w;
        QCOMPARE(visible.size(), 16);
        for (int a = 0; a < visible.size(); ++a)
            for (int b = a + 1; b < visible.size(); ++b)
                QVERIFY2(!visible[a]->geometry().intersects(visible[b]->geometry()),
                         qPrintable(visible[a]->objectName() + QLatin1Char('/') +
                                    visible[b]->objectName()));
    }

    // Catches a picture decoded at the window's size without the screen's
    // density, or read from a smaller file than there is: tiles twice as
    // large on a screen of twice the density take the 460x324 pictures.
    void aLargerWindowTakesPicturesOfItsSizeTimesTheDensity()
    {
        const int menu = m_window->menuBar()->height();
        m_window->resize(1084, 754 + menu);
        QTRY_COMPARE(m_window->centralWidget()->size(), QSize(1084, 754));
        for (int t = 1; t <= 12; ++t) {
            QTRY_COMPARE(tile(t)->picture().size(), QSize(460, 324));
            QCOMPARE(
                tile(t)->picture(),
                m_pictures.picture(pictureOf(t), velturine::PictureSize(QSize(460, 324), kScale)));
        }
        m_window->resize(542, 377 + menu);
        QTRY_COMPARE(tile(1)->picture(),
                     m_pictures.picture(pictureOf(1), velturine::Density::Double));
    }
};

QTEST_MAIN(HiDpiTest)
#include "hidpi_test.moc"
