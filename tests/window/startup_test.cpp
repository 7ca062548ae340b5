// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/main_window.h"
#include "window/startup.h"
#include "window_test_support.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace
{

bool anyMainWindowVisible()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (qobject_cast<velturine::TFprincipal *>(widget) && widget->isVisible())
            return true;
    return false;
}

} // namespace

class StartupTest : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    // Catches a window shown with a broken picture set, an error text without
    // its full stop, and a start that reports success.
    void anUnreadablePictureSetShowsTheErrorAndFails()
    {
        QTemporaryDir dir;
        const QString damaged = dir.filePath(QStringLiteral("sheet.png"));
        QFile file(damaged);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("\x89PNG\r\n\x1a\n truncated");
        file.close();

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
                if (auto *window = qobject_cast<velturine::TFprincipal *>(widget))
                    window->findChild<QPushButton *>(QStringLiteral("BitBtn13"))->click();
        });
        QCOMPARE(velturine::runMainWindow(QString::fromLatin1(velturine::kPictureSheet)), 0);
    }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
