// SPDX-License-Identifier: GPL-3.0-or-later
// The About box: its controls, the photograph behind the icon, the keys that
// close it or not, the two links, and its opening from the main window.
#include "about/about_dialog.h"
#include "about_addresses.h"
#include "recording_opener.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using velturine::AboutDialog;
using velturine::showAbout;

namespace
{

// A control of the box by its design name.
template <typename Control> Control *control(QWidget *dialog, const char *name)
{
    return dialog->findChild<Control *>(QLatin1String(name));
}

const QString webAddress = QString::fromUtf8(velturine::kWebAddress);
const QString mailLink = QStringLiteral("mailto:") + QString::fromUtf8(velturine::kMailAddress) +
                         QStringLiteral("?subject=Velturine");

// Runs `script` on the About box once showAbout has it open, then presses OK,
// so a failed check can never leave the test hanging in the modal loop.
void whileAboutIsOpen(std::function<void(AboutDialog *)> script)
{
    QTimer::singleShot(0, [script = std::move(script)] {
        auto *dialog = qobject_cast<AboutDialog *>(QApplication::activeModalWidget());
        script(dialog);
        if (dialog)
            control<QPushButton>(dialog, "Button1")->click();
    });
}

} // namespace

class AboutDialogTest : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void init();
    void cleanup();

    void controlsStandWhereDesignedWithTheirTexts_data();
    void controlsStandWhereDesignedWithTheirTexts();
    void linksAreNavyUnderlinedWithAPointingHand();
    void frameIsFixedWithACloseBoxOnly();
    void onlyThePhotographHasATooltip();
    void onlyOkTakesTheFocusAndItIsTheDefault();

    void iconDoubleClicksToggleThePhotographAndTheWidth();
    void clicksOffTheLinksChangeNothing_data();
    void clicksOffTheLinksChangeNothing();

    void keysCloseWithOkButEscapeDoesNot_data();
    void keysCloseWithOkButEscapeDoesNot();
    void closeBoxStillCloses();

    void linkClicksHandTheAddressOverEachTimeAndLeaveTheBoxOpen_data();
    void linkClicksHandTheAddressOverEachTimeAndLeaveTheBoxOpen();
    void linkGesturesHandOverOnlyRealClicks_data();
    void linkGesturesHandOverOnlyRealClicks();

    void showAboutCentresTheBoxAndDestroysItAfterwards();
    void eachOpeningIsFreshAndNarrow();
    void mainWindowTimersKeepTickingWhileTheBoxIsOpen();

  private:
    std::unique_ptr<RecordingOpener> m_desktop;
    std::unique_ptr<AboutDialog> m_dialog;
};

void AboutDialogTest::init()
{
    m_desktop = std::make_unique<RecordingOpener>();
    m_dialog = std::make_unique<AboutDialog>();
    m_dialog->move(50, 40);
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
}

void AboutDialogTest::cleanup()
{
    m_dialog.reset();
    m_desktop.reset();
}

void AboutDialogTest::controlsStandWhereDesignedWithTheirTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QString>("text");

    QTest::newRow("Label1") << "Label1" << QPoint(88, 16) << "Velturine";
    QTest::newRow("Label2") << "Label2" << QPoint(240, 32) << "v. 1.0";
    QTest::newRow("Label3") << "Label3" << QPoint(40, 112) << "Web";
    QTest::newRow("Label4") << "Label4" << QPoint(40, 136) << "E-mail";
    QTest::newRow("Label5") << "Label5" << QPoint(88, 112) << webAddress;
    QTest::newRow("Label6") << "Label6" << QPoint(88, 136)
                            << QString::fromUtf8(velturine::kMailAddress);
    QTest::newRow("Label7") << "Label7" << QPoint(88, 64) << "More themes comming...";
    QTest::newRow("Label8") << "Label8" << QPoint(88, 80) << "Last update  09/01/00";
    QTest::newRow("Button1") << "Button1" << QPoint(108, 161) << "OK";
}

// Would catch a moved control, a renamed one, or a "corrected" text.
void AboutDialogTest::controlsStandWhereDesignedWithTheirTexts()
{
    QFETCH(QString, name);
    QFETCH(QPoint, position);
    QFETCH(QString, text);

    auto *control = m_dialog->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->pos(), position);
    if (auto *label = qobject_cast<QLabel *>(control))
        QCOMPARE(label->text(), text);
    else
        QCOMPARE(qobject_cast<QPushButton *>(control)->text(), text);
}

// Would catch a link that does not look clickable, or the note losing its colour.
void AboutDialogTest::linksAreNavyUnderlinedWithAPointingHand()
{
    for (QLabel *link :
         {control<QLabel>(m_dialog.get(), "Label5"), control<QLabel>(m_dialog.get(), "Label6")}) {
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        QVERIFY(link->font().underline());
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    }
    QCOMPARE(control<QLabel>(m_dialog.get(), "Label7")->palette().color(QPalette::WindowText),
             QColor(0, 128, 0));
    QCOMPARE(control<QLabel>(m_dialog.get(), "Label1")->font().pixelSize(), 32);
    QCOMPARE(control<QLabel>(m_dialog.get(), "Label2")->font().pixelSize(), 11);
}

