// SPDX-License-Identifier: GPL-3.0-or-later
#include <QProcess>
#include <QTest>

class NoDisplayTest : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    // Catches Qt's abort with its long message, or a zero exit code, when the
    // program is started where no display can be opened.
    void withoutADisplayTheProgramSaysSoInOneLineAndFails()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(VELTURINE_EXECUTABLE), {});
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        QCOMPARE(program.readAllStandardError(),
                 QByteArray("velturine: cannot open a display: DISPLAY and WAYLAND_DISPLAY are "
                            "unset\n"));
        QVERIFY(program.readAllStandardOutput().isEmpty());
    }
};

QTEST_GUILESS_MAIN(NoDisplayTest)
#include "no_display_test.moc"
