// SPDX-License-Identifier: GPL-3.0-or-later
#include "../pictures/picture_files.h"
#include "window/form_storage.h"
#include "window/main_window.h"
#include "window_test_support.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using velturine::FormStorage;
using velturine::TFprincipal;

namespace
{

const QStringList kStoredProps{QStringLiteral("toprecordname.Caption"),
                               QStringLiteral("toprecord.Caption")};

QString sizeSuffix()
{
    const QSize size = QGuiApplication::primaryScreen()->size();
    return QStringLiteral("(%1x%2)").arg(size.width()).arg(size.height());
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

/// One run of the game against the record file in `dir`: the window is shown
/// (restoring), and destroyed when the run ends.
class Run
{
  public:
    explicit Run(const QString &dir) : m_window(std::make_unique<TFprincipal>(picturefiles::ownSet()))
    {
        auto storage = std::make_unique<FormStorage>(*m_window, dir.toStdString(),
                                                     QStringLiteral("velturine.ini"), kStoredProps);
        m_storage = storage.get();
        m_window->setSettings(std::move(storage));
    }
    void show()
    {
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    QLabel *label(const char *name) const
    {
        return m_window->findChild<QLabel *>(QString::fromLatin1(name));
    }
    QString holder() const { return label("toprecordname")->text(); }
    QString record() const { return label("toprecord")->text(); }
    /// Closes the window as the player does, then destroys it.
    void end()
    {
        m_window->close();
        m_window.reset();
    }
    TFprincipal &window() { return *m_window; }
    FormStorage &storage() { return *m_storage; }

  private:
    std::unique_ptr<TFprincipal> m_window;
    FormStorage *m_storage = nullptr; // owned by the window
};

} // namespace

class FormStorageTest : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    // Catches keys out of order, a missing key, the size or position taken
    // from the wrong rectangle, and a second write by the destruction.
    void aCloseWritesTheTenKeysInOrder()
    {
        QTemporaryDir dir;
        Run run(dir.path());
        run.show();
        run.label("toprecordname")->setText(QStringLiteral("  Ana Maria "));
        run.label("toprecord")->setText(QStringLiteral("42"));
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
                                                "toprecordname_Caption=Ana Maria\r\n"
                                                "toprecord_Caption=42\r\n")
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
        QPoint where;
        {
            Run first(dir.path());
            first.show();
            first.window().move(first.window().pos() + QPoint(37, 21));
            where = first.window().frameGeometry().topLeft();
            first.label("toprecordname")->setText(QStringLiteral("Ana"));
            first.label("toprecord")->setText(QStringLiteral("42"));
            first.end();
        }
        const QByteArray afterFirst = readAll(dir.filePath(QStringLiteral("velturine.ini")));
        Run second(dir.path());
        second.show();
        QCOMPARE(second.holder(), QStringLiteral("Ana"));
        QCOMPARE(second.record(), QStringLiteral("42"));
        QCOMPARE(second.window().frameGeometry().topLeft(), where);
        second.end();
        QCOMPARE(readAll(dir.filePath(QStringLiteral("velturine.ini"))), afterFirst);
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
        {
            Run first(dir.path());
            first.show();
            first.label("toprecordname")->setText(typed);
            first.label("toprecord")->setText(QStringLiteral("42"));
            first.end();
        }
        Run second(dir.path());
        second.show();
        QCOMPARE(second.holder(), restored);
        QCOMPARE(second.record(), QStringLiteral("42"));
        second.end();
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
    // what a file holds.
    void startingFromAFile()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, holder);
        QFETCH(QString, record);
        QTemporaryDir dir;
        if (!file.isNull())
            writeAll(dir.filePath(QStringLiteral("velturine.ini")), file);
        Run run(dir.path());
        const QStringList seen = windowtest::answerDialogs([&] { run.show(); });
        QVERIFY2(seen.isEmpty(), qPrintable(seen.join(u'\n')));
        QCOMPARE(run.holder(), holder);
        QCOMPARE(run.record(), record);
        run.end();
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
        QCOMPARE(seen.size(), 2);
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

