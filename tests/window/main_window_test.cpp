// SPDX-License-Identifier: GPL-3.0-or-later
#include "../pictures/picture_files.h"
#include "common/errors.h"
#include "window/board_view.h"
#include "window/focus_mark_button.h"
#include "window/main_window.h"
#include "window/settings.h"
#include "window/tile_image.h"
#include "window/tile_panel.h"
#include "window_test_support.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <memory>

using velturine::FocusMarkButton;
using velturine::MainWindow;
using velturine::TileImage;
using velturine::TilePanel;
using velturine::TileState;

namespace
{

const QColor kBlue(0, 0, 160);

using windowtest::readAll;

} // namespace

class MainWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    QTemporaryDir m_dir;

    template <typename T> T *child(const QString &name) const
    {
        return windowtest::child<T>(m_window.get(), name);
    }
    TileImage *tile(int t) const { return windowtest::tile(m_window.get(), t); }
    QTimer *timer(const char *name) const { return child<QTimer>(QString::fromLatin1(name)); }
    QLabel *label(const char *name) const { return child<QLabel>(QString::fromLatin1(name)); }
    QPushButton *button(const char *name) const
    {
        return child<QPushButton>(QString::fromLatin1(name));
    }
    void showAndWaitForTheShuffle()
    {
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QTRY_VERIFY_WITH_TIMEOUT(!timer("newgametim")->isActive(), 5000);
    }
    void showActiveAfterTheShuffle()
    {
        showAndWaitForTheShuffle();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }
    // Clicks at a point of the client area the way the system does, through the
    // window, so that Qt routes the click to the widget under the point.
    void clickClient(QPoint point, bool twice = false)
    {
        const QPoint inWindow = m_window->centralWidget()->mapTo(m_window.get(), point);
        if (twice)
            QTest::mouseDClick(m_window->windowHandle(), Qt::LeftButton, {}, inWindow);
        else
            QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {}, inWindow);
    }
    velturine::BoardView &board() const
    {
        return *child<velturine::BoardView>(QStringLiteral("boardView"));
    }
    QString ini() const { return m_dir.filePath(QStringLiteral("velturine.ini")); }
    void useSettingsFile()
    {
        m_window->setSettings(std::make_unique<velturine::Settings>(ini().toStdString()));
    }
    QPoint tileCentre(int t) const
    {
        return tile(t)->mapTo(m_window->centralWidget(), tile(t)->rect().center());
    }

  private Q_SLOTS:
    void init() { m_window = std::make_unique<MainWindow>(picturefiles::ownSet()); }
    void cleanup()
    {
        m_window.reset();
        QFile::remove(ini());
    }

    void controlsSitWhereTheyBelong_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("hidden");
        for (int t = 1; t <= 12; ++t) {
            const QRect panel(8 + 136 * ((t - 1) % 4), 16 + 104 * ((t - 1) / 4), 115, 85);
            QTest::addRow("Panel%d", t)
                << QStringLiteral("Panel%1").arg(t) << panel << QString() << false;
        }
        QTest::newRow("tiempo") << "tiempo" << QRect(136, 346, 129, 24) << "00 seconds" << false;
        QTest::newRow("BitBtn13") << "BitBtn13" << QRect(280, 329, 110, 41) << "Quit" << false;
        QTest::newRow("BitBtn14") << "BitBtn14" << QRect(416, 329, 110, 41) << "New game" << false;
    }

    // Catches a control out of place, misnamed or with the wrong caption.
    void controlsSitWhereTheyBelong()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(bool, hidden);
        QWidget *widget = child<QWidget>(name);
        QCOMPARE(widget->parentWidget(), m_window->centralWidget());
        QCOMPARE(widget->geometry(), geometry);
        QCOMPARE(widget->isHidden(), hidden);
        if (auto *asLabel = qobject_cast<QLabel *>(widget))
            QCOMPARE(asLabel->text(), text);
        if (auto *asButton = qobject_cast<QPushButton *>(widget))
            QCOMPARE(asButton->text(), text);
    }

    // Catches a tile that does not fill its panel inside the frame, or that
    // shows a tool tip.
    void everyTileFillsItsPanelInsideTheFrame()
    {
        for (int t = 1; t <= 12; ++t) {
            QCOMPARE(tile(t)->parentWidget()->objectName(), QStringLiteral("Panel%1").arg(t));
            QCOMPARE(tile(t)->geometry(), QRect(3, 3, 109, 79));
            QCOMPARE(tile(t)->focusPolicy(), Qt::NoFocus);
            QVERIFY(tile(t)->toolTip().isEmpty());
            QCOMPARE(tile(t)->accessibleName(),
                     QStringLiteral("Row %1, column %2").arg((t - 1) / 4 + 1).arg((t - 1) % 4 + 1));
        }
        QCOMPARE(label("Label1")->text(), QStringLiteral("Elapsed time :"));
        QCOMPARE(label("Label1")->pos(), QPoint(8, 346));
    }

    // Catches a window that opens at another size than its board's, cannot
    // be made smaller or larger, has no maximise button, or a client area
    // that loses the menu bar's height.
    void theWindowOpensAtItsBoardsSizeAndCanBeResized()
    {
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Velturine 1.0"));
        QCOMPARE(m_window->centralWidget()->size(), QSize(542, 377));
        QCOMPARE(m_window->centralWidget()->y(), m_window->menuBar()->height());
        QCOMPARE(m_window->centralWidget()->minimumSize(), QSize(271, 189));
        QCOMPARE(m_window->centralWidget()->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        QCOMPARE(m_window->size(), QSize(542, 377 + m_window->menuBar()->height()));
        QVERIFY(m_window->windowFlags() & Qt::WindowMaximizeButtonHint);
        QVERIFY(m_window->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!m_window->windowIcon().isNull());
    }

    // Catches a menu item with the wrong caption, place or a shortcut key.
    // (The Pictures menu between File and About has a test of its own.)
    void theMenuHoldsFileAndAbout()
    {
        QMenuBar *bar = m_window->menuBar();
        QCOMPARE(bar->objectName(), QStringLiteral("MainMenu1"));
        const QList<QAction *> top = bar->actions();
        QCOMPARE(top.size(), 5);
        QCOMPARE(top[0]->text(), QStringLiteral("&File"));
        QCOMPARE(top[0]->menu()->objectName(), QStringLiteral("File1"));
        QCOMPARE(top[1]->menu()->objectName(), QStringLiteral("Game1"));
        QCOMPARE(top[2]->menu()->objectName(), QStringLiteral("Pictures1"));
        QCOMPARE(top[3]->menu()->objectName(), QStringLiteral("Settings1"));
        QCOMPARE(top[4]->objectName(), QStringLiteral("About1"));
        QCOMPARE(top[4]->text(), QStringLiteral("About"));
        QVERIFY(!top[4]->menu());
        QStringList items;
        for (const QAction *action : top[0]->menu()->actions())
            items << action->objectName() + QLatin1Char('=') +
                         (action->isSeparator() ? QStringLiteral("-") : action->text());
        QCOMPARE(items, QStringList({"Newgame1=&New game", "Toprecord1=&Top record", "N1=-",
                                     "Exit1=&Exit"}));
        // Pause alone has a key of its own, P, Full Screen F11 and the
        // sound's switch M.
        const std::map<QString, QKeySequence> keys{{"Pause1", QKeySequence(Qt::Key_P)},
                                                   {"FullScreen1", QKeySequence(Qt::Key_F11)},
                                                   {"Sound1", QKeySequence(Qt::Key_M)}};
        for (const QAction *action : m_window->findChildren<QAction *>()) {
            const auto key = keys.find(action->objectName());
            QVERIFY2(action->shortcut() == (key == keys.end() ? QKeySequence() : key->second),
                     qPrintable(action->objectName()));
        }
        QCOMPARE(child<QAction>(QStringLiteral("FullScreen1"))->shortcut(),
                 QKeySequence(Qt::Key_F11));
    }

    // Catches timers with the wrong interval, the coarse timer type, or running at start.
    void theFourTimersAreSetAndStopped()
    {
        const std::map<QString, int> intervals{
            {"Timer1", 500}, {"clocky", 1000}, {"wow", 250}, {"newgametim", 100}};
        for (const auto &[name, interval] : intervals) {
            QTimer *found = child<QTimer>(name);
            QCOMPARE(found->interval(), interval);
            QCOMPARE(found->timerType(), Qt::PreciseTimer);
            QVERIFY(!found->isActive());
        }
    }

    // Catches a wrong background, labels that paint their own background,
    // label text that is not white, and tiles that are not black at start.
    void theClientAreaIsDarkBlueWithWhiteLabelsAndBlackTiles()
    {
        const QImage grabbed =
            m_window->centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(grabbed.pixelColor(1, 1), kBlue);
        QCOMPARE(grabbed.pixelColor(8, 16), QColor(255, 255, 255));       // Panel1 highlight
        QCOMPARE(grabbed.pixelColor(8 + 114, 16), QColor(128, 128, 128)); // shadow corner
        for (int t = 1; t <= 12; ++t)
            QCOMPARE(grabbed.pixelColor(tileCentre(t)), QColor(Qt::black));
        for (const char *name : {"Label1", "tiempo"}) {
            const QRect area = label(name)->geometry();
            QCOMPARE(grabbed.pixelColor(area.bottomRight()), kBlue);
            bool white = false;
            for (int y = area.top(); y <= area.bottom() && !white; ++y)
                for (int x = area.left(); x <= area.right() && !white; ++x)
                    white = grabbed.pixelColor(x, y) == QColor(255, 255, 255);
            QVERIFY2(white, name);
        }
    }

    // Catches labels that keep the normal colour while the window flashes.
    void labelsFollowTheWindowColour()
    {
        board().setFlash(true);
        const QImage grabbed =
            m_window->centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(grabbed.pixelColor(1, 1), QColor(255, 255, 0));
        QCOMPARE(grabbed.pixelColor(label("tiempo")->geometry().bottomRight()),
                 QColor(255, 255, 0));
        board().setFlash(false);
        QCOMPARE(m_window->centralWidget()->grab().toImage().pixelColor(1, 1), kBlue);
    }

    // Catches a repaint left for later: the tile and the label must be drawn
    // before the call returns.
    void repaintsDrawAtOnce()
    {
        showAndWaitForTheShuffle();
        struct PaintCount : QObject {
            int paints = 0;
            bool eventFilter(QObject *, QEvent *event) override
            {
                paints += event->type() == QEvent::Paint;
                return false;
            }
        } tilePaints, labelPaints;
        tile(4)->installEventFilter(&tilePaints);
        label("tiempo")->installEventFilter(&labelPaints);
        board().showFace(4, 30);
        QCOMPARE(tilePaints.paints, 1);
        board().showTime(0, 7);
        QCOMPARE(label("tiempo")->text(), QStringLiteral("07 seconds"));
        QVERIFY(labelPaints.paints >= 1);
    }

    // Catches a shuffle that does not start on show, leaves tiles empty, or
    // deals pair values other than six pairs.
    void theFirstShowShufflesTheBoard()
    {
        QVERIFY(!tile(1)->hasPicture());
        showAndWaitForTheShuffle();
        std::map<int, int> values;
        for (int t = 1; t <= 12; ++t) {
            QVERIFY(tile(t)->hasPicture());
            ++values[m_window->game().tile(t).pair];
            QCOMPARE(tile(t)->accessibleDescription(), QStringLiteral("face down"));
        }
        QCOMPARE(values, (std::map<int, int>{{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}}));
    }

    void theRecordIsRestoredBeforeTheStartUpRule_data()
    {
        QTest::addColumn<QString>("restored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("0 becomes 59") << "0"
                                      << "59";
        QTest::newRow("00 stays") << "00"
                                  << "00";
        QTest::newRow("a record stays") << "23"
                                        << "23";
    }

    // Catches the start-up rule running before the record is restored, so it
    // would miss a restored "0", and a file read again on a later show.
    void theRecordIsRestoredBeforeTheStartUpRule()
    {
        QFETCH(QString, restored);
        QFETCH(QString, shown);
        {
            QFile file(ini());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[TFprincipal]\r\ntoprecord_Caption=" + restored.toUtf8() + "\r\n");
        }
        useSettingsFile();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QCOMPARE(QString::fromStdString(m_window->game().record().seconds), shown);
        QVERIFY(timer("newgametim")->isActive());
        QVERIFY(QFile::remove(ini()));
        m_window->hide();
        m_window->show(); // a second show reads nothing again
        QCOMPARE(QString::fromStdString(m_window->game().record().seconds), shown);
    }

    void everyWayOfClosingSavesThenStopsTheClock_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Quit") << "Quit";
        QTest::newRow("Exit") << "Exit";
        QTest::newRow("close box") << "close";
    }

    // Catches a close path that skips the save, leaves the clock running, or
    // writes the file a second time when the window goes.
    void everyWayOfClosingSavesThenStopsTheClock()
    {
        QFETCH(QString, way);
        useSettingsFile();
        showAndWaitForTheShuffle();
        clickClient(tileCentre(1)); // the first click starts the clock
        QVERIFY(timer("clocky")->isActive());
        if (way == QLatin1String("Quit"))
            button("BitBtn13")->click();
        else if (way == QLatin1String("Exit"))
            child<QAction>(QStringLiteral("Exit1"))->trigger();
        else
            QVERIFY(m_window->windowHandle()->close());
        QVERIFY(!m_window->isVisible());
        QVERIFY(!timer("clocky")->isActive());
        QVERIFY(readAll(ini()).startsWith("[TFprincipal]\r\nFlags=0\r\n"));
        QVERIFY(QFile::remove(ini()));
        m_window.reset();
        QVERIFY(!QFile::exists(ini()));
    }

    // Catches an error that escapes a handler, and a game that stops after a
    // failed handler.
    void handlerErrorsGoToTheErrorBox()
    {
        showAndWaitForTheShuffle();
        m_window->setPlayerPictureRoots({QStringLiteral("/proc/velturine/pictures")});
        const QStringList seen = windowtest::answerDialogs(
            [&] { child<QAction>(QStringLiteral("OpenPicturesFolder1"))->trigger(); });
        QCOMPARE(seen,
                 QStringList{"errorDialog: Cannot create the folder /proc/velturine/pictures."});
        clickClient(tileCentre(6));
        QCOMPARE(m_window->game().tile(6).state, TileState::FaceUp);
    }

    // Catches the second press of a double click turning the tile back, a
    // frame that takes clicks, and a disabled tile that still reacts.
    void tileClicksInTheWindow()
    {
        showAndWaitForTheShuffle();
        clickClient(tileCentre(2), true);
        QCOMPARE(m_window->game().tile(2).state, TileState::FaceUp);
        // Face up, it says what it shows.
        QCOMPARE(tile(2)->accessibleDescription(),
                 QStringLiteral("face up: ") + tile(2)->pictureName());
        QVERIFY(!tile(2)->pictureName().isEmpty());

        const QPoint panel3 = child<QWidget>(QStringLiteral("Panel3"))->pos();
        clickClient(panel3 + QPoint(1, 40));
        clickClient(panel3 + QPoint(113, 83));
        QCOMPARE(m_window->game().tile(3).state, TileState::FaceDown);

        tile(4)->setEnabled(false);
        const QImage before = tile(4)->grab().toImage();
        clickClient(tileCentre(4));
        QCOMPARE(m_window->game().tile(4).state, TileState::FaceDown);
        QCOMPARE(tile(4)->grab().toImage(), before);
    }

    // Catches focus on a tile or panel by Tab, a wrong start, arrows that skip
    // the panels, and Enter that does not press the focused button.
    void keyboardFocus()
    {
        showActiveAfterTheShuffle();
        QPushButton *quit = button("BitBtn13");
        QPushButton *newGame = button("BitBtn14");
        QCOMPARE(QApplication::focusWidget(), quit);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), newGame);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), quit);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), newGame);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Panel1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Panel2"));
        // A panel with the focus reacts to no key, Enter and Space included.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(m_window->isVisible());
        QVERIFY(!timer("newgametim")->isActive());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), quit);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Panel12"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Panel11"));

        clickClient(newGame->geometry().center());
        QCOMPARE(QApplication::focusWidget(), newGame);
        QVERIFY(timer("newgametim")->isActive());
        QTRY_VERIFY_WITH_TIMEOUT(!timer("newgametim")->isActive(), 5000);
        QTest::keyClick(newGame, Qt::Key_Space);
        QVERIFY(timer("newgametim")->isActive());

        quit->setFocus();
        QTest::keyClick(quit, Qt::Key_Return);
        QVERIFY(!m_window->isVisible());
    }

    // Catches a focus mark too faint to see: the focused button carries a ring
    // in its text colour all round its face, and only the focused one does.
    void theFocusedButtonShowsAClearRing()
    {
        showActiveAfterTheShuffle();
        QPushButton *quit = button("BitBtn13");
        QPushButton *newGame = button("BitBtn14");
        QCOMPARE(QApplication::focusWidget(), quit);

        // The share of the ring's pixels that are drawn in the text colour.
        const auto ringShare = [](QPushButton *b) {
            const QImage image = b->grab().toImage();
            const QColor ink = b->palette().color(QPalette::ButtonText);
            const int inset = FocusMarkButton::kMarkInset;
            const QRect ring = b->rect().adjusted(inset, inset, -inset - 1, -inset - 1);
            int inked = 0;
            int all = 0;
            for (int x = ring.left(); x <= ring.right(); ++x) {
                for (const int y : {ring.top(), ring.bottom()}) {
                    ++all;
                    inked += QColor(image.pixel(x, y)) == ink;
                }
            }
            for (int y = ring.top(); y <= ring.bottom(); ++y) {
                for (const int x : {ring.left(), ring.right()}) {
                    ++all;
                    inked += QColor(image.pixel(x, y)) == ink;
                }
            }
            return double(inked) / all;
        };
        QCOMPARE(ringShare(quit), 1.0);
        QVERIFY2(ringShare(newGame) < 0.5, "an unfocused button wears the mark");

        QTest::keyClick(quit, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), newGame);
        QCOMPARE(ringShare(newGame), 1.0);
        QVERIFY2(ringShare(quit) < 0.5, "the mark stays behind on the button left");

        // The mark changes nothing about which button Enter presses at start.
        QTest::keyClick(newGame, Qt::Key_Tab);
        QTest::keyClick(quit, Qt::Key_Return);
        QVERIFY(!m_window->isVisible());
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
