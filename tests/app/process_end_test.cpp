// SPDX-License-Identifier: GPL-3.0-or-later
#include <QProcess>
#include <QTest>

// Runs the probe as a child process, because the way a process ends can only be judged from
// outside it. Each data row gives the probe's arguments, the status expected and a piece of error
// text; the test starts the probe, collects both output streams and compares. An empty piece of
// error text leaves standard error unchecked.
class ProcessEndTest : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    // The program's end: its status, what it wrote, no library teardown after
    // it, and in a sanitizer build its leaks still reported.
    void endsWithoutTeardown_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("errors");
        QTest::newRow("a normal end") << QStringList{QStringLiteral("0")} << 0 << QByteArray();
        QTest::newRow("a failure's status")
            << QStringList{QStringLiteral("3")} << 3 << QByteArray();
#ifdef VELTURINE_LEAKS_CHECKED
        // The probe is asked for status 0, so the 23 expected here comes from the exitcode set in
        // ASAN_OPTIONS below.
        QTest::newRow("a block lost") << QStringList{QStringLiteral("0"), QStringLiteral("lose")}
                                      << 23 << QByteArray("Direct leak of 48 byte");
#endif
    }
    void endsWithoutTeardown()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QByteArray, errors);
        QProcess probe;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // A leak report ends the probe with the sanitizer's own status.
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           QStringLiteral("detect_leaks=1:abort_on_error=0:exitcode=23"));
        probe.setProcessEnvironment(environment);
        probe.start(QStringLiteral(PROCESS_END_PROBE), arguments);
        QVERIFY(probe.waitForFinished(30000));
        const QByteArray output = probe.readAllStandardOutput();
        const QByteArray stderrText = probe.readAllStandardError();
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        QVERIFY2(probe.exitCode() == status, stderrText.constData());
        // The exact match covers two things: without "saved" the buffered line was not flushed,
        // and an added "teardown" means static destructors ran.
        QCOMPARE(output, QByteArray("saved\n"));
        if (!errors.isEmpty())
            QVERIFY2(stderrText.contains(errors), stderrText.constData());
    }
};

QTEST_GUILESS_MAIN(ProcessEndTest)
#include "process_end_test.moc"
