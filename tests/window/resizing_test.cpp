// SPDX-License-Identifier: GPL-3.0-or-later
// The window at other sizes than its board's opening one: the board fills it,
// its pictures are decoded for the size they are shown at, and what the
// player made of the window comes back at the next start.
#include "../pictures/picture_files.h"
#include "pictures/picture_set.h"
#include "window/board_view.h"
#include "window/main_window.h"
#include "window/settings.h"
#include "window/tile_image.h"
#include "window_test_support.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <memory>

using velturine::MainWindow;
using velturine::PictureSet;
using velturine::PictureSize;
using velturine::TileImage;

namespace
{

// The largest difference in one channel between two images of one size.
int largestDifference(const QImage &a, const QImage &b)
{
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
        }
    return worst;
}

} // namespace

class ResizingTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    QTemporaryDir m_dir;
    PictureSet m_pictures = PictureSet::openShipped(picturefiles::ownSet(), PictureSet::kOwnCount);

    template <typename T> T *child(const QString &name) const
    {
        return windowtest::child<T>(m_window.get(), name);
    }
    TileImage *tile(int t) const { return windowtest::tile(m_window.get(), t); }
    QWidget *panel(int t) const { return child<QWidget>(QStringLiteral("Panel%1").arg(t)); }
    QAction *action(const char *name) const { return child<QAction>(QString::fromLatin1(name)); }
    velturine::BoardView &board() const
    {
        return *child<velturine::BoardView>(QStringLiteral("boardView"));
    }
    QString ini() const { return m_dir.filePath(QStringLiteral("velturine.ini")); }

    void open()
    {
        m_window = std::make_unique<MainWindow>(picturefiles::ownSet());
        m_window->setSettings(std::make_unique<velturine::Settings>(ini().toStdString()));
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QTRY_VERIFY_WITH_TIMEOUT(!child<QTimer>(QStringLiteral("newgametim"))->isActive(), 5000);
    }
    // Resizes the window as the player does, by its frame.
    void resizeClient(QSize client)
    {
        m_window->resize(client + QSize(0, m_window->menuBar()->height()));
        QTRY_COMPARE(m_window->centralWidget()->size(), client);
    }
    QPoint centreOf(int t) const
    {
        return tile(t)->mapTo(m_window.get(), tile(t)->rect().center());
    }

  private Q_SLOTS:
    void init() { open(); }
    void cleanup()
    {
        m_window.reset();
        QFile::remove(ini());
    }

    // Catches tiles, buttons, the clock or the pause cover that stay where
    // they were when the window grows, and a click that misses a scaled tile.
    void theBoardFillsTheWindowAndTakesClicks()
    {
        resizeClient(QSize(1084, 754));
        QCOMPARE(panel(1)->geometry(), QRect(16, 32, 230, 170));
        QCOMPARE(panel(12)->geometry(), QRect(832, 448, 230, 170));
        QCOMPARE(tile(12)->geometry(), QRect(6, 6, 218, 158));
        QCOMPARE(child<QPushButton>(QStringLiteral("BitBtn13"))->geometry(),
                 QRect(560, 658, 220, 82));
        QCOMPARE(child<QPushButton>(QStringLiteral("BitBtn14"))->geometry(),
                 QRect(832, 658, 220, 82));
        QCOMPARE(child<QLabel>(QStringLiteral("Label1"))->pos(), QPoint(16, 692));
        QCOMPARE(child<QLabel>(QStringLiteral("tiempo"))->pos(), QPoint(272, 692));
        QCOMPARE(child<QLabel>(QStringLiteral("tiempo"))->font().pixelSize(), 38);

        // Off the board's shape: the grid is centred, and the clicks follow it.
        resizeClient(QSize(1300, 600));
        const QRect grid = panel(1)->geometry().united(panel(12)->geometry());
        QVERIFY2(std::abs(grid.center().x() - 650) <= 5,
                 qPrintable(QString::number(grid.center().x())));
        QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {}, centreOf(6));
        QCOMPARE(m_window->game().tile(6).state, velturine::TileState::FaceUp);
        QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {},
                          panel(7)->mapTo(m_window.get(), QPoint(1, 1)));
        QCOMPARE(m_window->game().tile(7).state, velturine::TileState::FaceDown);

        action("Pause1")->trigger();
        QCOMPARE(child<QLabel>(QStringLiteral("pauseCover"))->geometry(), grid);
        action("Pause1")->trigger();

        // A screen reader finds each tile where it is drawn.
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(tile(6));
        QVERIFY(accessible);
        QCOMPARE(accessible->rect(), QRect(tile(6)->mapToGlobal(QPoint()), tile(6)->size()));
    }

    // Catches a picture enlarged from its small copy where the window has room
    // for a sharper one, and a stretched copy that is never replaced.
    void aPictureShownAtTwiceTheSizeIsDecodedAtTwiceThePixels()
    {
        for (int t = 1; t <= 12; ++t)
            board().showFace(t, 4 * t + 1);
        QCOMPARE(tile(5)->picture().size(), QSize(115, 81));
        resizeClient(QSize(1084, 754));
        QCOMPARE(tile(5)->drawnSize(), QSize(230, 162));
        for (int t = 1; t <= 12; ++t)
            QTRY_COMPARE(tile(t)->picture().size(), QSize(230, 162));
        for (int t = 1; t <= 12; ++t) {
            const QImage sharp = m_pictures.picture(4 * t + 1, PictureSize(QSize(230, 162)));
            QCOMPARE(tile(t)->picture(), sharp);
            const QImage enlarged = m_pictures.picture(4 * t + 1).scaled(
                230, 162, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            QVERIFY2(largestDifference(sharp, enlarged.convertToFormat(QImage::Format_RGB32)) > 20,
                     qPrintable(QStringLiteral("tile %1").arg(t)));
        }
        // A tile turned at this size gets its picture at once at this size.
        board().showFace(3, 2);
        QCOMPARE(tile(3)->picture(), m_pictures.picture(2, PictureSize(QSize(230, 162))));
        // Back at the opening size, the opening pictures.
        resizeClient(QSize(542, 377));
        QTRY_COMPARE(tile(5)->picture(), m_pictures.picture(21));
        QCOMPARE(tile(5)->drawnSize(), QSize(115, 81));
    }

    // Catches a board that forgets its tiles' size when another board is
    // chosen, and a larger one that leaves the screen.
    void anotherBoardKeepsTheTilesSizeWhereTheScreenAllows()
    {
        resizeClient(QSize(813, 566)); // half as large again
        action("BoardMedium1")->trigger();
        QCOMPARE(m_window->centralWidget()->size(), QSize(813, 722));
        QCOMPARE(panel(16)->size(), QSize(173, 128));
        action("BoardHuge1")->trigger();
        QCOMPARE(panel(36)->size(), QSize(173, 128));
        action("BoardClassic1")->trigger();
        QCOMPARE(m_window->centralWidget()->size(), QSize(813, 566));
        // Twice as large does not fit the Huge board on a screen 1200 high.
        resizeClient(QSize(1084, 754));
        action("BoardHuge1")->trigger();
        const QRect room = m_window->screen()->availableGeometry();
        QTRY_VERIFY(room.contains(m_window->frameGeometry()));
        QVERIFY(panel(36)->width() > 173);
        QVERIFY(panel(36)->width() < 230);
    }

    // Catches a full screen that cannot be left, or that leaves the board
    // at its old size.
    void fullScreenAndBack()
    {
        QAction *fullScreen = action("FullScreen1");
        QVERIFY(fullScreen->isCheckable());
        fullScreen->trigger();
        QTRY_VERIFY(m_window->isFullScreen());
        QVERIFY(fullScreen->isChecked());
        const QSize screen = m_window->screen()->geometry().size();
        QTRY_COMPARE(m_window->size(), screen);
        QVERIFY(panel(1)->width() > 115);
        QTest::keyClick(m_window.get(), Qt::Key_Escape);
        QTRY_VERIFY(!m_window->isFullScreen());
        QVERIFY(!fullScreen->isChecked());
        QTRY_COMPARE(m_window->centralWidget()->size(), QSize(542, 377));
        QCOMPARE(panel(1)->geometry(), QRect(8, 16, 115, 85));

        // Maximised, the board fills the work area; full screen from there
        // goes back to maximised.
        m_window->showMaximized();
        QTRY_VERIFY(m_window->isMaximized());
        QTRY_VERIFY(panel(1)->width() > 115);
        fullScreen->trigger();
        QTRY_VERIFY(m_window->isFullScreen());
        fullScreen->trigger();
        QTRY_VERIFY(!m_window->isFullScreen());
        QTRY_VERIFY(m_window->isMaximized());
    }

    // Catches a size forgotten at the next start, one written for a player
    // who never resized, and the window's own section written otherwise.
    void theSizeIsRememberedPerBoard()
    {
        m_window->close();
        m_window.reset();
        QVERIFY(!windowtest::readAll(ini()).contains("[Window]"));
        open();
        resizeClient(QSize(800, 600));
        m_window->close();
        m_window.reset();
        const QByteArray file = windowtest::readAll(ini());
        QVERIFY2(file.contains("[Window]\r\n4x3=800,600,Normal\r\n"), file.constData());
        QVERIFY(file.contains("[TFprincipal]\r\nFlags=0\r\nShowCmd=1\r\n"));
        open();
        QCOMPARE(m_window->centralWidget()->size(), QSize(800, 600));
        QCOMPARE(panel(1)->size(), QSize(170, 125));
        // Full screen comes back as full screen, over the size left.
        action("FullScreen1")->trigger();
        QTRY_VERIFY(m_window->isFullScreen());
        m_window->close();
        m_window.reset();
        QVERIFY(windowtest::readAll(ini()).contains("[Window]\r\n4x3=800,600,FullScreen\r\n"));
        open();
        QTRY_VERIFY(m_window->isFullScreen());
    }
};

QTEST_MAIN(ResizingTest)
#include "resizing_test.moc"
