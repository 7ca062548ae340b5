// SPDX-License-Identifier: GPL-3.0-or-later
// The hand-off of an address to the desktop: what reaches the desktop, and
// what is refused instead of being cut short.
#include "about/desktop_handoff.h"
#include "recording_opener.h"

#include <QTest>

class DesktopHandoffTest : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void handsOverAddressesThatFitAndRefusesLongerOnes_data();
    void handsOverAddressesThatFitAndRefusesLongerOnes();
};

void DesktopHandoffTest::handsOverAddressesThatFitAndRefusesLongerOnes_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("handedOver");

    const QString web79 = QStringLiteral("https://") + QString(71, QLatin1Char('w'));

    QTest::newRow("web address") << QStringLiteral("https://velturine.example.org/") << true;
    QTest::newRow("mail link with subject")
        << QStringLiteral("mailto:a@example.org?subject=Velturine") << true;
    QTest::newRow("79 characters fill the text") << web79 << true;
    QTest::newRow("80 characters would overflow it") << web79 + QLatin1Char('w') << false;
    QTest::newRow("nothing to open") << QString() << false;
}

// Would catch an address cut to a wrong one, or one passed on past its limit.
void DesktopHandoffTest::handsOverAddressesThatFitAndRefusesLongerOnes()
{
    QFETCH(QString, address);
    QFETCH(bool, handedOver);

    RecordingOpener desktop;
    QCOMPARE(velturine::openAddress(address), handedOver);
    QCOMPARE(desktop.addresses(), handedOver ? QStringList{address} : QStringList{});
}

QTEST_GUILESS_MAIN(DesktopHandoffTest)
#include "desktop_handoff_test.moc"
