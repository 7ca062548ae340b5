// SPDX-License-Identifier: GPL-3.0-or-later
// The boards on a screen of 800 x 600: only those whose window fits whole on
// it are offered, and a larger one remembered gives way to the largest that fits.
#include "../pictures/picture_files.h"
#include "window/main_window.h"
#include "window/settings.h"
#include "window_test_support.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using velturine::MainWindow;

class SmallScreenTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

  private Q_SLOTS:
    // Catches a board offered, or restored, whose window the screen cannot
    // hold, leaving its buttons out of reach.
    void onlyBoardsThatFitAreOfferedOrRestored()
    {
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(800, 600));
        const QString ini = m_dir.filePath(QStringLiteral("velturine.ini"));
        {
            QFile file(ini);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[Game]\r\nBoard=6x6\r\n");
        }
        MainWindow window(picturefiles::ownSet());
        window.setSettings(std::make_unique<velturine::Settings>(ini.toStdString()));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.game().size(), (velturine::BoardSize{4, 4}));
        QVERIFY(
            QGuiApplication::primaryScreen()->availableGeometry().contains(window.frameGeometry()));

        for (const char *name : {"BoardClassic1", "BoardMedium1"})
            QVERIFY2(windowtest::child<QAction>(&window, QString::fromLatin1(name))->isEnabled(),
                     name);
        for (const char *name : {"BoardLarge1", "BoardHuge1"}) {
            auto *board = windowtest::child<QAction>(&window, QString::fromLatin1(name));
            QVERIFY2(!board->isEnabled(), name);
            QVERIFY(board->text().endsWith(QStringLiteral(" (too large for this screen)")));
        }
    }
};

QTEST_MAIN(SmallScreenTest)
#include "small_screen_test.moc"
