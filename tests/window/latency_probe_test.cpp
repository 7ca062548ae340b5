// SPDX-License-Identifier: GPL-3.0-or-later
// The tests' measure of the window's longest pause, given a file name from the
// environment: it must never block the window nor overwrite a file.
#include "process/latency_probe.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using velturine::LatencyProbe;

class LatencyProbeTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

  private Q_SLOTS:
    // Catches a probe that writes nothing where it may.
    void writesItsFigureToAFileOfItsOwn()
    {
        const QString file = m_dir.filePath(QStringLiteral("probe.txt"));
        {
            LatencyProbe probe(file);
            QVERIFY(probe.measuring());
            QTest::qWait(50);
        }
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.readAll().startsWith("longest-gap-ms "));
    }

    // Catches a probe that freezes on a FIFO nobody reads, or truncates a
    // file that was there before it.
    void leavesAnythingThatExistsAlone()
    {
        const QString fifo = m_dir.filePath(QStringLiteral("fifo"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const QString kept = m_dir.filePath(QStringLiteral("kept.txt"));
        {
            QFile f(kept);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("precious\n");
        }
        for (const QString &file : {fifo, kept}) {
            LatencyProbe probe(file);
            QVERIFY(!probe.measuring());
        }
        QFile f(kept);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("precious\n"));
    }
};

QTEST_MAIN(LatencyProbeTest)
#include "latency_probe_test.moc"