// Would catch a resizable box, or one with minimise and maximise buttons.
void AboutDialogTest::frameIsFixedWithACloseBoxOnly()
{
    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("About"));
    QCOMPARE(m_dialog->size(), QSize(277, 195));
    QCOMPARE(m_dialog->minimumSize(), m_dialog->maximumSize());
    const Qt::WindowFlags flags = m_dialog->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
}

// Would catch a tooltip left on another control, or the caption lost.
void AboutDialogTest::onlyThePhotographHasATooltip()
{
    QVERIFY(!control<QLabel>(m_dialog.get(), "Image2")->toolTip().isEmpty());
    QVERIFY(m_dialog->toolTip().isEmpty());
    const QLabel *photograph = control<QLabel>(m_dialog.get(), "Image2");
    for (const QWidget *other : m_dialog->findChildren<QWidget *>()) {
        if (other != photograph)
            QVERIFY2(other->toolTip().isEmpty(), qPrintable(other->objectName()));
    }
}

// Would catch a focusable label, which would swallow Space and Enter.
void AboutDialogTest::onlyOkTakesTheFocusAndItIsTheDefault()
{
    QVERIFY(control<QPushButton>(m_dialog.get(), "Button1")->isDefault());
    QCOMPARE(m_dialog->focusWidget(), control<QPushButton>(m_dialog.get(), "Button1"));
    const QPushButton *ok = control<QPushButton>(m_dialog.get(), "Button1");
    for (const QWidget *other : m_dialog->findChildren<QWidget *>()) {
        if (other != ok)
            QVERIFY2(other->focusPolicy() == Qt::NoFocus, qPrintable(other->objectName()));
    }
}

// Would catch a wrong width, a box that does not come back to the size it
// opened with, or the box moving instead of growing to the right.
void AboutDialogTest::iconDoubleClicksToggleThePhotographAndTheWidth()
{
    const QRect before = m_dialog->frameGeometry();
    QVERIFY(control<QLabel>(m_dialog.get(), "Image2")->isHidden());
    QCOMPARE(control<QLabel>(m_dialog.get(), "Image2")->geometry(), QRect(280, 16, 129, 137));

    struct Step {
        bool photographShown;
        int width;
    };
    for (const Step step : {Step{true, 418}, Step{false, 277}, Step{true, 418}}) {
        QTest::mouseDClick(control<QLabel>(m_dialog.get(), "Image1"), Qt::LeftButton);
        const QRect frame = m_dialog->frameGeometry();
        QCOMPARE(control<QLabel>(m_dialog.get(), "Image2")->isVisible(), step.photographShown);
        QCOMPARE(m_dialog->width(), step.width);
        QCOMPARE(frame.width(), before.width() - 277 + step.width);
        QCOMPARE(frame.left(), before.left());
        QCOMPARE(frame.top(), before.top());
        QCOMPARE(frame.height(), before.height());
    }
    QCOMPARE(m_dialog->minimumSize(), m_dialog->maximumSize());
}

void AboutDialogTest::clicksOffTheLinksChangeNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("photographShown");

    QTest::newRow("single click on the icon") << "Image1" << false;
    QTest::newRow("click on the shown photograph") << "Image2" << true;
    QTest::newRow("click on the title") << "Label1" << false;
    QTest::newRow("click on the Web caption") << "Label3" << false;
    QTest::newRow("click on the themes note") << "Label7" << false;
    QTest::newRow("click on the update date") << "Label8" << false;
}

// Would catch a click taken for a double-click, or a link reacting off its text.
void AboutDialogTest::clicksOffTheLinksChangeNothing()
{
    QFETCH(QString, name);
    QFETCH(bool, photographShown);

    if (photographShown)
        m_dialog->Image1DblClick();
    const QRect before = m_dialog->frameGeometry();

    QTest::mouseClick(m_dialog->findChild<QWidget *>(name), Qt::LeftButton);

    QVERIFY(m_dialog->isVisible());
    QCOMPARE(m_dialog->frameGeometry(), before);
    QCOMPARE(control<QLabel>(m_dialog.get(), "Image2")->isVisible(), photographShown);
    QVERIFY(m_desktop->addresses().isEmpty());
}

void AboutDialogTest::keysCloseWithOkButEscapeDoesNot_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closes");

    QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
    QTest::newRow("Return") << int(Qt::Key_Return) << true;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true;
    QTest::newRow("Space") << int(Qt::Key_Space) << true;
}

// Would catch Escape closing a box that has no cancel button, or OK deaf to keys.
void AboutDialogTest::keysCloseWithOkButEscapeDoesNot()
{
    QFETCH(int, key);
    QFETCH(bool, closes);

    QTest::keyClick(m_dialog->focusWidget(), Qt::Key(key));

    QCOMPARE(m_dialog->isVisible(), !closes);
    if (closes)
        QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
}

