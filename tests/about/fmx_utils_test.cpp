// SPDX-License-Identifier: GPL-3.0-or-later
// The hand-off of an address to the desktop: what reaches the desktop, and
// what is refused instead of being cut short.
#include "about/fmx_utils.h"
#include "recording_opener.h"

#include <QTest>

// Runs a table of file, parameters and directory texts through OpenWithShell and checks both its
// answer and what reached the recording opener.
class FmxUtilsTest : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void handsOverTextsThatFitTheBufferAndRefusesLongerOnes_data();
    void handsOverTextsThatFitTheBufferAndRefusesLongerOnes();
};

void FmxUtilsTest::handsOverTextsThatFitTheBufferAndRefusesLongerOnes_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("parameters");
    QTest::addColumn<QString>("directory");
    QTest::addColumn<bool>("handedOver");

    // The scheme takes 8 characters, so 8 + 71 = 79, the longest text expected to pass; web80 is
    // one longer.
    const QString web79 = QStringLiteral("https://") + QString(71, QLatin1Char('w'));
    const QString web80 = web79 + QLatin1Char('w');
    const QString long80(80, QLatin1Char('p'));

    QTest::newRow("web address") << QStringLiteral("https://velturine.example.org/") << QString()
                                 << QString() << true;
    QTest::newRow("mail link with subject")
        << QStringLiteral("mailto:a@example.org?subject=Velturine") << QString() << QString()
        << true;
    QTest::newRow("79 characters fill the buffer") << web79 << QString() << QString() << true;
    QTest::newRow("80 characters would overflow it") << web80 << QString() << QString() << false;
    // The file text still fits here, so only the parameters can cause the refusal; the next row
    // isolates the directory likewise.
    QTest::newRow("overlong parameters") << web79 << long80 << QString() << false;
    QTest::newRow("overlong directory") << web79 << QString() << long80 << false;
    // Rows above pass with empty parameters and directory, so only the empty file matters here.
    QTest::newRow("nothing to open") << QString() << QString() << QString() << false;
}

// Would catch an address cut to a wrong one, or one passed on past its limit.
void FmxUtilsTest::handsOverTextsThatFitTheBufferAndRefusesLongerOnes()
{
    QFETCH(QString, file);
    QFETCH(QString, parameters);
    QFETCH(QString, directory);
    QFETCH(bool, handedOver);

    // Must be in place before the call, so that no browser starts; its destructor restores the
    // previous opener.
    RecordingOpener desktop;
    const bool accepted =
        velturine::OpenWithShell(file, parameters, directory, velturine::kShowNormal);

    QCOMPARE(accepted, handedOver);
    // A refused call must record nothing; an accepted one passes the file text on once, unchanged.
    QCOMPARE(desktop.addresses(), handedOver ? QStringList{file} : QStringList{});
}

QTEST_GUILESS_MAIN(FmxUtilsTest)
#include "fmx_utils_test.moc"
