// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/types.h>

namespace
{

// The keys of a save; the size suffix is left out. Keys already in the file
// keep their place, so the order is not checked here.
const QStringList kKeys = {QStringLiteral("Flags"),
                           QStringLiteral("ShowCmd"),
                           QStringLiteral("PixelsPerInch"),
                           QStringLiteral("MinMaxPos"),
                           QStringLiteral("MinMaxPos"),
                           QStringLiteral("NormPos"),
                           QStringLiteral("NormPos"),
                           QStringLiteral("Visible"),
                           QStringLiteral("toprecordname_Caption"),
                           QStringLiteral("toprecord_Caption")};

// Whether the process has its handler for `signalNumber` in place: the caught
// signals' mask in /proc, so that the test never kills it before it can listen.
bool catches(qint64 pid, int signalNumber)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    const QString text = QString::fromLatin1(status.readAll());
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^SigCgt:\\s*([0-9a-f]+)$"),
                           QRegularExpression::MultilineOption)
            .match(text);
    if (!match.hasMatch())
        return false;
    const qulonglong mask = match.captured(1).toULongLong(nullptr, 16);
    return (mask >> (signalNumber - 1)) & 1;
}

} // namespace

class SignalExitTest : public QObject
{
    Q_OBJECT

  private:
    // Starts the program with its settings in `configHome` and ends it with
    // `signalNumber` once it listens; returns its standard error.
    QByteArray endWith(const QString &configHome, int signalNumber)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
        environment.insert(QStringLiteral("XDG_DATA_HOME"), configHome + QStringLiteral("/data"));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(VELTURINE_EXECUTABLE), {});
        [&] { QVERIFY(program.waitForStarted(30000)); }();
        const qint64 pid = program.processId();
        [&] { QTRY_VERIFY_WITH_TIMEOUT(catches(pid, signalNumber), 30000); }();
        // Some play time: the shuffle runs, and the record file has been read.
        QTest::qWait(300);
        ::kill(static_cast<pid_t>(pid), signalNumber);
        [&] { QVERIFY2(program.waitForFinished(30000), "the program did not end"); }();
        const QByteArray errors = program.readAllStandardError();
        [&] {
            QVERIFY2(program.exitStatus() == QProcess::NormalExit, "the signal killed the program");
            QVERIFY2(program.exitCode() == 0, errors.constData());
        }();
        return errors;
    }

  private Q_SLOTS:
    // Catches the end of a session that kills the game: the record and the
    // other lines of the file must survive each of the three signals, written
    // by the close query (Visible=0), with exit status 0.
    void eachSignalEndsTheGameThroughTheCloseQuery_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGHUP") << SIGHUP;
        QTest::newRow("SIGINT") << SIGINT;
    }
    void eachSignalEndsTheGameThroughTheCloseQuery()
    {
        QFETCH(int, signalNumber);
        QTemporaryDir config;
        QVERIFY(config.isValid());
        QFile ini(config.filePath(QStringLiteral("velturine.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[Other]\r\nkept=yes\r\n[TFprincipal]\r\ntoprecordname_Caption=Ana\r\n"
                  "toprecord_Caption=42\r\n");
        ini.close();

        endWith(config.path(), signalNumber);
        if (QTest::currentTestFailed())
            return;

        QVERIFY(ini.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(ini.readAll());
        QVERIFY2(text.startsWith(QStringLiteral("[Other]\r\nkept=yes\r\n[TFprincipal]\r\n")),
                 qPrintable(text));
        QStringList keys;
        QStringList lines = text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        lines = lines.mid(lines.indexOf(QStringLiteral("[TFprincipal]")) + 1);
        for (const QString &line : lines)
            keys << line.section(QLatin1Char('='), 0, 0).section(QLatin1Char('('), 0, 0);
        keys.sort();
        QStringList expected = kKeys;
        expected.sort();
        QCOMPARE(keys, expected);
        QVERIFY(lines.contains(QStringLiteral("Visible=0")));
        QVERIFY(lines.contains(QStringLiteral("toprecordname_Caption=Ana")));
        QVERIFY(lines.contains(QStringLiteral("toprecord_Caption=42")));
    }

    // Catches a program that hangs on its error box when the session ends and
    // the file cannot be written, or that shows the box a second time: the
    // one error box is closed, its message goes to standard error, and the
    // program still exits with 0.
    void anUnwritableFileEndsWithTheMessageInTheLog()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        // Nobody can create a directory below a plain file, root included.
        QFile blocker(work.filePath(QStringLiteral("not-a-directory")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        const QByteArray errors =
            endWith(work.filePath(QStringLiteral("not-a-directory/config")), SIGTERM);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(errors.count("velturine: Unable to write to velturine.ini.\n"), 1);
    }
};

QTEST_GUILESS_MAIN(SignalExitTest)
#include "signal_exit_test.moc"
