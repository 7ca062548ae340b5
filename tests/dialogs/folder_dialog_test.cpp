// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog that names the player's pictures folder, driven as a player
// would: read the path, copy it, close the dialog. Runs on the offscreen platform.
#include "dialog_watchdog.h"
#include "dialogs/dialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace velturine;
namespace names = velturine::dialognames;

namespace
{

template <typename T> T *part(QWidget *dialog, const char *name)
{
    T *found = dialog->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no %s in the dialog", name);
    return found;
}

// Opens the dialog for `folder` and runs `whileOpen` on it from inside its
// own event loop; false when no dialog came up.
bool openFolderDialog(const QString &folder, bool opened,
                      const std::function<void(QDialog *)> &whileOpen)
{
    bool seen = false;
    QTimer::singleShot(0, qApp, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        seen = true;
        whileOpen(dialog);
    });
    showFolder(folder, opened, 8);
    return seen;
}

} // namespace

class FolderDialogTest : public QObject
{
    Q_OBJECT

    dialogtest::DialogWatchdog m_watchdog;

  private Q_SLOTS:
    void init() { m_watchdog.start(); }
    void cleanup()
    {
        m_watchdog.stop();
        QVERIFY2(!QApplication::activeModalWidget(), "a dialog is still open");
    }

    void theDialogNamesTheFolderAndSaysHowSetsAreMade_data()
    {
        QTest::addColumn<bool>("opened");
        QTest::addColumn<QString>("folder");
        QTest::newRow("opened by the desktop")
            << true << "/home/ana/.local/share/velturine/pictures";
        QTest::newRow("not opened") << false << "/home/ana/.local/share/velturine/pictures";
        QTest::newRow("blanks and a long path")
            << false << "/home/ana maría/" + QString(300, QLatin1Char('x')) + "/velturine/pictures";
    }

    // Catches a path cut short, hidden or editable; a dialog that does not
    // say the desktop failed when it did (or says so when it did not); a
    // text that leaves out how sets are made or the least number of
    // pictures; and a dialog too wide for the screen or with its path
    // narrower than an ordinary folder's.
    void theDialogNamesTheFolderAndSaysHowSetsAreMade()
    {
        QFETCH(bool, opened);
        QFETCH(QString, folder);
        const bool seen = openFolderDialog(folder, opened, [&](QDialog *dialog) {
            QCOMPARE(dialog->objectName(), QString::fromLatin1(names::folderDialog));
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Pictures Folder"));
            auto *path = part<QLineEdit>(dialog, names::folderPath);
            QCOMPARE(path->text(), folder);
            QVERIFY(path->isReadOnly());
            QVERIFY(path->isVisible());
            const QString where = part<QLabel>(dialog, names::promptLabel)->text();
            QCOMPARE(where.contains(QStringLiteral("could not open")), !opened);
            const QString how = part<QLabel>(dialog, names::messageLabel)->text();
            QVERIFY2(how.contains(QStringLiteral("My Pictures")) &&
                         how.contains(QStringLiteral("at least 8 pictures")) &&
                         how.contains(QStringLiteral("any size")),
                     qPrintable(how));
            const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
            QVERIFY(dialog->frameGeometry().width() <= screen.width());
            if (folder.size() < 60)
                QVERIFY(path->width() > path->fontMetrics().horizontalAdvance(folder));
            dialog->accept();
        });
        QVERIFY(seen);
    }

    // Catches a copy button that copies nothing or part of the path, or
    // closes the dialog.
    void copyPutsTheWholePathOnTheClipboard()
    {
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        const QString folder = QStringLiteral("/tmp/a b/velturine/pictures");
        QVERIFY(openFolderDialog(folder, false, [](QDialog *dialog) {
            part<QPushButton>(dialog, names::copyButton)->click();
            // Copying leaves the dialog open, for the player to read on.
            QVERIFY(dialog->isVisible());
            dialog->accept();
        }));
        QCOMPARE(QGuiApplication::clipboard()->text(), folder);
    }

    void enterEscapeAndOkCloseIt_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("OK") << 0;
        QTest::newRow("Enter") << 1;
        QTest::newRow("Escape") << 2;
    }

    // Catches a dialog the keyboard cannot close, which would leave a player
    // without a mouse stuck in it.
    void enterEscapeAndOkCloseIt()
    {
        QFETCH(int, how);
        QVERIFY(openFolderDialog(QStringLiteral("/tmp/pictures"), true, [how](QDialog *dialog) {
            if (how == 0)
                part<QPushButton>(dialog, names::okButton)->click();
            else
                QTest::keyClick(dialog, how == 1 ? Qt::Key_Return : Qt::Key_Escape);
        }));
    }
};

QTEST_MAIN(FolderDialogTest)
#include "folder_dialog_test.moc"