    void theStoredShowStateIsRestored_data()
    {
        QTest::addColumn<int>("showCmd");
        QTest::addColumn<bool>("minimized");
        QTest::newRow("normal") << 1 << false;
        QTest::newRow("minimised") << 2 << true;
        QTest::newRow("minimised, no activation") << 7 << true;
        QTest::newRow("maximised stays normal") << 3 << false;
        QTest::newRow("unknown") << 4 << false;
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

    // Catches a failed save that is reported as success, reported once only,
    // or that damages the file it could not replace.
    void anUnwritableFileShowsTheErrorTwiceAndStaysAsItWas()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("velturine.ini"));
        const QByteArray before("[TFprincipal]\r\ntoprecord_Caption=42\r\n");
        writeAll(path, before);
        QVERIFY(
            QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

        Run run(dir.path());
        run.show();
        run.label("toprecord")->setText(QStringLiteral("7"));
        const QStringList seen = windowtest::answerDialogs([&] { run.end(); });
        const QString error = QStringLiteral("errorDialog: Unable to write to velturine.ini.");
        QCOMPARE(seen, (QStringList{error, error}));
        QCOMPARE(readAll(path), before);
    }

    void positionsTheWindowSystemCannotReportAreKept_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("shown");
        QTest::newRow("Wayland") << "wayland" << true;
        QTest::newRow("Wayland with EGL") << "wayland-egl" << true;
        QTest::newRow("closed before the window system showed it") << "offscreen" << false;
    }

    // Catches a close that writes the (0,0) a Wayland session reports, or the
    // client position of a window not framed yet, over the last real position;
    // and a close there that stops writing the other keys.
    void positionsTheWindowSystemCannotReportAreKept()
    {
        QFETCH(QString, platform);
        QFETCH(bool, shown);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("velturine.ini"));
        const QByteArray norm = "NormPos" + sizeSuffix().toUtf8() + " = 10, 12 ,20,30\r\n";
        writeAll(path, "[TFprincipal]\r\n" + norm + "NormPos=7,8,9,10\r\ntoprecord_Caption=42\r\n");
        Run run(dir.path());
        run.storage().setPlatformName(platform);
        if (shown)
            run.show();
        else
            run.storage().RestoreSettings();
        run.label("toprecord")->setText(QStringLiteral("17"));
        run.storage().SaveSettings();

        const QByteArray file = readAll(path);
        QVERIFY2(file.contains(norm), file.constData());
        QVERIFY2(file.contains("\r\nNormPos=7,8,9,10\r\n"), file.constData());
        QVERIFY2(file.contains("\r\ntoprecord_Caption=17\r\n"), file.constData());
        QVERIFY2(file.contains("\r\nMinMaxPos=-1,-1,-1,-1\r\n"), file.constData());
        QVERIFY2(file.contains("\r\nVisible=0\r\n"), file.constData());
        run.end();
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
        QCOMPARE(seen, (QStringList{error, error}));
        QCOMPARE(QFileInfo(path).size(), size);
    }

    // Catches a name from an older 8-bit file shown with replacement characters
    // and written back so, losing it without the player doing anything.
    void anOldEightBitNameKeepsItsLetters()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("velturine.ini"));
        writeAll(path, "[TFprincipal]\r\ntoprecordname_Caption=Jos\xE9 M\xFCller\r\n");
        {
            Run run(dir.path());
            run.show();
            QCOMPARE(run.holder(), QStringLiteral("José Müller"));
            run.end();
        }
        QVERIFY(readAll(path).contains("\r\ntoprecordname_Caption=Jos\xC3\xA9 M\xC3\xBCller\r\n"));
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
                FormStorage::configDirectory(xdgConfigHome, QStringLiteral("/home/ana")).string()),
            expected);
    }
};

QTEST_MAIN(FormStorageTest)
#include "form_storage_test.moc"
