// SPDX-License-Identifier: GPL-3.0-or-later
#include "../pictures/picture_files.h"
#include "pictures/file_names.h"
#include "window/main_window.h"
#include "window/settings.h"
#include "window/tile_image.h"
#include "window_test_support.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <memory>

#include <sys/stat.h>

using velturine::FileNames;
using velturine::MainWindow;

namespace
{

constexpr int kColours = 8;

using windowtest::readAll;

} // namespace

class PictureMenuTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString path(const QString &name) const { return m_dir.filePath(name); }
    QString colours() const { return path(QStringLiteral("user/Colours")); }
    QString ini() const { return path(QStringLiteral("config/velturine.ini")); }

    // A window as the program builds it, with the test's folders; settings
    // (the record and the remembered choice) only when asked for.
    std::unique_ptr<MainWindow> makeWindow(bool settings)
    {
        auto window = std::make_unique<MainWindow>(picturefiles::ownSet());
        window->setPlayerPictureRoots(
            {path(QStringLiteral("user")), path(QStringLiteral("system"))});
        window->setFolderOpener([this](const QUrl &url) {
            m_opened << url;
            return true;
        });
        window->setFolderChooser([this](QWidget *) { return m_chosen; });
        if (settings)
            window->setSettings(std::make_unique<velturine::Settings>(ini().toStdString()));
        return window;
    }

    static void showAndWaitForTheShuffle(MainWindow &window)
    {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *shuffle = windowtest::child<QTimer>(&window, QStringLiteral("newgametim"));
        QTRY_VERIFY_WITH_TIMEOUT(!shuffle->isActive(), 5000);
    }

    static QMenu *picturesMenu(MainWindow &window)
    {
        return windowtest::child<QMenu>(&window, QStringLiteral("Pictures1"));
    }

    // The entry of `text`, once the background count of the player's folders lists it.
    static QAction *entry(MainWindow &window, const QString &text)
    {
        QAction *found = nullptr;
        (void)QTest::qWaitFor([&] {
            for (QAction *action : picturesMenu(window)->actions())
                if (action->text() == text)
                    found = action;
            return found != nullptr;
        });
        if (!found)
            qFatal("no entry %s", qPrintable(text));
        return found;
    }

    // What the player sees of the menu: its visible entries, "-" for a separator.
    static QStringList texts(QMenu *menu)
    {
        QStringList texts;
        for (QAction *action : menu->actions())
            if (action->isVisible())
                texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return texts;
    }

    // The colour index every tile shows, or -1 when they differ or show
    // anything but the folder's pictures.
    static int commonColour(MainWindow &window)
    {
        QSet<int> seen;
        for (int t = 1; t <= 12; ++t) {
            const QColor shown = windowtest::tile(&window, t)->picture().pixelColor(50, 40);
            int index = -1;
            // Up to the largest folder the tests write.
            for (int i = 0; i < 10; ++i)
                if (shown == picturefiles::colorOf(i))
                    index = i;
            seen << index;
        }
        return seen.size() == 1 ? *seen.begin() : -1;
    }

    // The folder of `name`'s bytes outside the player's roots, as a key.
    QString elsewhere(const QByteArray &name) const
    {
        return FileNames::fromBytes(QFile::encodeName(path(QStringLiteral("elsewhere"))) + '/' +
                                    name);
    }

    static QAction *command(MainWindow &window, const char *name)
    {
        return windowtest::child<QAction>(&window, QString::fromLatin1(name));
    }

    // Answers the folder chooser with `url`, then chooses "Add a Folder...".
    void addFolder(MainWindow &window, const QUrl &url)
    {
        m_chosen = url;
        command(window, "AddFolder1")->trigger();
        m_chosen = QUrl();
    }

    QList<QUrl> m_opened;
    // What the folder chooser answers: nothing, as when the player cancels.
    QUrl m_chosen;
    int m_messageWidth = 0;

  private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(picturefiles::writePlayerSet(colours(), kColours));
        QVERIFY(picturefiles::writePlayerSet(path(QStringLiteral("system/Few")), 7));
        // Names whose bytes Qt's own file classes, or a plain stored line, would lose.
        QVERIFY(picturefiles::writePlayerSet(path(QStringLiteral("user/Trailing ")), kColours));
        const QByteArray latin = QFile::encodeName(path(QStringLiteral("user"))) + "/Fotos_Espa\xf1"
                                                                                   "a";
        QCOMPARE(::mkdir(latin.constData(), 0755), 0);
        for (int i = 0; i < kColours; ++i)
            QVERIFY(picturefiles::writeBytesAt(
                latin + "/p" + QByteArray::number(i) + ".png",
                picturefiles::encodedSolid(QSize(64, 48), picturefiles::colorOf(i), "png")));
        // Folders outside the player's roots, one of them named in Latin-1.
        QVERIFY(QDir().mkpath(path(QStringLiteral("elsewhere"))));
        for (const QByteArray &name : {QByteArray("Holiday"), QByteArray("Vacaci\xf3n")}) {
            const QByteArray folder = FileNames::toBytes(elsewhere(name));
            QCOMPARE(::mkdir(folder.constData(), 0755), 0);
            for (int i = 0; i < kColours; ++i)
                QVERIFY(picturefiles::writeBytesAt(
                    folder + "/p" + QByteArray::number(i) + ".png",
                    picturefiles::encodedSolid(QSize(64, 48), picturefiles::colorOf(i), "png")));
        }
    }

    // QTemporaryDir's own removal does not see the names that are not UTF-8.
    void cleanupTestCase() { picturefiles::removeAll(m_dir.path()); }

    void init()
    {
        // No settings folder yet, as on a first run.
        QDir(path(QStringLiteral("config"))).removeRecursively();
        m_opened.clear();
    }

    // Catches a Pictures menu in the wrong place, or one that changed the
    // File menu and the About command around it.
    void thePicturesMenuStandsBetweenFileAndAbout()
    {
        auto window = makeWindow(false);
        QStringList bar;
        for (QAction *action : window->menuBar()->actions())
            bar << action->text();
        QCOMPARE(bar, (QStringList{"&File", "&Game", "&Pictures", "&Settings", "About"}));
        QStringList file;
        for (QAction *action :
             windowtest::child<QMenu>(window.get(), QStringLiteral("File1"))->actions())
            file << (action->isSeparator() ? QStringLiteral("-") : action->text());
        QCOMPARE(file, (QStringList{"&New game", "&Top record", "-", "&Exit"}));
    }

    // Catches sets missing or out of order, more or fewer than one checked,
    // and a folder too small to play offered as if it were playable.
    void theMenuListsTheSetsWithTheOneInPlayChecked()
    {
        auto window = makeWindow(false);
        QMenu *menu = picturesMenu(*window);
        Q_EMIT menu->aboutToShow();
        // Open at once with what is known, then filled in as the folders are counted.
        QTRY_COMPARE(texts(menu),
                     (QStringList{"Photos", "Animals", "Food", "-", "Colours",
                                  "Few (needs at least 8 pictures)",
                                  "Fotos_Espa\ufffd"
                                  "a",
                                  "Trailing ", "-", "Open Pictures Folder", "&Add a Folder..."}));
        int checked = 0;
        for (QAction *action : menu->actions())
            checked += action->isChecked();
        QCOMPARE(checked, 1);
        QVERIFY(entry(*window, QStringLiteral("Photos"))->isChecked());
        QAction *few = entry(*window, QStringLiteral("Few (needs at least 8 pictures)"));
        QVERIFY(!few->isEnabled());
        QVERIFY(few->toolTip().contains(QStringLiteral("at least 8 pictures")));
        QVERIFY(entry(*window, QStringLiteral("Colours"))->isEnabled());
    }

    // Catches a choice that waits for the next "New game", keeps the clock's
    // caption, deals the old pictures, or is not saved; and a face-up tile
    // that does not say what it shows.
    void choosingASetDealsItsPicturesAtOnceAndIsSaved()
    {
        auto window = makeWindow(true);
        showAndWaitForTheShuffle(*window);
        QCOMPARE(commonColour(*window), -1);
        auto *shuffle = windowtest::child<QTimer>(window.get(), QStringLiteral("newgametim"));
        entry(*window, QStringLiteral("Colours"))->trigger();
        QVERIFY(shuffle->isActive());
        QCOMPARE(window->pictureSetKey(), colours());
        QVERIFY(entry(*window, QStringLiteral("Colours"))->isChecked());
        QVERIFY(!entry(*window, QStringLiteral("Photos"))->isChecked());
        QTRY_VERIFY_WITH_TIMEOUT(!shuffle->isActive(), 5000);
        // A player's pictures are decoded in the background, and shown when ready.
        QTRY_VERIFY(commonColour(*window) >= 0);

        velturine::TileImage *tile = windowtest::tile(window.get(), 3);
        QTest::mouseClick(tile, Qt::LeftButton);
        QVERIFY2(tile->accessibleDescription().startsWith(QStringLiteral("face up: p")),
                 qPrintable(tile->accessibleDescription()));

        window->close();
        const QByteArray file = readAll(ini());
        QVERIFY2(file.startsWith("[Pictures]\r\nSet=" + colours().toUtf8() + "\r\n"),
                 file.constData());
    }

    void aRememberedSetIsDealtOrFallsBackSilently_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("inPlay");
        QTest::newRow("player's folder") << colours() << colours();
        QTest::newRow("shipped set") << "food"
                                     << "food";
        QTest::newRow("folder gone") << path(QStringLiteral("user/Gone")) << "photos";
        QTest::newRow("folder of seven") << path(QStringLiteral("system/Few")) << "photos";
        QTest::newRow("shipped set gone") << "trains"
                                          << "photos";
        // Folders whose names the plain form would lose, stored as file URLs.
        const QString odd = path(QStringLiteral("user"));
        QTest::newRow("Latin-1 folder")
            << "file://" + odd + "/Fotos_Espa%F1a"
            << FileNames::fromBytes(QFile::encodeName(odd) + "/Fotos_Espa\xf1"
                                                             "a");
        QTest::newRow("trailing blank")
            << "file://" + odd + "/Trailing%20" << odd + QStringLiteral("/Trailing ");
    }

    // Catches a remembered choice ignored at start, and one that has gone
    // away reported in a message box or leaving the window without pictures.
    void aRememberedSetIsDealtOrFallsBackSilently()
    {
        QFETCH(QString, stored);
        QFETCH(QString, inPlay);
        QVERIFY(QDir().mkpath(path(QStringLiteral("config"))));
        {
            QFile file(ini());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[Pictures]\r\nSet=" + stored.toUtf8() + "\r\n");
        }
        auto window = makeWindow(true);
        const QStringList dialogs =
            windowtest::answerDialogs([&] { showAndWaitForTheShuffle(*window); });
        QVERIFY2(dialogs.isEmpty(), qPrintable(dialogs.join(QLatin1Char('\n'))));
        // A player's folder is counted in the background, then dealt.
        QTRY_COMPARE(window->pictureSetKey(), inPlay);
        Q_EMIT picturesMenu(*window)->aboutToShow();
        QTRY_VERIFY(
            !texts(picturesMenu(*window)).join(QString()).contains(QStringLiteral("counting")));
        int checked = 0;
        for (QAction *action : picturesMenu(*window)->actions())
            if (action->isChecked()) {
                ++checked;
                QCOMPARE(action->data().toString(), inPlay);
            }
        QCOMPARE(checked, 1);
        QTRY_VERIFY(windowtest::tile(window.get(), 1)->hasPicture());
        if (QDir::isAbsolutePath(inPlay))
            QTRY_VERIFY(commonColour(*window) >= 0);
        else
            QCOMPARE(commonColour(*window), -1);
    }

    // Catches a settings file that gains a section, or changes at all, for a
    // player who never chooses a set, and a window section that a choice alters.
    void theSettingsFileChangesOnlyWhenAPlayerChooses()
    {
        {
            auto window = makeWindow(true);
            showAndWaitForTheShuffle(*window);
            window->close();
        }
        const QByteArray windowOnly = readAll(ini());
        QVERIFY(!windowOnly.isEmpty());
        QVERIFY(!windowOnly.contains("[Pictures]"));
        {
            // A second run over that file, again without a choice, writes it back as it was.
            auto window = makeWindow(true);
            showAndWaitForTheShuffle(*window);
            window->close();
        }
        QCOMPARE(readAll(ini()), windowOnly);
        {
            // Nor does a folder chooser cancelled, or answered with a folder
            // that is a set already.
            auto window = makeWindow(true);
            showAndWaitForTheShuffle(*window);
            addFolder(*window, QUrl());
            addFolder(*window, QUrl::fromLocalFile(colours()));
            Q_EMIT picturesMenu(*window)->aboutToShow();
            QTRY_COMPARE(texts(picturesMenu(*window)).count(QStringLiteral("Colours")), 1);
            window->close();
        }
        QCOMPARE(readAll(ini()), windowOnly);
        QVERIFY(QFile::remove(ini()));
        {
            auto window = makeWindow(true);
            showAndWaitForTheShuffle(*window);
            entry(*window, QStringLiteral("Colours"))->trigger();
            window->close();
        }
        const QByteArray chosen = readAll(ini());
        const QByteArray pictures = "[Pictures]\r\nSet=" + colours().toUtf8() + "\r\n";
        QVERIFY2(chosen.contains(pictures), chosen.constData());
        QByteArray rest = chosen;
        rest.replace(pictures, QByteArray());
        QCOMPARE(rest, windowOnly);
    }

    void anAddedFolderIsPlayedRememberedAndRemoved_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QUrl>("chosen");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QStringList>("listed");
        const QByteArray plain = QFile::encodeName(path(QStringLiteral("elsewhere/Holiday")));
        QTest::newRow("plain name")
            << QByteArray("Holiday")
            << QUrl::fromLocalFile(path(QStringLiteral("elsewhere/Holiday"))) << plain
            << QStringList{"Colours", "Few (needs at least 8 pictures)",
                           "Fotos_Espa\ufffd"
                           "a",
                           "Holiday", "Trailing "};
        // The desktop's chooser hands a name that is not UTF-8 on percent-encoded.
        const QByteArray latin = QFile::encodeName(path(QStringLiteral("elsewhere"))) + "/Vacaci";
        QTest::newRow("Latin-1 name")
            << QByteArray("Vacaci\xf3n") << QUrl::fromEncoded("file://" + latin + "%F3n")
            << "file://" + latin + "%F3n"
            << QStringList{"Colours", "Few (needs at least 8 pictures)",
                           "Fotos_Espa\ufffd"
                           "a",
                           "Trailing ", "Vacaci\ufffdn"};
    }

    // Catches an added folder not listed by its name among the player's sets,
    // not played, forgotten at the next start or restored without its bytes,
    // and a removal that leaves it listed, in play or in the file, or that
    // touches its pictures.
    void anAddedFolderIsPlayedRememberedAndRemoved()
    {
        QFETCH(QByteArray, name);
        QFETCH(QUrl, chosen);
        QFETCH(QByteArray, stored);
        QFETCH(QStringList, listed);
        const QString folder = elsewhere(name);
        const QString shown = FileNames::shown(FileNames::fromBytes(name));
        const auto playerSets = [](MainWindow &window) {
            const QStringList all = texts(picturesMenu(window));
            return all.mid(4, all.indexOf(QStringLiteral("Open Pictures Folder")) - 5);
        };
        const QStringList menuEnd{"-", "Open Pictures Folder", "&Add a Folder..."};
        {
            auto window = makeWindow(true);
            showAndWaitForTheShuffle(*window);
            QVERIFY(!command(*window, "RemoveThisFolder1")->isVisible());
            addFolder(*window, chosen);
            Q_EMIT picturesMenu(*window)->aboutToShow();
            QTRY_COMPARE(playerSets(*window), listed);
            // Listed, not played: the game in progress goes on.
            QCOMPARE(window->pictureSetKey(), QStringLiteral("photos"));
            entry(*window, shown)->trigger();
            QCOMPARE(window->pictureSetKey(), folder);
            QVERIFY(command(*window, "RemoveThisFolder1")->isVisible());
            QTRY_VERIFY(commonColour(*window) >= 0);
            window->close();
        }
        const QByteArray file = readAll(ini());
        QVERIFY2(file.startsWith("[Pictures]\r\nSet=" + stored + "\r\nAdded1=" + stored +
                                 "\r\n[TFprincipal]\r\n"),
                 file.constData());
        {
            auto window = makeWindow(true);
            showAndWaitForTheShuffle(*window);
            QTRY_COMPARE(window->pictureSetKey(), folder);
            Q_EMIT picturesMenu(*window)->aboutToShow();
            QTRY_COMPARE(playerSets(*window), listed);
            QVERIFY(entry(*window, shown)->isChecked());
            QCOMPARE(texts(picturesMenu(*window)).mid(texts(picturesMenu(*window)).size() - 4),
                     menuEnd + QStringList{"Remove This Folder"});
            command(*window, "RemoveThisFolder1")->trigger();
            QCOMPARE(window->pictureSetKey(), QStringLiteral("photos"));
            QVERIFY(entry(*window, QStringLiteral("Photos"))->isChecked());
            QCOMPARE(texts(picturesMenu(*window)).mid(texts(picturesMenu(*window)).size() - 3),
                     menuEnd);
            QVERIFY(!texts(picturesMenu(*window)).contains(shown));
            auto *shuffle = windowtest::child<QTimer>(window.get(), QStringLiteral("newgametim"));
            QTRY_VERIFY_WITH_TIMEOUT(!shuffle->isActive(), 5000);
            QCOMPARE(commonColour(*window), -1);
            window->close();
        }
        QCOMPARE(FileNames::list(folder, FileNames::Kind::Files, 100).size(), kColours);
        const QByteArray after = readAll(ini());
        QVERIFY2(after.startsWith("[Pictures]\r\nSet=photos\r\n[TFprincipal]\r\n"),
                 after.constData());
        QVERIFY2(!after.contains("Added"), after.constData());
    }

    // Catches an added folder that has gone (a drive taken out) reported in a
    // message, listed as a set, or dropped from the file, so that it would
    // not come back with the drive.
    void anAddedFolderThatHasGoneIsLeftOutButKept()
    {
        const QByteArray gone = QFile::encodeName(path(QStringLiteral("elsewhere/Gone")));
        const QByteArray holiday = QFile::encodeName(path(QStringLiteral("elsewhere/Holiday")));
        QVERIFY(QDir().mkpath(path(QStringLiteral("config"))));
        QVERIFY(picturefiles::writeBytes(ini(), "[Pictures]\r\nSet=" + gone + "\r\nAdded1=" + gone +
                                                    "\r\n"));
        auto window = makeWindow(true);
        const QStringList dialogs = windowtest::answerDialogs([&] {
            showAndWaitForTheShuffle(*window);
            addFolder(*window, QUrl::fromLocalFile(QString::fromUtf8(holiday)));
            Q_EMIT picturesMenu(*window)->aboutToShow();
            entry(*window, QStringLiteral("Holiday"));
        });
        QVERIFY2(dialogs.isEmpty(), qPrintable(dialogs.join(QLatin1Char('\n'))));
        QCOMPARE(window->pictureSetKey(), QStringLiteral("photos"));
        const QString listed = texts(picturesMenu(*window)).join(QLatin1Char('|'));
        QVERIFY2(!listed.contains(QStringLiteral("Gone")), qPrintable(listed));
        window->close();
        const QByteArray file = readAll(ini());
        QVERIFY2(file.startsWith("[Pictures]\r\nSet=" + gone + "\r\nAdded1=" + gone +
                                 "\r\nAdded2=" + holiday + "\r\n[TFprincipal]\r\n"),
                 file.constData());
    }

    // Cuts picture `name` of `folder` short: its header stays whole, its
    // pixels cannot be decoded.
    static bool damage(const QString &folder, const QString &name)
    {
        const QString file = QDir(folder).filePath(name);
        const QByteArray whole = readAll(file);
        return picturefiles::writeBytes(file, whole.left(whole.indexOf("IDAT") + 10));
    }

    // Catches a damaged picture dealt as a blank tile or a stand-in, or drawn
    // again: only the folder's readable pictures ever reach a tile.
    void aPictureThatCannotBeDecodedIsNeverDealt()
    {
        const QString root = path(QStringLiteral("damaged"));
        const QString folder = root + QStringLiteral("/Ten");
        QVERIFY(picturefiles::writePlayerSet(folder, 10));
        QVERIFY(damage(folder, QStringLiteral("p2.png")));
        QVERIFY(damage(folder, QStringLiteral("p7.png")));
        auto window = makeWindow(false);
        window->setPlayerPictureRoots({root});
        showAndWaitForTheShuffle(*window);
        const QStringList dialogs = windowtest::answerDialogs([&] {
            entry(*window, QStringLiteral("Ten"))->trigger();
            for (int game = 0; game < 6; ++game) {
                auto *shuffle =
                    windowtest::child<QTimer>(window.get(), QStringLiteral("newgametim"));
                QTRY_VERIFY_WITH_TIMEOUT(!shuffle->isActive(), 5000);
                // Every tile shows a readable picture of the folder, once decoded.
                QTRY_VERIFY(commonColour(*window) >= 0);
                QVERIFY(commonColour(*window) != 2 && commonColour(*window) != 7);
                // Turned, every face is readable too.
                for (int t = 1; t <= 12; ++t) {
                    QTest::mouseClick(windowtest::tile(window.get(), t), Qt::LeftButton);
                    QTRY_VERIFY(windowtest::tile(window.get(), t)->hasPicture());
                    const QColor face =
                        windowtest::tile(window.get(), t)->picture().pixelColor(50, 40);
                    QVERIFY(face != picturefiles::colorOf(2) && face != picturefiles::colorOf(7));
                    QTest::mouseClick(windowtest::tile(window.get(), t), Qt::LeftButton);
                }
                QTest::mouseClick(
                    windowtest::child<QPushButton>(window.get(), QStringLiteral("BitBtn14")),
                    Qt::LeftButton);
            }
        });
        QVERIFY2(dialogs.isEmpty(), qPrintable(dialogs.join(QLatin1Char('\n'))));
        QCOMPARE(window->pictureSetKey(), folder);
    }

    // Catches a set left in play below what the board needs once a picture
    // turns out unreadable, a player left to guess why the pictures changed,
    // and a message on one line wider than the window it speaks of.
    void tooFewReadablePicturesFallBackToPhotosWithOneMessage()
    {
        const QString root = path(QStringLiteral("broken"));
        const QString folder = root + QStringLiteral("/Eight");
        QVERIFY(picturefiles::writePlayerSet(folder, 8));
        QVERIFY(damage(folder, QStringLiteral("p5.png")));
        QVERIFY(damage(folder, QStringLiteral("p6.png")));
        auto window = makeWindow(false);
        window->setPlayerPictureRoots({root});
        showAndWaitForTheShuffle(*window);
        m_messageWidth = 0;
        const QStringList dialogs = windowtest::answerDialogs([&] {
            QTimer widths;
            widths.setInterval(5);
            connect(&widths, &QTimer::timeout, [this] {
                if (QWidget *dialog = QApplication::activeModalWidget())
                    m_messageWidth = dialog->frameGeometry().width();
            });
            widths.start();
            entry(*window, QStringLiteral("Eight"))->trigger();
            QTRY_COMPARE(window->pictureSetKey(), QStringLiteral("photos"));
            auto *shuffle = windowtest::child<QTimer>(window.get(), QStringLiteral("newgametim"));
            QTRY_VERIFY_WITH_TIMEOUT(!shuffle->isActive(), 5000);
            QTest::qWait(200);
        });
        QCOMPARE(dialogs.size(), 1);
        QVERIFY2(dialogs.front().contains(QStringLiteral("\"Eight\"")) &&
                     dialogs.front().contains(QStringLiteral("Photos")),
                 qPrintable(dialogs.front()));
        QVERIFY(windowtest::tile(window.get(), 1)->hasPicture());
        QVERIFY2(
            m_messageWidth > 0 && m_messageWidth <= window->width(),
            qPrintable(
                QStringLiteral("%1 in a window of %2").arg(m_messageWidth).arg(window->width())));
    }

    void openPicturesFolderCreatesItHandsItOnAndNamesIt_data()
    {
        QTest::addColumn<bool>("desktopOpens");
        QTest::newRow("desktop opens the folder") << true;
        QTest::newRow("no handler on the desktop") << false;
    }

    // Catches a folder opened before it exists, a URL that is not the
    // player's folder, a desktop launched from the tests, and a failed
    // hand-off that leaves the player with nothing: the folder dialog must
    // come whatever the desktop did, naming the folder.
    void openPicturesFolderCreatesItHandsItOnAndNamesIt()
    {
        QFETCH(bool, desktopOpens);
        auto window = makeWindow(false);
        window->setFolderOpener([this, desktopOpens](const QUrl &url) {
            m_opened << url;
            return desktopOpens;
        });
        const QString root =
            path(QStringLiteral("fresh%1/velturine/pictures").arg(int(desktopOpens)));
        window->setPlayerPictureRoots({root});
        QVERIFY(!QFileInfo::exists(root));
        QString shownPath;
        const QStringList dialogs = windowtest::answerDialogs([&] {
            QTimer::singleShot(0, [&] {
                if (QWidget *dialog = QApplication::activeModalWidget())
                    shownPath =
                        windowtest::child<QLineEdit>(dialog, QStringLiteral("folderPath"))->text();
            });
            windowtest::child<QAction>(window.get(), QStringLiteral("OpenPicturesFolder1"))
                ->trigger();
        });
        QVERIFY(QFileInfo(root).isDir());
        QCOMPARE(m_opened, (QList<QUrl>{QUrl::fromLocalFile(root)}));
        QCOMPARE(dialogs.size(), 1);
        QVERIFY2(dialogs[0].startsWith(QStringLiteral("folderDialog: ")), qPrintable(dialogs[0]));
        QCOMPARE(shownPath, root);
    }

    // Catches a menu of many sets laid out in more columns than its screen
    // is wide: the last of them, cut off at the screen's edge, could not be
    // reached. A menu that fits keeps its columns.
    void aMenuOfManySetsStaysWithinItsScreen_data()
    {
        QTest::addColumn<int>("folders");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("a few") << 3 << false;
        QTest::newRow("two hundred") << 200 << true;
    }

    void aMenuOfManySetsStaysWithinItsScreen()
    {
        QFETCH(int, folders);
        QFETCH(bool, scrolls);
        if (QGuiApplication::primaryScreen()->availableGeometry().width() > 1024)
            QSKIP("this screen holds the columns; a run on a narrow screen tries it");
        const QString root = path(QStringLiteral("many%1").arg(folders));
        for (int i = 0; i < folders; ++i)
            QVERIFY(QDir().mkpath(root + QStringLiteral("/Holidays in the year %1").arg(1800 + i)));
        auto window = makeWindow(false);
        window->setPlayerPictureRoots({root});
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QMenu *menu = picturesMenu(*window);
        Q_EMIT menu->aboutToShow();
        entry(*window, QStringLiteral("Holidays in the year %1 (needs at least 8 pictures)")
                           .arg(1800 + folders - 1));
        menu->popup(window->mapToGlobal(QPoint(0, 0)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        const QRect screen = menu->screen()->availableGeometry();
        QVERIFY2(menu->x() >= screen.left() && menu->geometry().right() <= screen.right() &&
                     menu->height() <= screen.height(),
                 qPrintable(QStringLiteral("%1,%2 %3x%4 on %5x%6")
                                .arg(menu->x())
                                .arg(menu->y())
                                .arg(menu->width())
                                .arg(menu->height())
                                .arg(screen.width())
                                .arg(screen.height())));
        bool below = false;
        for (QAction *action : menu->actions()) {
            const QRect at = menu->actionGeometry(action);
            QVERIFY2(at.left() >= 0 && at.right() < menu->width(),
                     qPrintable(action->text() + QStringLiteral(" at x %1").arg(at.x())));
            below = below || at.bottom() >= menu->height();
        }
        // Scrolling, the menu has entries below its bottom edge.
        QCOMPARE(below, scrolls);
        menu->hide();
    }

    // Catches pictures dropped straight into the player's folder that the
    // menu does not offer, or offers below the folders, and a choice of them
    // that does not deal them or is not remembered as that folder.
    void picturesStraightInThePlayersFolderArePlayedAsMyPictures()
    {
        const QString root = path(QStringLiteral("loose"));
        QVERIFY(picturefiles::writePlayerSet(root, kColours));
        QVERIFY(QDir().mkpath(root + QStringLiteral("/Aardvarks")));
        QVERIFY(picturefiles::writePlayerSet(root + QStringLiteral("/Aardvarks"), kColours));
        auto window = makeWindow(true);
        window->setPlayerPictureRoots({root});
        showAndWaitForTheShuffle(*window);
        QMenu *menu = picturesMenu(*window);
        Q_EMIT menu->aboutToShow();
        QCOMPARE(texts(menu),
                 (QStringList{"Photos", "Animals", "Food", "-", "My Pictures", "Aardvarks", "-",
                              "Open Pictures Folder", "&Add a Folder..."}));
        entry(*window, QStringLiteral("My Pictures"))->trigger();
        QCOMPARE(window->pictureSetKey(), root);
        auto *shuffle = windowtest::child<QTimer>(window.get(), QStringLiteral("newgametim"));
        QTRY_VERIFY_WITH_TIMEOUT(!shuffle->isActive(), 5000);
        QVERIFY(commonColour(*window) >= 0);
        window->close();
        const QByteArray file = readAll(ini());
        QVERIFY2(file.startsWith("[Pictures]\r\nSet=" + root.toUtf8() + "\r\n"), file.constData());
    }
};

QTEST_MAIN(PictureMenuTest)
#include "picture_menu_test.moc"