// Would catch the Escape guard also blocking the close box.
void AboutDialogTest::closeBoxStillCloses()
{
    QVERIFY(m_dialog->close());
    QVERIFY(!m_dialog->isVisible());
}

void AboutDialogTest::linkClicksHandTheAddressOverEachTimeAndLeaveTheBoxOpen_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("address");

    QTest::newRow("web link") << "Label5" << webAddress;
    QTest::newRow("mail link") << "Label6" << mailLink;
}

// Would catch a wrong or malformed address, a link that works only once, or a
// link that closes the box.
void AboutDialogTest::linkClicksHandTheAddressOverEachTimeAndLeaveTheBoxOpen()
{
    QFETCH(QString, name);
    QFETCH(QString, address);

    auto *link = m_dialog->findChild<QLabel *>(name);
    for (int click = 0; click < 3; ++click)
        QTest::mouseClick(link, Qt::LeftButton);

    QCOMPARE(m_desktop->addresses(), QStringList(3, address));
    QVERIFY(m_dialog->isVisible());
}

void AboutDialogTest::linkGesturesHandOverOnlyRealClicks_data()
{
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<int>("handedOver");

    QTest::newRow("double-click opens the address once") << "double-click" << 1;
    QTest::newRow("release off the link takes the click back") << "release outside" << 0;
    QTest::newRow("right button is no click") << "right click" << 0;
}

// Would catch a double-click opening two browser windows, or a click that the
// player tried to take back still going through.
void AboutDialogTest::linkGesturesHandOverOnlyRealClicks()
{
    QFETCH(QString, gesture);
    QFETCH(int, handedOver);

    QLabel *link = control<QLabel>(m_dialog.get(), "Label5");
    if (gesture == QLatin1String("double-click")) {
        QTest::mouseClick(link, Qt::LeftButton);
        QTest::mouseDClick(link, Qt::LeftButton);
        QTest::mouseRelease(link, Qt::LeftButton);
    } else if (gesture == QLatin1String("release outside")) {
        QTest::mousePress(link, Qt::LeftButton);
        QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(link->width() + 5, -5));
    } else {
        QTest::mouseClick(link, Qt::RightButton);
    }

    QCOMPARE(m_desktop->addresses().size(), handedOver);
}

// Would catch the box placed by the client size or over the owner, or a box
// left alive after it closed.
void AboutDialogTest::showAboutCentresTheBoxAndDestroysItAfterwards()
{
    // The main window is on screen and fixed in size, as in the game: under a
    // window manager its frame stands in for the box's own before the box is mapped.
    QWidget mainWindow;
    mainWindow.setFixedSize(542, 377);
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
    QPointer<AboutDialog> opened;
    QRect frame;
    whileAboutIsOpen([&](AboutDialog *dialog) {
        opened = dialog;
        if (dialog && QTest::qWaitForWindowExposed(dialog))
            frame = dialog->frameGeometry();
    });

    showAbout(&mainWindow);

    QVERIFY(!frame.isNull());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(frame.topLeft(),
             QPoint((screen.width() - frame.width()) / 2, (screen.height() - frame.height()) / 2));
    QVERIFY(opened.isNull());
}

// Would catch a box kept and reused between openings, wide from the last time.
void AboutDialogTest::eachOpeningIsFreshAndNarrow()
{
    QWidget mainWindow;
    whileAboutIsOpen([](AboutDialog *dialog) {
        if (dialog)
            dialog->Image1DblClick();
    });
    showAbout(&mainWindow);

    bool photographHidden = false;
    int clientWidth = 0;
    whileAboutIsOpen([&](AboutDialog *dialog) {
        if (!dialog)
            return;
        photographHidden = control<QLabel>(dialog, "Image2")->isHidden();
        clientWidth = dialog->width();
    });
    showAbout(&mainWindow);

    QVERIFY(photographHidden);
    QCOMPARE(clientWidth, 277);
}

// Would catch a modal wait that starves the game clock.
void AboutDialogTest::mainWindowTimersKeepTickingWhileTheBoxIsOpen()
{
    QWidget mainWindow;
    int ticks = 0;
    QTimer clock;
    clock.setInterval(20);
    QObject::connect(&clock, &QTimer::timeout, [&ticks] { ++ticks; });
    clock.start();

    int ticksWhenClosing = -1;
    QTimer::singleShot(400, [&ticksWhenClosing, &ticks] {
        ticksWhenClosing = ticks;
        if (auto *dialog = qobject_cast<AboutDialog *>(QApplication::activeModalWidget()))
            control<QPushButton>(dialog, "Button1")->click();
    });
    showAbout(&mainWindow);

    QVERIFY2(ticksWhenClosing >= 5, qPrintable(QString::number(ticksWhenClosing)));
}

QTEST_MAIN(AboutDialogTest)
#include "about_dialog_test.moc"
