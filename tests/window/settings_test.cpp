// SPDX-License-Identifier: GPL-3.0-or-later
// The record file: what the settings object reads and writes, and how the
// window restores itself from it and saves itself into it.
#include "../pictures/picture_files.h"
#include "pictures/file_names.h"
#include "window/main_window.h"
#include "window/settings.h"
#include "window/window_frame.h"
#include "window_test_support.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using velturine::BoardWindow;
using velturine::MainWindow;
using velturine::ScreenFacts;
using velturine::Settings;
using velturine::TopRecord;
using velturine::WindowPlacement;

namespace
{

// A screen that does not depend on the test's display.
const ScreenFacts kScreen{QSize(1024, 768), 96, QPoint(0, 0)};

QString sizeSuffix()
{
    const QSize size = QGuiApplication::primaryScreen()->size();
    return QStringLiteral("(%1x%2)").arg(size.width()).arg(size.height());
}

using windowtest::readAll;

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

/// Settings over `path` on the test's fixed screen, loaded.
Settings loaded(const QString &path)
{
    Settings settings(path.toStdString(), kScreen);
    settings.load();
    return settings;
}

/// One run of the game against the record file in `dir`: the window is shown
/// (restoring), and destroyed when the run ends.
class Run
{
  public:
    explicit Run(const QString &dir)
        : m_window(std::make_unique<MainWindow>(picturefiles::ownSet()))
    {
        m_window->setSettings(std::make_unique<Settings>(
            QDir(dir).filePath(QStringLiteral("velturine.ini")).toStdString()));
    }
    void show()
    {
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    QString holder() const { return QString::fromStdString(m_window->game().record().holder); }
    QString record() const { return QString::fromStdString(m_window->game().record().seconds); }
    /// Closes the window as the player does, then destroys it.
    void end()
    {
        m_window->close();
        m_window.reset();
    }
    MainWindow &window() { return *m_window; }

  private:
    std::unique_ptr<MainWindow> m_window;
};

} // namespace

class SettingsTest : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    // Catches keys out of order or missing, a name written with its blanks,
    // and a position taken from the wrong corner.
    void aSaveWritesTheTenKeysInOrder()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("velturine.ini"));
        Settings settings = loaded(path);
        settings.record = TopRecord{"  Ana Maria ", "42"};
        settings.save(WindowPlacement{false, false, QRect(100, 50, 550, 420)});
        QCOMPARE(QString::fromUtf8(readAll(path)),
                 QStringLiteral("[TFprincipal]\r\n"
                                "Flags=0\r\n"
                                "ShowCmd=1\r\n"
                                "PixelsPerInch=96\r\n"
                                "MinMaxPos(1024x768)=-1,-1,-1,-1\r\n"
                                "MinMaxPos=-1,-1,-1,-1\r\n"
                                "NormPos(1024x768)=100,50,650,470\r\n"
                                "NormPos=100,50,650,470\r\n"
                                "Visible=0\r\n"
                                "toprecordname_Caption=Ana Maria\r\n"
                                "toprecord_Caption=42\r\n"));
        QVERIFY(settings.saved());
    }

    // Catches the window's placement read from the wrong corner or kept with
    // the wrong show state, and a save while going that is not marked as such.
    void theShowStateAndTheWorkAreaAreKept()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("velturine.ini"));
        Settings settings(path.toStdString(), ScreenFacts{QSize(800, 600), 120, QPoint(0, 30)});
        settings.load();
        settings.save(WindowPlacement{true, false, QRect(10, 40, 20, 20)}, true);
        const QByteArray file = readAll(path);
        QVERIFY2(file.contains("\r\nShowCmd=2\r\nPixelsPerInch=120\r\n"), file.constData());
        QVERIFY2(file.contains("\r\nNormPos(800x600)=10,10,30,30\r\n"), file.constData());
        QVERIFY2(file.contains("\r\nVisible=1\r\n"), file.constData());
    }

    void holderNamesSurviveARestart_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("restored");
        QTest::newRow("blanks inside stay") << "Ana  Maria"
                                            << "Ana  Maria";
        QTest::newRow("blanks around go") << "  Ana  "
                                          << "Ana";
        QTest::newRow("only blanks") << "   "
                                     << "";
        QTest::newRow("double quotes around") << "\"Ana\""
                                              << "\"Ana\"";
        QTest::newRow("apostrophes around") << "'Ana'"
                                            << "'Ana'";
        QTest::newRow("one quote") << "\"Ana"
                                   << "\"Ana";
        QTest::newRow("lone quote") << "\""
                                    << "\"";
        QTest::newRow("non-ASCII") << QStringLiteral("Zoë Ñúñez") << QStringLiteral("Zoë Ñúñez");
        // A pasted name must not add lines, keys or sections to the file.
        QTest::newRow("line breaks") << "x\n[TFprincipal]\ntoprecord_Caption=1"
                                     << "x [TFprincipal] toprecord_Caption=1";
        QTest::newRow("carriage return") << "a\r\nb"
                                         << "a  b";
    }

    // Catches names mangled by the quote rule, blanks, encoding, or a name that
    // breaks the file's lines and changes the record time.
    void holderNamesSurviveARestart()
    {
        QFETCH(QString, typed);
        QFETCH(QString, restored);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("velturine.ini"));
        {
            Settings first = loaded(path);
            first.record = TopRecord{typed.toStdString(), "42"};
            first.save(WindowPlacement{});
        }
        const Settings second = loaded(path);
        QCOMPARE(QString::fromStdString(second.record.holder), restored);
        QCOMPARE(second.record.seconds, std::string("42"));
    }

    // Catches a name from an older 8-bit file shown with replacement characters
    // and written back so, losing it without the player doing anything.
    void anOldEightBitNameKeepsItsLetters()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("velturine.ini"));
        writeAll(path, "[TFprincipal]\r\ntoprecordname_Caption=Jos\xE9 M\xFCller\r\n");
        Settings settings = loaded(path);
        QCOMPARE(QString::fromStdString(settings.record.holder), QStringLiteral("José Müller"));
        settings.save(WindowPlacement{});
        QVERIFY(readAll(path).contains("\r\ntoprecordname_Caption=Jos\xC3\xA9 M\xC3\xBCller\r\n"));
    }

    void storedPositions_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QPoint>("position");
        const QPoint current(300, 200);
        QTest::newRow("none") << QByteArray("[TFprincipal]\n") << false << QPoint();
        QTest::newRow("plain") << QByteArray("[TFprincipal]\nNormPos=10,12,0,0\n") << true
                               << QPoint(10, 12);
        QTest::newRow("this screen's size first")
            << QByteArray("[TFprincipal]\nNormPos=10,12,0,0\nNormPos(1024x768)=30,40,0,0\n") << true
            << QPoint(30, 40);
        QTest::newRow("another density") << QByteArray("[TFprincipal]\nPixelsPerInch=120\n"
                                                       "NormPos=10,12,0,0\n")
                                         << false << QPoint();
        QTest::newRow("density not a number") << QByteArray("[TFprincipal]\nPixelsPerInch=x\n"
                                                            "NormPos=10,12,0,0\n")
                                              << true << QPoint(10, 12);
        QTest::newRow("missing words")
            << QByteArray("[TFprincipal]\nNormPos=10\n") << true << QPoint(10, current.y());
        QTest::newRow("words not numbers")
            << QByteArray("[TFprincipal]\nNormPos=a,b\n") << true << current;
        QTest::newRow("minimised position alone")
            << QByteArray("[TFprincipal]\nMinMaxPos=1,2,3,4\n") << true << current;
    }

    // Catches a stored position applied under another screen density, and the
    // rules for words the file lacks.
    void storedPositions()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, found);
        QFETCH(QPoint, position);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("velturine.ini"));
        writeAll(path, file);
        const std::optional<QPoint> restored = loaded(path).position(QPoint(300, 200));
        QCOMPARE(restored.has_value(), found);
        if (found)
            QCOMPARE(*restored, position);
    }

    void theStoredShowState_data()
    {
        QTest::addColumn<int>("showCmd");
        QTest::addColumn<bool>("minimized");
        QTest::newRow("normal") << 1 << false;
        QTest::newRow("minimised") << 2 << true;
        QTest::newRow("minimised, not activated") << 6 << true;
        QTest::newRow("minimised, no activation") << 7 << true;
        QTest::newRow("maximised stays normal") << 3 << false;
        QTest::newRow("unknown") << 4 << false;
    }

    // Catches a show state read wrongly from the file.
    void theStoredShowState()
    {
        QFETCH(int, showCmd);
        QFETCH(bool, minimized);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("velturine.ini"));
        writeAll(path, QStringLiteral("[TFprincipal]\nShowCmd=%1\n").arg(showCmd).toUtf8());
        QCOMPARE(loaded(path).startsMinimized(), minimized);
    }

    // Catches a close that writes a position it could not learn over the last
    // real one, and one that then stops writing the other keys.
    void aSaveWithoutAFrameKeepsTheStoredPositions()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("velturine.ini"));
        const QByteArray norm = "NormPos(1024x768) = 10, 12 ,20,30\r\n";
        writeAll(path, "[TFprincipal]\r\n" + norm + "NormPos=7,8,9,10\r\ntoprecord_Caption=42\r\n");
        Settings settings = loaded(path);
        settings.record.seconds = "17";
        settings.save(WindowPlacement{});
        const QByteArray file = readAll(path);
        QVERIFY2(file.contains(norm), file.constData());
        QVERIFY2(file.contains("\r\nNormPos=7,8,9,10\r\n"), file.constData());
        QVERIFY2(file.contains("\r\ntoprecord_Caption=17\r\n"), file.constData());
        QVERIFY2(file.contains("\r\nMinMaxPos=-1,-1,-1,-1\r\n"), file.constData());
        QVERIFY2(file.contains("\r\nVisible=0\r\n"), file.constData());
    }

    void twoCopiesShareTheFile_data()
    {
        // Both copies read the same file: Old's record of 50 s on the 5x4
        // board, the window at (100, 50). Copy B closes first, copy A last.
        // A record is "name:seconds"; an empty column means the copy left it.
        QTest::addColumn<QString>("recordB");
        QTest::addColumn<QString>("boardB");
        QTest::addColumn<QPoint>("movedB");
        QTest::addColumn<QString>("recordA");
        QTest::addColumn<QString>("boardA");
        QTest::addColumn<QPoint>("movedA");
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QByteArray>("board");
        QTest::addColumn<QByteArray>("norm");
        const QPoint stays(100, 50);
        const QPoint there(300, 200);
        const QPoint elsewhere(20, 10);
        QTest::newRow("an idle copy keeps the other's record")
            << "Winner:6"
            << "" << stays << ""
            << "" << stays << QByteArray("Winner:6") << QByteArray("5x4")
            << QByteArray("100,50,650,470");
        QTest::newRow("an idle copy keeps the other's board and position")
            << ""
            << "6x4" << there << ""
            << "" << stays << QByteArray("Old:50") << QByteArray("6x4")
            << QByteArray("300,200,850,620");
        QTest::newRow("each copy's own change stays")
            << "Winner:6"
            << "" << stays << ""
            << "3x4" << elsewhere << QByteArray("Winner:6") << QByteArray("3x4")
            << QByteArray("20,10,570,430");
        QTest::newRow("the last copy's own choices win")
            << ""
            << "6x4" << there << ""
            << "3x4" << elsewhere << QByteArray("Old:50") << QByteArray("3x4")
            << QByteArray("20,10,570,430");
        QTest::newRow("a record set only by the last copy")
            << ""
            << "" << there << "Ana:20"
            << "" << stays << QByteArray("Ana:20") << QByteArray("5x4")
            << QByteArray("300,200,850,620");
        QTest::newRow("of two new records the shorter stays, the first")
            << "Winner:6"
            << "" << stays << "Ana:20"
            << "" << stays << QByteArray("Winner:6") << QByteArray("5x4")
            << QByteArray("100,50,650,470");
        QTest::newRow("of two new records the shorter stays, the last")
            << "Winner:20"
            << "" << stays << "Ana:6"
            << "" << stays << QByteArray("Ana:6") << QByteArray("5x4")
            << QByteArray("100,50,650,470");
    }

    // Catches a copy of the game that, closed last, writes back the values it
    // read at its start over what another copy saved in the meantime: a lost
    // record, board or position.
    void twoCopiesShareTheFile()
    {
        QFETCH(QString, recordB);
        QFETCH(QString, boardB);
        QFETCH(QPoint, movedB);
        QFETCH(QString, recordA);
        QFETCH(QString, boardA);
        QFETCH(QPoint, movedA);
        QFETCH(QByteArray, record);
        QFETCH(QByteArray, board);
        QFETCH(QByteArray, norm);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("velturine.ini"));
        writeAll(path, "[Game]\r\nBoard=5x4\r\n[TFprincipal]\r\nFlags=0\r\nShowCmd=1\r\n"
                       "PixelsPerInch=96\r\nMinMaxPos(1024x768)=-1,-1,-1,-1\r\n"
                       "MinMaxPos=-1,-1,-1,-1\r\nNormPos(1024x768)=100,50,650,470\r\n"
                       "NormPos=100,50,650,470\r\nVisible=0\r\ntoprecordname_Caption=Old\r\n"
                       "toprecord_Caption=50\r\n");
        Settings a = loaded(path);
        Settings b = loaded(path);
        const auto play = [](Settings &copy, const QString &newRecord, const QString &newBoard,
                             QPoint at) {
            if (!newRecord.isEmpty()) {
                const QStringList parts = newRecord.split(QLatin1Char(':'));
                copy.record = TopRecord{parts[0].toStdString(), parts[1].toStdString()};
            }
            if (!newBoard.isEmpty())
                copy.chooseBoardSize(newBoard);
            copy.save(WindowPlacement{false, false, QRect(at, QSize(550, 420))});
        };
        play(b, recordB, boardB, movedB);
        play(a, recordA, boardA, movedA);

        const QByteArray file = readAll(path);
        const Settings next = loaded(path);
        QCOMPARE(QByteArray::fromStdString(next.record.holder + ":" + next.record.seconds), record);
        QCOMPARE(next.boardSize().toUtf8(), board);
        QVERIFY2(file.contains("\r\nNormPos(1024x768)=" + norm + "\r\nNormPos=" + norm + "\r\n"),
                 file.constData());
        // Nothing but values changes: the keys stay where they stood.
        QVERIFY2(file.startsWith("[Game]\r\nBoard="), file.constData());
        QVERIFY2(file.contains("\r\nVisible=0\r\ntoprecordname_Caption="), file.constData());
    }

    void twoCopiesShareTheAddedFolders_data()
    {
        // Both copies read a file listing /x; copy B closes first, copy A last.
        // Each column is the list a copy leaves; /x alone is a copy that
        // changed nothing.
        QTest::addColumn<QStringList>("foldersB");
        QTest::addColumn<QStringList>("foldersA");
        QTest::addColumn<QByteArray>("keys");
        QTest::newRow("an idle copy keeps the other's addition")
            << QStringList{"/x", "/b"} << QStringList{"/x"}
            << QByteArray("Added1=/x\r\nAdded2=/b\r\n");
        QTest::newRow("an idle copy keeps the other's removal")
            << QStringList{} << QStringList{"/x"} << QByteArray();
        QTest::newRow("each copy's own changes stay")
            << QStringList{"/x", "/b"} << QStringList{"/a"}
            << QByteArray("Added1=/b\r\nAdded2=/a\r\n");
        QTest::newRow("a folder both copies add is listed once")
            << QStringList{"/x", "/a"} << QStringList{"/x", "/a"}
            << QByteArray("Added1=/x\r\nAdded2=/a\r\n");
    }

    // Catches a copy of the game that, closed last, writes back the list of
    // added folders it read over another copy's additions or removals, or
    // leaves numbered keys behind after the list shrank.
    void twoCopiesShareTheAddedFolders()
    {
        QFETCH(QStringList, foldersB);
        QFETCH(QStringList, foldersA);
        QFETCH(QByteArray, keys);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("velturine.ini"));
        writeAll(path, "[Pictures]\r\nAdded1=/x\r\n[TFprincipal]\r\nFlags=0\r\n");
        Settings a = loaded(path);
        Settings b = loaded(path);
        QCOMPARE(a.addedFolders(), QStringList{"/x"});
        b.chooseAddedFolders(foldersB);
        b.save(WindowPlacement{});
        a.chooseAddedFolders(foldersA);
        a.save(WindowPlacement{});
        const QByteArray file = readAll(path);
        QVERIFY2(file.startsWith("[Pictures]\r\n" + keys + "[TFprincipal]\r\n"), file.constData());
    }

    // Catches a choice of pictures written without being made, or written
    // into the window's section.
    void aChosenPictureSetIsWrittenInItsOwnSection()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("velturine.ini"));
        writeAll(path, "[Pictures]\r\nSet = food\r\n");
        {
            Settings settings = loaded(path);
            QCOMPARE(settings.pictureSet(), QStringLiteral("food"));
            settings.save(WindowPlacement{});
            QVERIFY(readAll(path).startsWith("[Pictures]\r\nSet = food\r\n[TFprincipal]\r\n"));
        }
        Settings settings = loaded(path);
        settings.choosePictureSet(QStringLiteral("animals"));
        settings.save(WindowPlacement{});
        QVERIFY(readAll(path).startsWith("[Pictures]\r\nSet=animals\r\n[TFprincipal]\r\n"));
        QCOMPARE(loaded(path).pictureSet(), QStringLiteral("animals"));
    }

    void aBoardsWindowComesBackFromItsOwnSection_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<int>("shown");
        QTest::newRow("normal") << QByteArray("813,566,Normal") << QSize(813, 566) << 0;
        QTest::newRow("maximised") << QByteArray("813,566,Maximized") << QSize(813, 566) << 1;
        QTest::newRow("full screen") << QByteArray("900, 700, FullScreen") << QSize(900, 700) << 2;
        QTest::newRow("no state") << QByteArray("813,566") << QSize(813, 566) << 0;
        QTest::newRow("an unknown state") << QByteArray("813,566,Huge") << QSize(813, 566) << 0;
        QTest::newRow("one number") << QByteArray("813") << QSize() << -1;
        QTest::newRow("not numbers") << QByteArray("wide,tall,Normal") << QSize() << -1;
        QTest::newRow("no width") << QByteArray("0,566,Normal") << QSize() << -1;
        QTest::newRow("beyond every screen") << QByteArray("70000,566,Normal") << QSize() << -1;
    }

    // Catches a damaged size taken for one, a state lost, and a size written
    // for a board whose window the player never resized, or over another
    // copy's size of another board.
    void aBoardsWindowComesBackFromItsOwnSection()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QSize, client);
        QFETCH(int, shown);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("velturine.ini"));
        writeAll(path, "[Window]\r\n4x3=" + stored + "\r\n6x6=1000,900,Normal\r\n");
        Settings settings = loaded(path);
        const std::optional<BoardWindow> window = settings.boardWindow(QStringLiteral("4x3"));
        QCOMPARE(window.has_value(), shown >= 0);
        if (window) {
            QCOMPARE(window->client, client);
            QCOMPARE(static_cast<int>(window->shown), shown);
        }
        QVERIFY(!settings.boardWindow(QStringLiteral("4x4")));

        settings.chooseBoardWindow(QStringLiteral("4x4"),
                                   BoardWindow{QSize(700, 640), BoardWindow::Shown::Maximized});
        // Meanwhile another copy resized the Huge board's window.
        {
            Settings other = loaded(path);
            other.chooseBoardWindow(QStringLiteral("6x6"), BoardWindow{QSize(1200, 1000)});
            other.save(WindowPlacement{});
        }
        settings.save(WindowPlacement{});
        const QByteArray file = readAll(path);
        QVERIFY2(file.startsWith("[Window]\r\n4x3=" + stored +
                                 "\r\n6x6=1200,1000,Normal\r\n4x4=700,640,Maximized\r\n"),
                 file.constData());
    }

    void aChosenFolderComesBackWithAllItsBytes_data()
    {
        using velturine::FileNames;
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("stored");
        // Plain keys are written exactly as they always were.
        QTest::newRow("shipped set") << "animals" << QByteArray("animals");
        QTest::newRow("folder with blanks inside")
            << "/home/ana/Holiday  2024" << QByteArray("/home/ana/Holiday  2024");
        QTest::newRow("UTF-8 letters") << QStringLiteral("/p/\u00d1and\u00fa")
                                       << QByteArray("/p/\xc3\x91"
                                                     "and\xc3\xba");
        QTest::newRow("blank starting a folder's name")
            << "/p/ Leading" << QByteArray("/p/ Leading");
        QTest::newRow("percent and quotes, plain")
            << "/p/50%20 \"off\"" << QByteArray("/p/50%20 \"off\"");
        // Keys whose plain form would lose bytes.
        QTest::newRow("trailing blank") << "/p/Trailing " << QByteArray("file:///p/Trailing%20");
        QTest::newRow("line break inside")
            << "/p/two\nlines" << QByteArray("file:///p/two%0Alines");
        QTest::newRow("CR, LF and a tab at the end")
            << "/p/x\r\n\t" << QByteArray("file:///p/x%0D%0A%09");
        QTest::newRow("blank at the end and a percent")
            << "/p/100% " << QByteArray("file:///p/100%25%20");
        QTest::newRow("Latin-1 folder") << FileNames::fromBytes("/p/Fotos_Espa\xf1"
                                                                "a")
                                        << QByteArray("file:///p/Fotos_Espa%F1a");
        QTest::newRow("Latin-1 beside UTF-8, blank at the end")
            << FileNames::fromBytes("/p/\xc3\x91 Jos\xe9 ")
            << QByteArray("file:///p/%C3%91%20Jos%E9%20");
        // Longer stored than any other value may be when read.
        QByteArray deep = "/p";
        while (deep.size() < 1716)
            deep += "/Espa\xf1\xf1";
        QByteArray deepStored = "file://" + deep;
        deepStored.replace("\xf1", "%F1");
        QTest::newRow("Latin-1 folder stored in more than 2047 bytes")
            << FileNames::fromBytes(deep) << deepStored;
    }

    // Catches a chosen folder whose name loses its blanks at either end, its
    // line breaks or its bytes that are not UTF-8 on the way through the
    // file, so that the next start quietly falls back to Photos; and a plain
    // key written in any other form than it always was.
    void aChosenFolderComesBackWithAllItsBytes()
    {
        QFETCH(QString, key);
        QFETCH(QByteArray, stored);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("velturine.ini"));
        {
            Settings settings = loaded(path);
            settings.choosePictureSet(key);
            settings.save(WindowPlacement{});
        }
        const QByteArray file = readAll(path);
        QVERIFY2(file.startsWith("[Pictures]\r\nSet=" + stored + "\r\n[TFprincipal]\r\n"),
                 file.constData());
        QCOMPARE(loaded(path).pictureSet(), key);
        QCOMPARE(velturine::FileNames::toBytes(loaded(path).pictureSet()),
                 velturine::FileNames::toBytes(key));
    }

    void positionsTheWindowSystemCannotReport_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("reported");
        QTest::newRow("Wayland") << "wayland" << true << false;
        QTest::newRow("Wayland with EGL") << "wayland-egl" << true << false;
        QTest::newRow("closed before the window system showed it") << "offscreen" << false << false;
        QTest::newRow("shown") << "offscreen" << true << true;
    }

    // Catches a close that would write the (0,0) a Wayland session reports, or
    // the client position of a window not framed yet.
    void positionsTheWindowSystemCannotReport()
    {
        QFETCH(QString, platform);
        QFETCH(bool, shown);
        QFETCH(bool, reported);
        MainWindow window(picturefiles::ownSet());
        if (shown) {
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
        }
        QCOMPARE(velturine::reportedFrame(window, platform).has_value(), reported);
    }

    // Catches a close that writes keys out of order, misses one, takes the
    // size or position from the wrong rectangle, or writes twice.
    void aCloseWritesTheTenKeysInOrder()
    {
        QTemporaryDir dir;
        Run run(dir.path());
        run.show();
        const QRect frame = run.window().frameGeometry().translated(
            -QGuiApplication::primaryScreen()->availableGeometry().topLeft());
        const QStringList seen = windowtest::answerDialogs([&] { run.end(); });
        QVERIFY2(seen.isEmpty(), qPrintable(seen.join(u'\n')));

        const QString norm = QStringLiteral("%1,%2,%3,%4")
                                 .arg(frame.left())
                                 .arg(frame.top())
                                 .arg(frame.left() + frame.width())
                                 .arg(frame.top() + frame.height());
        const int ppi = qRound(QGuiApplication::primaryScreen()->logicalDotsPerInch());
        const QString expected = QStringLiteral("[TFprincipal]\r\n"
                                                "Flags=0\r\n"
                                                "ShowCmd=1\r\n"
                                                "PixelsPerInch=%1\r\n"
                                                "MinMaxPos%2=-1,-1,-1,-1\r\n"
                                                "MinMaxPos=-1,-1,-1,-1\r\n"
                                                "NormPos%2=%3\r\n"
                                                "NormPos=%3\r\n"
                                                "Visible=0\r\n"
                                                "toprecordname_Caption=Velturine\r\n"
                                                "toprecord_Caption=59\r\n")
                                     .arg(ppi)
                                     .arg(sizeSuffix(), norm);
        QCOMPARE(QString::fromUtf8(readAll(dir.filePath(QStringLiteral("velturine.ini")))),
                 expected);
    }

    // Catches a record or a position that does not come back after a restart,
    // and a window that creeps on every restart.
    void theRecordAndThePositionComeBack()
    {
        QTemporaryDir dir;
        writeAll(dir.filePath(QStringLiteral("velturine.ini")),
                 "[TFprincipal]\r\ntoprecordname_Caption=Ana\r\ntoprecord_Caption=42\r\n");
        QPoint where;
        {
            Run first(dir.path());
            first.show();
            first.window().move(first.window().pos() + QPoint(37, 21));
            where = first.window().frameGeometry().topLeft();
            first.end();
        }
        const QByteArray afterFirst = readAll(dir.filePath(QStringLiteral("velturine.ini")));
        QVERIFY2(afterFirst.contains("\r\ntoprecordname_Caption=Ana\r\n") &&
                     afterFirst.contains("\r\ntoprecord_Caption=42\r\n"),
                 afterFirst.constData());
        Run second(dir.path());
        second.show();
        QCOMPARE(second.holder(), QStringLiteral("Ana"));
        QCOMPARE(second.record(), QStringLiteral("42"));
        QCOMPARE(second.window().frameGeometry().topLeft(), where);
        second.end();
        QCOMPARE(readAll(dir.filePath(QStringLiteral("velturine.ini"))), afterFirst);
    }

    void startingFromAFile_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("holder");
        QTest::addColumn<QString>("record");
        QTest::newRow("no file") << QByteArray() << "Velturine"
                                 << "59";
        QTest::newRow("no section") << QByteArray("[Other]\ntoprecord_Caption=3\n") << "Velturine"
                                    << "59";
        QTest::newRow("record 0 becomes 59")
            << QByteArray("[TFprincipal]\ntoprecord_Caption=0\n") << "Velturine"
            << "59";
        QTest::newRow("blank and 0 becomes 59")
            << QByteArray("[TFprincipal]\ntoprecord_Caption= 0\n") << "Velturine"
            << "59";
        QTest::newRow("00 stays") << QByteArray("[TFprincipal]\ntoprecord_Caption=00\n")
                                  << "Velturine"
                                  << "00";
        QTest::newRow("empty values") << QByteArray("[TFprincipal]\ntoprecordname_Caption=\n"
                                                    "toprecord_Caption=\n")
                                      << ""
                                      << "";
        QTest::newRow("other case and blanks")
            << QByteArray("[ tfPRINCIPAL ]\r\n  TOPRECORDNAME_caption =  Bo \r\n") << "Bo"
            << "59";
        QTest::newRow("damaged time kept")
            << QByteArray("[TFprincipal]\ntoprecord_Caption=abc\n") << "Velturine"
            << "abc";
        QTest::newRow("binary garbage")
            << QByteArray("\x00\xff[\x01=\x02\n\x80\x90", 10) << "Velturine"
            << "59";
    }

    // Catches a start-up that fails, shows an error, or ignores the rules for
    // what a file holds; and a restored "0" that is not written back as 59.
    void startingFromAFile()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, holder);
        QFETCH(QString, record);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("velturine.ini"));
        if (!file.isNull())
            writeAll(path, file);
        Run run(dir.path());
        const QStringList seen = windowtest::answerDialogs([&] { run.show(); });
        QVERIFY2(seen.isEmpty(), qPrintable(seen.join(u'\n')));
        QCOMPARE(run.holder(), holder);
        QCOMPARE(run.record(), record);
        run.end();
        const Settings written = loaded(path);
        QCOMPARE(QString::fromStdString(written.record.holder), holder);
        QCOMPARE(QString::fromStdString(written.record.seconds), record);
    }

    // Catches a start-up that fails when the file's place holds a directory.
    void aDirectoryInPlaceOfTheFileGivesTheDefaults()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("velturine.ini")));
        Run run(dir.path());
        QStringList seen = windowtest::answerDialogs([&] { run.show(); });
        QVERIFY(seen.isEmpty());
        QCOMPARE(run.record(), QStringLiteral("59"));
        seen = windowtest::answerDialogs([&] { run.end(); });
        QCOMPARE(seen,
                 QStringList{QStringLiteral("errorDialog: Unable to write to velturine.ini.")});
    }

    // Catches a stored position applied under another screen density, and a
    // position that leaves the window where nobody can reach it.
    void storedPositionsAreUsedOnlyWhenSensible()
    {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const int ppi = qRound(QGuiApplication::primaryScreen()->logicalDotsPerInch());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("velturine.ini"));

        writeAll(path, QStringLiteral("[TFprincipal]\nPixelsPerInch=%1\nNormPos=%2,%3,0,0\n")
                           .arg(ppi + 24)
                           .arg(10)
                           .arg(12)
                           .toUtf8());
        {
            Run run(dir.path());
            run.show();
            QVERIFY(run.window().frameGeometry().topLeft() != screen.topLeft() + QPoint(10, 12));
            run.end();
        }

        writeAll(path, QStringLiteral("[TFprincipal]\nNormPos=5000,-4000,5600,-3600\n").toUtf8());
        Run far(dir.path());
        far.show();
        QVERIFY(screen.contains(far.window().frameGeometry().topLeft()));
        far.end();
    }

    void positionsAtTheEndsOfTheNumbers_data()
    {
        QTest::addColumn<QByteArray>("norm");
        QTest::newRow("largest") << QByteArray("2147483647,2147483647,0,0");
        QTest::newRow("largest, hexadecimal") << QByteArray("0x7fffffff,0x7fffffff,0,0");
        QTest::newRow("smallest") << QByteArray("-2147483648,-2147483648,0,0");
        QTest::newRow("largest and smallest") << QByteArray("2147483647,-2147483648,0,0");
    }

    // Catches a stored position whose sum with the work area's corner, or
    // with the window's size, overflows, leaving the window off every screen.
    void positionsAtTheEndsOfTheNumbers()
    {
        QFETCH(QByteArray, norm);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("velturine.ini"));
        writeAll(path, "[TFprincipal]\nNormPos=" + norm + "\n");
        Settings settings(path.toStdString(), ScreenFacts{QSize(1024, 768), 96, QPoint(-20, 30)});
        settings.load();
        const std::optional<QPoint> position = settings.position(QPoint());
        QVERIFY(position);
        const QStringList words = QString::fromLatin1(norm).split(QLatin1Char(','));
        // Each coordinate keeps its side of the screen.
        QCOMPARE(position->x() > 0, !words[0].startsWith(QLatin1Char('-')));
        QCOMPARE(position->y() > 0, !words[1].startsWith(QLatin1Char('-')));

        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        Run run(dir.path());
        run.show();
        QTRY_VERIFY2(screen.contains(run.window().frameGeometry()),
                     qPrintable(QStringLiteral("%1,%2")
                                    .arg(run.window().frameGeometry().x())
                                    .arg(run.window().frameGeometry().y())));
        run.end();
    }

    void theStoredShowStateIsRestored_data()
    {
        QTest::addColumn<int>("showCmd");
        QTest::addColumn<bool>("minimized");
        QTest::newRow("normal") << 1 << false;
        QTest::newRow("minimised") << 2 << true;
    }

    // Catches a game closed while minimised that does not start minimised, and
    // a show state that starts it minimised when it should not.
    void theStoredShowStateIsRestored()
    {
        QFETCH(int, showCmd);
        QFETCH(bool, minimized);
        QTemporaryDir dir;
        writeAll(dir.filePath(QStringLiteral("velturine.ini")),
                 QStringLiteral("[TFprincipal]\nShowCmd=%1\n").arg(showCmd).toUtf8());
        Run run(dir.path());
        run.show();
        QTest::qWait(50);
        QCOMPARE(run.window().isMinimized(), minimized);
        run.end();
    }

    // Catches a failed save that is reported as success, reported a second
    // time after the window has gone, or that damages the file it could not
    // replace.
    void anUnwritableFileShowsTheErrorOnceAndStaysAsItWas()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("velturine.ini"));
        const QByteArray before("[TFprincipal]\r\ntoprecord_Caption=42\r\n");
        writeAll(path, before);
        QVERIFY(
            QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

        Run run(dir.path());
        run.show();
        // The box comes up from inside the close, while the window is shown.
        bool windowThere = false;
        const QPointer<QWidget> window(&run.window());
        QTimer::singleShot(0, [&windowThere, window] {
            windowThere = QApplication::activeModalWidget() && window && window->isVisible();
        });
        const QStringList seen = windowtest::answerDialogs([&] { run.end(); });
        const QString error = QStringLiteral("errorDialog: Unable to write to velturine.ini.");
        QCOMPARE(seen, QStringList{error});
        QVERIFY(windowThere);
        QCOMPARE(readAll(path), before);
    }

    // Catches a start-up that throws bad_alloc at the player for a file far too
    // big to read, and a close that then replaces it silently or says nothing.
    void aHugeFileReadsAsNoneAndIsNotReplaced()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("velturine.ini"));
        writeAll(path, "[TFprincipal]\r\ntoprecord_Caption=42\r\n");
        const qint64 size = qint64{30} << 30;
        QVERIFY(QFile::resize(path, size)); // sparse: costs no disk
        Run run(dir.path());
        QStringList seen = windowtest::answerDialogs([&] { run.show(); });
        QVERIFY2(seen.isEmpty(), qPrintable(seen.join(u'\n')));
        QCOMPARE(run.record(), QStringLiteral("59"));
        seen = windowtest::answerDialogs([&] { run.end(); });
        const QString error = QStringLiteral("errorDialog: Unable to write to velturine.ini.");
        QCOMPARE(seen, QStringList{error});
        QCOMPARE(QFileInfo(path).size(), size);
    }

    // Catches a window closed before its first show that writes the defaults
    // over the player's file.
    void aWindowNeverShownWritesNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("velturine.ini"));
        writeAll(path, "[TFprincipal]\r\ntoprecord_Caption=42\r\n");
        Run run(dir.path());
        run.end();
        QCOMPARE(readAll(path), QByteArray("[TFprincipal]\r\ntoprecord_Caption=42\r\n"));
    }

    void theFolderFollowsTheXdgRules_data()
    {
        QTest::addColumn<QString>("xdgConfigHome");
        QTest::addColumn<QString>("expected");
        QTest::newRow("absolute") << "/srv/cfg"
                                  << "/srv/cfg";
        QTest::newRow("unset") << ""
                               << "/home/ana/.config";
        QTest::newRow("relative") << "rel"
                                  << "/home/ana/.config";
        QTest::newRow("relative with dot") << "./cfg"
                                           << "/home/ana/.config";
    }

    // Catches a record that lives under whatever folder the game was started
    // from, and so is lost when it is started from another.
    void theFolderFollowsTheXdgRules()
    {
        QFETCH(QString, xdgConfigHome);
        QFETCH(QString, expected);
        QCOMPARE(
            QString::fromStdString(
                Settings::configDirectory(xdgConfigHome, QStringLiteral("/home/ana")).string()),
            expected);
    }
};

QTEST_MAIN(SettingsTest)
#include "settings_test.moc"
