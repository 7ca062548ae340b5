// SPDX-License-Identifier: GPL-3.0-or-later
#include "../pictures/picture_files.h"
#include "process/startup.h"
#include "window/main_window.h"
#include "window_test_support.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace
{

bool anyMainWindowVisible()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (qobject_cast<velturine::MainWindow *>(widget) && widget->isVisible())
            return true;
    return false;
}

} // namespace

class StartupTest : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    // Catches a window shown with a broken picture set, an error text without
    // its full stop, and a start that reports success. Only the pictures'
    // headers are read at start, and one of sixty is broken.
    void anUnreadablePictureSetShowsTheErrorAndFails()
    {
        QTemporaryDir dir;
        QVERIFY(picturefiles::writeShippedSet(dir.path(), 60));
        const QString damaged = dir.path();
        QVERIFY(picturefiles::writeBytes(QDir(damaged).filePath(QStringLiteral("41.png")),
                                         "\x89PNG\r\n\x1a\n truncated"));

        bool windowSeen = true;
        int code = 0;
        const QStringList seen = windowtest::answerDialogs([&] {
            QTimer::singleShot(10, [&] { windowSeen = anyMainWindowVisible(); });
            code = velturine::runMainWindow(damaged);
        });
        QCOMPARE(seen, QStringList{"errorDialog: Failed to read ImageList data from stream."});
        QVERIFY(!windowSeen);
        QCOMPARE(code, 1);
    }

    // Catches a run that does not end, or ends with a failure code, when the
    // player quits.
    void quittingEndsTheRunWithCodeZero()
    {
        QTimer::singleShot(300, [] {
            for (QWidget *widget : QApplication::topLevelWidgets())
                if (auto *window = qobject_cast<velturine::MainWindow *>(widget))
                    window->findChild<QPushButton *>(QStringLiteral("BitBtn13"))->click();
        });
        QCOMPARE(velturine::runMainWindow(picturefiles::ownSet()), 0);
    }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
