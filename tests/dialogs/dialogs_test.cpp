// SPDX-License-Identifier: GPL-3.0-or-later
// The game's modal dialogs driven as a player would: keys, buttons, the close
// box, while timers tick underneath. Runs on the offscreen platform.
#include "dialog_watchdog.h"
#include "dialogs/dialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

using namespace velturine;
namespace names = velturine::dialognames;

namespace
{

// Drives modal dialogs through their real blocking calls and checks what they look like, what they
// return and how they affect the rest of the application. A test hands openDialog a callback,
// which a zero-delay timer runs inside the dialog's event loop; the callback acts on the dialog
// through press and act, and the Outcome is checked after the call returns. Checks that fail
// inside a callback leave the dialog open, so the fixture arms a watchdog before each test and
// stops it afterwards. The enum picks which dialog function openDialog calls.
enum class Kind { Information, Plain, Error, Input, PlaceInput };

// What one opened dialog gave back.
struct Outcome {
    // The initial -1 matches neither Accepted (1) nor Rejected (0), so a dialog that never emitted
    // finished cannot pass a comparison with either code.
    int finishedCode = -1; // QDialog's own result, also for the dialogs that return none
    // Written for Kind::Information only; for the other kinds it stays Cancel, whatever the player
    // did.
    DialogResult result = DialogResult::Cancel;
    // Filled by the two prompts; a message dialog leaves it a null string.
    QString answer;
    bool showBestTimes = false; // the prompt for a place was confirmed with "Best Times..."
    // Tests check this first, because the other members hold plausible defaults when no dialog was
    // found.
    bool sawDialog = false;
};

// Maps a kind to the object name its dialog must carry. Both prompts share one name, so the name
// alone does not tell Input from PlaceInput.
QString objectNameOf(Kind kind)
{
    switch (kind) {
    case Kind::Information:
        return names::informationDialog;
    case Kind::Plain:
        return names::plainMessageDialog;
    case Kind::Error:
        return names::errorDialog;
    // The prompts leave the switch for the return below it, which also gives the function a value
    // on every path.
    case Kind::Input:
    case Kind::PlaceInput:
        break;
    }
    return names::inputDialog;
}

// Opens a dialog of `kind` showing `text` (the initial text of a prompt) and runs
// `whileOpen` on it from inside the dialog's own event loop, as the player would
// act on it. `whileOpen` must end the dialog, or the fixture's watchdog will.
Outcome openDialog(Kind kind, const QString &text, const std::function<void(QDialog *)> &whileOpen)
{
    // The timer callback and the finished handler write here by reference. That works because the
    // dialog call below blocks this function, keeping its locals alive while they run.
    Outcome outcome;
    // Armed before the dialog call, since that call does not return until the dialog has ended.
    // The zero delay makes it fire as soon as the dialog's own loop handles events.
    QTimer::singleShot(0, qApp, [&] {
        // The dialog functions do not hand out their dialog, so it is found as the active modal
        // widget. The cast gives null both for no widget and for one that is not a QDialog.
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        outcome.sawDialog = true;
        // The player acts once the dialog is up and has the keyboard.
        if (!QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }))
            qWarning("the dialog never became the active window");
        // Connected before the callback acts, because a key or click can finish the dialog at once
        // and the signal would be missed.
        QObject::connect(dialog, &QDialog::finished,
                         [&outcome](int code) { outcome.finishedCode = code; });
        // Last statement on purpose: the callback may destroy the dialog, so the pointer must not
        // be used after it.
        whileOpen(dialog);
    });
    // Each branch blocks until its dialog has ended, and the callback above runs during that time.
    // A branch copies just what its function returns, leaving the other members at their defaults.
    switch (kind) {
    case Kind::Information:
        outcome.result = showInformation(text);
        break;
    case Kind::Plain:
        showPlainMessage(text);
        break;
    case Kind::Error:
        showError(text);
        break;
    case Kind::Input:
        outcome.answer =
            inputText(QStringLiteral("Top score"), QStringLiteral("Player name"), text);
        break;
    // The only kind that reports two things: the name and which button confirmed it.
    case Kind::PlaceInput: {
        const PlaceNameAnswer answer =
            inputPlaceName(QStringLiteral("Best Times"), QStringLiteral("Player name"), text);
        outcome.answer = answer.name;
        outcome.showBestTimes = answer.showBestTimes;
        break;
    }
    }
    return outcome;
}

// Finds a control by object name at any depth below the dialog. The result is null when there is
// none, which the icon check relies on; other callers need the control to exist.
template <typename T> T *child(QDialog *dialog, const char *name)
{
    return dialog->findChild<T *>(QLatin1String(name));
}

// A key as the window system delivers it: to the control holding the focus.
void press(QDialog *dialog, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Looked up anew on each call, so a Tab sent by one press moves the target of the next. With
    // no focus widget the dialog itself gets the key.
    QWidget *target = dialog->focusWidget() ? dialog->focusWidget() : dialog;
    QTest::keyClick(target, key, modifiers);
}

// The ways a player can act on an open dialog.
enum class Act {
    Enter,
    KeypadEnter,
    Escape,
    CloseBox,
    ClickOk,
    ClickCancel,
    SpaceOnFocus,
    TabSpace,      // Tab once, then Space on what has the focus
    TabTabEnter,   // Tab twice, then Enter
    ShiftTabEnter, // Shift+Tab once, then Enter
    ShiftEnter,    // the modifiers must veto Enter and Escape
    CtrlEnter,
    AltEnter,
    ShiftEscape,
    CtrlEscape,
    AltEscape,
    ClickBestTimes, // the prompt for a place in the best times only
    AltT,
};

// Carries out one act on the open dialog. The dialog may be finished when this returns, so callers
// that look at it afterwards hold a QPointer.
void act(QDialog *dialog, Act how)
{
    switch (how) {
    case Act::Enter:
        return press(dialog, Qt::Key_Return);
    case Act::KeypadEnter:
        // The keypad's Enter is a key code of its own and arrives with KeypadModifier set, so a
        // dialog that vetoes modifiers has to let this one through.
        return press(dialog, Qt::Key_Enter, Qt::KeypadModifier);
    case Act::Escape:
        return press(dialog, Qt::Key_Escape);
    case Act::CloseBox:
        // Goes through the widget's close event, not through a key or a button.
        dialog->close();
        return;
    case Act::ClickOk:
        return QTest::mouseClick(child<QPushButton>(dialog, names::okButton), Qt::LeftButton);
    case Act::ClickCancel:
        return QTest::mouseClick(child<QPushButton>(dialog, names::cancelButton), Qt::LeftButton);
    case Act::SpaceOnFocus:
        return press(dialog, Qt::Key_Space);
    // From the prompt's edit field, Tab moves to OK, and Space then presses the focused button.
    case Act::TabSpace:
        press(dialog, Qt::Key_Tab);
        return press(dialog, Qt::Key_Space);
    // Two Tabs go from the edit field past OK to Cancel, so Enter must follow the focused button
    // and not the default one.
    case Act::TabTabEnter:
        press(dialog, Qt::Key_Tab);
        press(dialog, Qt::Key_Tab);
        return press(dialog, Qt::Key_Return);
    case Act::ShiftTabEnter:
        // Qt reports Shift+Tab as Key_Backtab with the Shift modifier, so a plain Key_Tab with
        // Shift would not be the key a player produces.
        press(dialog, Qt::Key_Backtab, Qt::ShiftModifier);
        return press(dialog, Qt::Key_Return);
    case Act::ShiftEnter:
        return press(dialog, Qt::Key_Return, Qt::ShiftModifier);
    case Act::CtrlEnter:
        return press(dialog, Qt::Key_Return, Qt::ControlModifier);
    case Act::AltEnter:
        return press(dialog, Qt::Key_Return, Qt::AltModifier);
    case Act::ShiftEscape:
        return press(dialog, Qt::Key_Escape, Qt::ShiftModifier);
    case Act::CtrlEscape:
        return press(dialog, Qt::Key_Escape, Qt::ControlModifier);
    case Act::AltEscape:
        return press(dialog, Qt::Key_Escape, Qt::AltModifier);
    // Needs a PlaceInput dialog: the lookup finds no such button in the others.
    case Act::ClickBestTimes:
        return QTest::mouseClick(child<QPushButton>(dialog, names::bestTimesButton),
                                 Qt::LeftButton);
    case Act::AltT:
        return press(dialog, Qt::Key_T, Qt::AltModifier);
    }
}

constexpr int messageFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextExpandTabs;

// The full screen area, not the part left free by panels. The wrap width and the centring are both
// measured against it.
QRect primaryScreen()
{
    return QGuiApplication::primaryScreen()->geometry();
}

} // namespace

// Lets QtTest store these enums in data columns and fetch them back. The macro must stand at
// global scope, outside the unnamed namespace that holds the types.
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Act)

class DialogsTest : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void init();
    void cleanup();

    void eachDialogShowsItsCaptionIconAndButtons_data();
    void eachDialogShowsItsCaptionIconAndButtons();
    void messageDialogsAnswerKeysAndCloseBox_data();
    void messageDialogsAnswerKeysAndCloseBox();
    void promptReturnsTypedTextOrInitial_data();
    void promptReturnsTypedTextOrInitial();
    void promptHoldsAtMost255Characters_data();
    void promptHoldsAtMost255Characters();
    void promptSizeDoesNotDependOnTexts();
    void placePromptSaysWhichButtonConfirmed_data();
    void placePromptSaysWhichButtonConfirmed();

    void lineFeedInRecordMessageStartsSecondLine();
    void longMessageWrapsAndBoxGrowsTaller();
    void longWordWidensBox();
    void wordWiderThanScreenBreaksWithinIt();
    void tabsAreExpanded();
    void dialogOpensCentredByOuterSize_data();
    void dialogOpensCentredByOuterSize();

    void timerKeepsTickingWhileDialogIsOpen();
    void timerHandlerRunsNestedInsideItsOwnDialog();
    void otherWindowsTakeNoInputWhileDialogIsOpen();
    void previouslyActiveWindowIsActiveAgainAfterClose();
    void dialogDestroyedWhileOpenGivesCancel_data();
    void dialogDestroyedWhileOpenGivesCancel();

  private:
    // One watchdog serves the whole run; it is restarted for each test function and each data row.
    dialogtest::DialogWatchdog m_watchdog;
};

// QtTest calls this before every data row as well, so each row gets its full five seconds.
void DialogsTest::init()
{
    m_watchdog.start();
}

// Runs after each row, also after a failed one, and turns leftovers into a failure of the row that
// caused them.
void DialogsTest::cleanup()
{
    m_watchdog.stop();
    QVERIFY2(!QApplication::activeModalWidget(), "a dialog is still open");
    // Stricter than the check above: hidden or non-modal windows count too. Any window a test
    // creates must be destroyed before the test returns.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

// One row per kind. The button list is compared in order, so it fixes the sequence of the buttons
// as well as their captions.
void DialogsTest::eachDialogShowsItsCaptionIconAndButtons_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("hasIcon");
    QTest::addColumn<QStringList>("buttons");
    const QStringList ok{"OK"};
    QTest::newRow("information") << Kind::Information << "Information" << true << ok;
    QTest::newRow("plain message") << Kind::Plain << "Velturine 1.0" << false << ok;
    QTest::newRow("error box") << Kind::Error << "Velturine 1.0" << true << ok;
    QTest::newRow("prompt") << Kind::Input << "Top score" << false << QStringList{"OK", "Cancel"};
    // The ampersand is part of the button's text and marks T as its mnemonic, which is what Alt+T
    // relies on.
    QTest::newRow("prompt for a place") << Kind::PlaceInput << "Best Times" << false
                                        << QStringList{"OK", "Cancel", "Best &Times..."};
}

void DialogsTest::eachDialogShowsItsCaptionIconAndButtons()
{
    QFETCH(Kind, kind);
    QFETCH(QString, caption);
    QFETCH(bool, hasIcon);
    QFETCH(QStringList, buttons);

    // The same string serves as the message or as a prompt's initial text. A failed check inside
    // returns from this callback only, skips the closing call at its end and leaves the dialog to
    // the watchdog.
    const Outcome outcome = openDialog(kind, "Try it again !", [&](QDialog *dialog) {
        QCOMPARE(dialog->objectName(), objectNameOf(kind));
        QCOMPARE(dialog->windowTitle(), caption);
        QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
        // A fixed frame: caption and close box only, no resizing.
        const Qt::WindowFlags flags = dialog->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        // Equal minimum and maximum sizes leave a window no room to be resized.
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());

        auto *icon = child<QLabel>(dialog, names::iconLabel);
        // A missing label is how a dialog without an icon is recognised, so the null result is
        // compared, not treated as an error.
        QCOMPARE(icon != nullptr, hasIcon);
        if (icon) {
            QVERIFY(!icon->pixmap().isNull());
            QCOMPARE(icon->size(), QSize(32, 32));
            // The icon stands left of the text.
            QVERIFY(icon->geometry().right() <
                    child<QLabel>(dialog, names::messageLabel)->geometry().left());
        }
        if (kind == Kind::Input || kind == Kind::PlaceInput) {
            QCOMPARE(child<QLabel>(dialog, names::promptLabel)->text(), "Player name");
            auto *edit = child<QLineEdit>(dialog, names::nameEdit);
            QCOMPARE(edit->text(), "Try it again !");
            // The whole initial text starts selected. Other tests depend on this: their typing
            // replaces the text instead of adding to it.
            QCOMPARE(edit->selectedText(), "Try it again !");
            QCOMPARE(dialog->focusWidget(), edit);
        } else {
            QCOMPARE(child<QLabel>(dialog, names::messageLabel)->text(), "Try it again !");
            QCOMPARE(dialog->focusWidget(), child<QPushButton>(dialog, names::okButton));
        }
        // Only the error box tells its message, as given, without its label.
        const std::optional<QString> told = errorBoxMessage(dialog);
        QCOMPARE(told.has_value(), kind == Kind::Error);
        if (told)
            QCOMPARE(*told, "Try it again !");
        // Collected with ampersands intact, because text() returns the caption with its mnemonic
        // mark.
        QStringList shown;
        for (const QPushButton *button : dialog->findChildren<QPushButton *>())
            shown << button->text();
        QCOMPARE(shown, buttons);
        // A dialog remembers a focus widget even while inactive; the application-wide one matches
        // only if the keyboard is really there.
        QCOMPARE(QApplication::focusWidget(), dialog->focusWidget());
        dialog->close();
    });
    QVERIFY(outcome.sawDialog);
    // The dialog was ended by close(), which must report Rejected for every kind, including those
    // whose functions return nothing.
    QCOMPARE(outcome.finishedCode, int(QDialog::Rejected));
}

// Crosses 12 acts with 3 message dialogs, giving 36 rows named like "error box: Enter gives OK".
void DialogsTest::messageDialogsAnswerKeysAndCloseBox_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<Act>("how");
    QTest::addColumn<bool>("closes");
    // For acts that leave the dialog open, this is the code of the plain Enter the test sends
    // afterwards, hence OK in all those rows.
    QTest::addColumn<int>("code");

    const int ok = QDialog::Accepted;
    const int cancel = QDialog::Rejected;
    const struct {
        const char *name;
        Act how;
        bool closes;
        int code;
    } acts[] = {
        {"Enter gives OK", Act::Enter, true, ok},
        {"keypad Enter gives OK", Act::KeypadEnter, true, ok},
        {"Escape gives OK", Act::Escape, true, ok},
        {"close box gives Cancel", Act::CloseBox, true, cancel},
        {"click on OK gives OK", Act::ClickOk, true, ok},
        {"Space on OK gives OK", Act::SpaceOnFocus, true, ok},
        {"Shift+Enter does nothing", Act::ShiftEnter, false, ok},
        {"Ctrl+Enter does nothing", Act::CtrlEnter, false, ok},
        {"Alt+Enter does nothing", Act::AltEnter, false, ok},
        {"Shift+Escape does nothing", Act::ShiftEscape, false, ok},
        {"Ctrl+Escape does nothing", Act::CtrlEscape, false, ok},
        {"Alt+Escape does nothing", Act::AltEscape, false, ok},
    };
    const struct {
        const char *name;
        Kind kind;
    } kinds[] = {
        {"information", Kind::Information},
        {"plain message", Kind::Plain},
        {"error box", Kind::Error},
    };
    for (const auto &k : kinds)
        for (const auto &a : acts)
            QTest::addRow("%s: %s", k.name, a.name) << k.kind << a.how << a.closes << a.code;
}

void DialogsTest::messageDialogsAnswerKeysAndCloseBox()
{
    QFETCH(Kind, kind);
    QFETCH(Act, how);
    QFETCH(bool, closes);
    QFETCH(int, code);

    bool stayedOpen = false;
    const Outcome outcome = openDialog(kind, "New record 42 seconds.", [&](QDialog *dialog) {
        // Becomes null if the act destroys the dialog, so the visibility test below is reached
        // only while the object exists.
        QPointer<QDialog> guard(dialog);
        act(dialog, how);
        stayedOpen = guard && dialog->isVisible();
        if (stayedOpen)
            press(dialog, Qt::Key_Return); // a vetoed key leaves Enter working
    });
    QVERIFY(outcome.sawDialog);
    // Compared outside the callback, so that a failure here cannot leave the dialog open.
    QCOMPARE(stayedOpen, !closes);
    QCOMPARE(outcome.finishedCode, code);
    // The other two functions return nothing, so for them only the finished code can be checked.
    if (kind == Kind::Information)
        QCOMPARE(outcome.result,
                 code == QDialog::Accepted ? DialogResult::OK : DialogResult::Cancel);
}

// Rows pair an initial text with typed text and an act. Confirming must give the typed text, and
// every other way out must give the initial one.
void DialogsTest::promptReturnsTypedTextOrInitial_data()
{
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QString>("typed"); // replaces the selected initial text
    QTest::addColumn<Act>("how");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QString>("expected");

    // Blanks typed around a name come back untouched.
    const QString name = "  Ann Lee  ";
    QTest::newRow("Enter returns typed text") << "" << name << Act::Enter << true << name;
    QTest::newRow("keypad Enter") << "Bo" << name << Act::KeypadEnter << true << name;
    QTest::newRow("click on OK") << "Bo" << name << Act::ClickOk << true << name;
    QTest::newRow("Tab to OK, Space") << "Bo" << name << Act::TabSpace << true << name;
    // An empty typed text means no typing at all, so the selected "Bo" stays in the box and is
    // what OK returns.
    QTest::newRow("Enter on untouched initial") << "Bo"
                                                << "" << Act::Enter << true << "Bo";
    // Confirming an empty box is a valid answer; it is the same empty string that cancelling would
    // give here.
    QTest::newRow("OK on empty box gives empty") << ""
                                                 << "" << Act::Enter << true << "";
    QTest::newRow("Escape gives initial") << "Bo" << name << Act::Escape << true << "Bo";
    QTest::newRow("Escape, empty initial") << "" << name << Act::Escape << true << "";
    QTest::newRow("click on Cancel") << "Bo" << name << Act::ClickCancel << true << "Bo";
    QTest::newRow("close box") << "Bo" << name << Act::CloseBox << true << "Bo";
    // "Bo" instead of the typed name shows that Enter pressed the focused Cancel, not the default
    // OK.
    QTest::newRow("Enter on focused Cancel") << "Bo" << name << Act::TabTabEnter << true << "Bo";
    QTest::newRow("Shift+Tab wraps to Cancel")
        << "Bo" << name << Act::ShiftTabEnter << true << "Bo";
    // In the rows that stay open, the test ends the prompt with close(), so the expected answer is
    // the initial text although a name was typed.
    QTest::newRow("Shift+Enter does nothing") << "Bo" << name << Act::ShiftEnter << false << "Bo";
    QTest::newRow("Ctrl+Enter does nothing") << "Bo" << name << Act::CtrlEnter << false << "Bo";
    QTest::newRow("Alt+Enter does nothing") << "Bo" << name << Act::AltEnter << false << "Bo";
    QTest::newRow("Shift+Escape does nothing") << "Bo" << name << Act::ShiftEscape << false << "Bo";
    QTest::newRow("Ctrl+Escape does nothing") << "Bo" << name << Act::CtrlEscape << false << "Bo";
}

void DialogsTest::promptReturnsTypedTextOrInitial()
{
    QFETCH(QString, initial);
    QFETCH(QString, typed);
    QFETCH(Act, how);
    QFETCH(bool, closes);
    QFETCH(QString, expected);

    bool stayedOpen = false;
    QString textInBox;
    const Outcome outcome = openDialog(Kind::Input, initial, [&](QDialog *dialog) {
        QPointer<QDialog> guard(dialog);
        if (!typed.isEmpty())
            QTest::keyClicks(dialog->focusWidget(), typed);
        // Read before the act, because afterwards the edit field may no longer exist.
        textInBox = child<QLineEdit>(dialog, names::nameEdit)->text();
        act(dialog, how);
        stayedOpen = guard && dialog->isVisible();
        if (stayedOpen)
            dialog->close();
    });
    QVERIFY(outcome.sawDialog);
    // Proves that the typing arrived. Without it, a row expecting "Bo" would also pass if the keys
    // had been lost.
    QCOMPARE(textInBox, typed.isEmpty() ? initial : typed);
    QCOMPARE(stayedOpen, !closes);
    QCOMPARE(outcome.answer, expected);
}

// Covers typing, pasting and both together, since a limit could hold for one and not for another.
// An empty column skips that step.
void DialogsTest::promptHoldsAtMost255Characters_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("expected");

    const QString full(255, 'n');
    QTest::newRow("255 typed come back whole") << full << "" << full;
    QTest::newRow("a 256th cannot be typed") << full + "x"
                                             << "" << full;
    // The excess is dropped from the end and the paste is not refused: 300 characters in, the
    // first 255 kept.
    QTest::newRow("paste is cut at 255") << "" << QString(300, 'p') << QString(255, 'p');
    // 250 typed characters leave room for 5, so of "0123456789" only "01234" is taken.
    QTest::newRow("paste fills up to 255")
        << QString(250, 'n') << "0123456789" << QString(250, 'n') + "01234";
}

void DialogsTest::promptHoldsAtMost255Characters()
{
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(QString, expected);

    const Outcome outcome = openDialog(Kind::Input, "", [&](QDialog *dialog) {
        QTest::keyClicks(dialog->focusWidget(), typed);
        if (!pasted.isEmpty()) {
            // Set just before Ctrl+V; the cursor stands behind the typed text, so the paste is
            // added there.
            QApplication::clipboard()->setText(pasted);
            press(dialog, Qt::Key_V, Qt::ControlModifier);
        }
        press(dialog, Qt::Key_Return);
    });
    QVERIFY(outcome.sawDialog);
    // Sizes are compared first, because a wrong count is easier to read than two strings of 255
    // characters.
    QCOMPARE(outcome.answer.size(), expected.size());
    QCOMPARE(outcome.answer, expected);
}

// Measures the prompt once with short texts and once with very long ones, and expects the same
// size.
void DialogsTest::promptSizeDoesNotDependOnTexts()
{
    QSize shortTexts;
    openDialog(Kind::Input, "", [&](QDialog *dialog) {
        shortTexts = dialog->size();
        dialog->close();
    });
    QSize longTexts;
    // Not done through openDialog, which passes a fixed caption and label, while this case needs
    // long ones. The timer must again be set before the blocking call.
    QTimer::singleShot(0, qApp, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        longTexts = dialog->size();
        dialog->close();
    });
    inputText(QString(80, 'C'), "Player name, as long as it may be, " + QString(80, 'P'),
              QString(255, 'I'));
    // A default QSize is invalid, so this stops two sizes that were never filled in from comparing
    // equal.
    QVERIFY(shortTexts.isValid());
    QCOMPARE(longTexts, shortTexts);
}

// "Ana" is typed over "Bo" in each row. Both confirming buttons return "Ana" and differ in the
// flag alone; Escape returns "Bo" with the flag off.
void DialogsTest::placePromptSaysWhichButtonConfirmed_data()
{
    QTest::addColumn<Act>("how");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("showBestTimes");
    QTest::newRow("Enter: OK") << Act::Enter << "Ana" << false;
    QTest::newRow("click on Best Times") << Act::ClickBestTimes << "Ana" << true;
    QTest::newRow("Alt+T") << Act::AltT << "Ana" << true;
    QTest::newRow("Escape keeps the initial name") << Act::Escape << "Bo" << false;
}

// Catches a "Best Times..." that drops the typed name or is not told apart
// from OK, and buttons that overlap or leave the prompt.
void DialogsTest::placePromptSaysWhichButtonConfirmed()
{
    QFETCH(Act, how);
    QFETCH(QString, expected);
    QFETCH(bool, showBestTimes);

    const Outcome outcome = openDialog(Kind::PlaceInput, "Bo", [&](QDialog *dialog) {
        QList<QRect> buttons;
        // Each button is compared with those already collected, so three buttons give 0 + 1 + 2 =
        // 3 comparisons and every pair is covered once.
        for (const QPushButton *button : dialog->findChildren<QPushButton *>()) {
            QVERIFY(dialog->rect().contains(button->geometry()));
            // A button narrower than its size hint would cut off its caption.
            QVERIFY(button->width() >= button->sizeHint().width());
            for (const QRect &other : buttons)
                QVERIFY(!other.intersects(button->geometry()));
            buttons << button->geometry();
        }
        QTest::keyClicks(dialog->focusWidget(), QStringLiteral("Ana"));
        act(dialog, how);
    });
    QVERIFY(outcome.sawDialog);
    QCOMPARE(outcome.answer, expected);
    QCOMPARE(outcome.showBestTimes, showBestTimes);
}

void DialogsTest::lineFeedInRecordMessageStartsSecondLine()
{
    // The top record message: the name begins a second line.
    const QString twoLines = "Velturine 1.0 top record is for \nAnn with 42 seconds.";
    QSize twoBlock;
    // QFontMetrics has no default constructor, so it starts from the default font and is replaced
    // by the label's metrics once the dialog is open.
    QFontMetrics metrics(QFont{});
    openDialog(Kind::Information, twoLines, [&](QDialog *dialog) {
        auto *label = child<QLabel>(dialog, names::messageLabel);
        metrics = label->fontMetrics();
        twoBlock = label->size();
        press(dialog, Qt::Key_Return);
    });
    QSize oneBlock;
    // The same words with the line feed turned into a blank give the one-line block to compare
    // with.
    openDialog(Kind::Information, QString(twoLines).replace('\n', ' '), [&](QDialog *dialog) {
        oneBlock = child<QLabel>(dialog, names::messageLabel)->size();
        press(dialog, Qt::Key_Return);
    });
    QCOMPARE(oneBlock.height(), metrics.height());
    // The first line takes the font's height and a further one adds the line spacing: with 16 and
    // 17 px, two lines take 33 px.
    QCOMPARE(twoBlock.height(), metrics.height() + metrics.lineSpacing());
    QVERIFY(twoBlock.width() < oneBlock.width());
    // The first line ends after "for " (a trailing blank takes no room).
    const int firstLine = metrics.horizontalAdvance("Velturine 1.0 top record is for");
    // One pixel of tolerance absorbs rounding between the label's size and the measured text.
    QVERIFY2(qAbs(twoBlock.width() - firstLine) <= 1, qPrintable(QString::number(firstLine)));
}

void DialogsTest::longMessageWrapsAndBoxGrowsTaller()
{
    // Messages are expected to wrap at half the screen's width: 400 px on a screen 800 px wide.
    const int wrapWidth = primaryScreen().width() / 2;
    QString longText;
    for (int i = 0; i < 60; ++i)
        longText += QStringLiteral("memory ");
    QSize shortBox;
    // This one-line message gives the base size from which the growth of the long one is measured.
    openDialog(Kind::Plain, "Try it again !", [&](QDialog *dialog) {
        shortBox = dialog->size();
        press(dialog, Qt::Key_Return);
    });
    QSize longBox;
    QSize block;
    int lineHeight = 0;
    openDialog(Kind::Plain, longText, [&](QDialog *dialog) {
        auto *label = child<QLabel>(dialog, names::messageLabel);
        block = label->size();
        lineHeight = label->fontMetrics().height();
        longBox = dialog->size();
        press(dialog, Qt::Key_Return);
    });
    QVERIFY(block.width() <= wrapWidth);
    QVERIFY(block.width() > wrapWidth * 3 / 4); // filled, not wrapped short
    QVERIFY(block.height() >= 3 * lineHeight);
    // The short message is one line high, so the box must grow by exactly the extra text height.
    // Any other difference means that margins or the button row changed too.
    QCOMPARE(longBox.height() - shortBox.height(), block.height() - lineHeight);
}

void DialogsTest::longWordWidensBox()
{
    const int wrapWidth = primaryScreen().width() / 2;
    QString word;
    int wordWidth = 0;
    int lineHeight = 0;
    QSize block;
    QSize box;
    // Serves only to build a word of about the right length; the width used in the checks is
    // measured again with the label's own font.
    QFontMetrics metrics(QApplication::font("QMessageBoxLabel"));
    // Stops just past 5/4 of the wrap width. With 800 px of screen that is a little over 500 px:
    // too wide for the 400 px wrap, yet narrower than the screen.
    while (metrics.horizontalAdvance(word) <= wrapWidth * 5 / 4)
        word += 'W';
    openDialog(Kind::Information, "A " + word + " B", [&](QDialog *dialog) {
        auto *label = child<QLabel>(dialog, names::messageLabel);
        wordWidth = label->fontMetrics().horizontalAdvance(word);
        lineHeight = label->fontMetrics().height();
        block = label->size();
        box = dialog->size();
        press(dialog, Qt::Key_Return);
    });
    // The word keeps a line of its own, and the block is as wide as the word.
    QVERIFY2(qAbs(block.width() - wordWidth) <= 1, qPrintable(QString::number(wordWidth)));
    // "A", the word and "B" each end up on a line of their own, because neither letter fits beside
    // a word that already exceeds the wrap width.
    QCOMPARE(block.height(), 3 * lineHeight);
    QVERIFY(box.width() > wordWidth);
}

// Catches a name without blanks, as long as a record holder's may be, that
// pushes the box and its OK button off the screen, or a broken word that is
// cut short instead of going on over the following lines.
void DialogsTest::wordWiderThanScreenBreaksWithinIt()
{
    const QString word(2046, 'W');
    QSize box;
    QRect button;
    int wordWidth = 0;
    int lineHeight = 0;
    QImage text;
    QColor background;
    openDialog(Kind::Information, "New record 14 seconds by " + word, [&](QDialog *dialog) {
        auto *label = child<QLabel>(dialog, names::messageLabel);
        // Kept for the pixel scan at the end, where any other colour counts as drawn text.
        background = label->palette().color(label->backgroundRole());
        wordWidth = label->fontMetrics().horizontalAdvance(word);
        lineHeight = label->fontMetrics().height();
        // Grabbed while the dialog is open; the checks after it has closed work on this copy.
        text = label->grab().toImage();
        box = dialog->size();
        button = child<QPushButton>(dialog, names::okButton)->geometry();
        press(dialog, Qt::Key_Return);
    });
    QVERIFY(box.width() < primaryScreen().width());
    // The button's geometry is relative to the dialog, so it is compared with a rectangle of the
    // box's size placed at the origin.
    QVERIFY(QRect(QPoint(0, 0), box).contains(button));
    // Every piece of the word has its line: as many lines as its width needs.
    const int lines = text.height() / lineHeight;
    // Rounds the division up and adds one line for the words before the name. A 20000 px word in a
    // 780 px block needs (20000 + 779) / 780 = 26 lines, so at least 27 in all.
    QVERIFY2(lines >= 1 + (wordWidth + text.width() - 1) / text.width(),
             qPrintable(QStringLiteral("%1 lines of %2 px").arg(lines).arg(text.width())));
    // ...and the last of them is drawn.
    bool inked = false;
    // Scans only the lowest line's rows and stops at the first pixel that is not background. A
    // block of the right height whose text ended early would fail here.
    for (int y = text.height() - lineHeight; y < text.height() && !inked; ++y)
        for (int x = 0; x < text.width() && !inked; ++x)
            inked = text.pixelColor(x, y) != background;
    QVERIFY(inked);
}

// Compares the label widths of two texts that differ only in having a tab or a blank between the
// words.
void DialogsTest::tabsAreExpanded()
{
    int withTab = 0;
    int withSpace = 0;
    for (const QString &text : {QStringLiteral("Name\tTime"), QStringLiteral("Name Time")}) {
        // The label's width follows its text, so it stands for the width of the drawn line.
        openDialog(Kind::Plain, text, [&](QDialog *dialog) {
            const int width = child<QLabel>(dialog, names::messageLabel)->width();
            (text.contains('\t') ? withTab : withSpace) = width;
            press(dialog, Qt::Key_Return);
        });
    }
    // A tab runs to the next tab stop, well past the width of a blank.
    QVERIFY2(withTab > withSpace + QFontMetrics(QApplication::font("QMessageBoxLabel"))
                                       .horizontalAdvance(QStringLiteral("    ")),
             qPrintable(QStringLiteral("tab %1, blank %2").arg(withTab).arg(withSpace)));
}

// One row per dialog function tested for position, with texts of different lengths so that the
// frames differ in size.
void DialogsTest::dialogOpensCentredByOuterSize_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("text");
    QTest::newRow("information") << Kind::Information << "New record 42 seconds.";
    QTest::newRow("plain message") << Kind::Plain << "Try it again !";
    QTest::newRow("error box") << Kind::Error << "'x' is not a valid integer value.";
    QTest::newRow("prompt") << Kind::Input << "";
    // Wider than the screen: the left edge is held at 0.
    QTest::newRow("wider than the screen") << Kind::Information << QString(400, 'W');
}

void DialogsTest::dialogOpensCentredByOuterSize()
{
    QFETCH(Kind, kind);
    QFETCH(QString, text);

    QRect frame;
    QRect client;
    openDialog(kind, text, [&](QDialog *dialog) {
        // frameGeometry includes the window frame while geometry does not; both are read while the
        // dialog is still on screen.
        frame = dialog->frameGeometry();
        client = dialog->geometry();
        dialog->close();
    });
    const QRect screen = primaryScreen();
    // Without a frame around it, centring by the outer size could not be told
    // from centring the client area.
    QVERIFY(frame.size() != client.size());
    QVERIFY(frame.contains(client));
    // Integer division, so an odd remainder is dropped: a 300 px frame on an 800 px screen starts
    // at 250, and a 301 px one at 249.
    QCOMPARE(frame.left(), std::max(0, (screen.width() - frame.width()) / 2));
    QCOMPARE(frame.top(), std::max(0, (screen.height() - frame.height()) / 2));
}

void DialogsTest::timerKeepsTickingWhileDialogIsOpen()
{
    QTimer timer;
    // Qt's default coarse timers may be off by some per cent, which would blur a count of ticks
    // this short.
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(50);
    int ticksWhileOpen = 0;
    connect(&timer, &QTimer::timeout, this, [&] {
        // Ticks outside the dialog are ignored, so the count shows that the dialog's loop serves
        // timers it did not create.
        if (QApplication::activeModalWidget())
            ++ticksWhileOpen;
    });
    timer.start();
    // Ends the dialog after 300 ms, which at 50 ms a tick sets the number due. It does not use
    // openDialog, which would act as soon as the dialog is active.
    QTimer::singleShot(300, qApp, [] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            press(dialog, Qt::Key_Return);
    });
    QCOMPARE(showInformation("New record 42 seconds."), DialogResult::OK);
    // Six ticks are due; leave room for a loaded machine.
    QVERIFY2(ticksWhileOpen >= 4, qPrintable(QString::number(ticksWhileOpen)));
}

void DialogsTest::timerHandlerRunsNestedInsideItsOwnDialog()
{
    // Like the game clock's "Try it again !": the handler opens a dialog and
    // runs again, nested, on the ticks that come while the dialog is open.
    // Qt never re-enters a timer's timeout from inside that same timeout, so the
    // tick is relayed through a queued call, as the window's timers must do.
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(50);
    // Tells the handler call that opened the dialog from those nested in it: 0 outside, 1 while
    // the dialog call is running.
    int depth = 0;
    int nestedTicks = 0;
    bool outerReturned = false;
    bool nestedBeforeReturn = false;
    connect(
        &timer, &QTimer::timeout, this,
        [&] {
            // The first tick opens the dialog and stays blocked in it. The second condition stops
            // ticks that were already queued when the dialog closed from opening another.
            if (depth == 0 && !outerReturned) {
                ++depth;
                showPlainMessage("Try it again !");
                --depth;
                outerReturned = true;
                // Read right after the dialog call returns, so it is true only if all three nested
                // ticks ran while that call was blocked.
                nestedBeforeReturn = nestedTicks == 3;
                timer.stop();
            } else if (depth == 1 && ++nestedTicks == 3) {
                if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                    press(dialog, Qt::Key_Escape);
            }
        },
        Qt::QueuedConnection);
    timer.start();
    // The wait runs the loop that delivers the first tick. Its 3 seconds stay below the watchdog's
    // five.
    QVERIFY(QTest::qWaitFor([&] { return outerReturned; }, 3000));
    QCOMPARE(nestedTicks, 3);
    QVERIFY(nestedBeforeReturn);
}

void DialogsTest::otherWindowsTakeNoInputWhileDialogIsOpen()
{
    // A button shown as a window of its own, so one widget is both the blocked window and the
    // click counter.
    QPushButton other("New game");
    int clicks = 0;
    connect(&other, &QPushButton::clicked, this, [&] { ++clicks; });
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));

    openDialog(Kind::Information, "New record 42 seconds.", [&](QDialog *dialog) {
        // Through the window system, where modality holds input back.
        QTest::mouseClick(other.windowHandle(), Qt::LeftButton, {}, other.rect().center());
        // Space would press a focused button, so the keyboard is covered as well as the mouse.
        QTest::keyClick(other.windowHandle(), Qt::Key_Space);
        press(dialog, Qt::Key_Return);
    });
    QCOMPARE(clicks, 0);
    // The same click reaches the window once the dialog has closed.
    QTest::mouseClick(other.windowHandle(), Qt::LeftButton, {}, other.rect().center());
    // The counterpart to the zero above: it shows that the click was aimed well and only the
    // dialog held it back.
    QCOMPARE(clicks, 1);
}

void DialogsTest::previouslyActiveWindowIsActiveAgainAfterClose()
{
    QWidget main;
    main.setWindowTitle("Velturine 1.0");
    main.show();
    main.activateWindow();
    // The window must really be active before the dialog opens, or there would be no earlier state
    // to return to.
    QVERIFY(QTest::qWaitForWindowActive(&main));

    bool dialogWasActive = false;
    openDialog(Kind::Input, "", [&](QDialog *dialog) {
        // Stored here and checked later; if the dialog had never taken activation, finding the
        // main window active afterwards would prove nothing.
        dialogWasActive = QApplication::activeWindow() == dialog;
        press(dialog, Qt::Key_Escape);
    });
    QVERIFY(dialogWasActive);
    // Activation comes back through the window system, possibly after the dialog call has
    // returned, so it is waited for.
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QCOMPARE(QApplication::activeWindow(), &main);
}

// Takes one message dialog and one prompt, both of which have a return value that must survive the
// dialog's destruction.
void DialogsTest::dialogDestroyedWhileOpenGivesCancel_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::newRow("information") << Kind::Information;
    QTest::newRow("prompt") << Kind::Input;
}

void DialogsTest::dialogDestroyedWhileOpenGivesCancel()
{
    QFETCH(Kind, kind);
    // The dialog belongs to the window it opened over; when that window goes
    // (as at quit), the dialog goes with it in the middle of its loop.
    auto *main = new QWidget;
    main->show();
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));

    const Outcome outcome = openDialog(kind, "Bo", [&](QDialog *dialog) {
        // Replaces the selected "Bo" in the box, so that getting "Bo" back can only mean the
        // initial text was returned.
        QTest::keyClicks(dialog->focusWidget(), "typed");
        // Takes the dialog along, so it has to be the callback's last step: the pointer is
        // dangling from here on.
        delete main;
    });
    QVERIFY(outcome.sawDialog);
    // Says something for the information dialog only, as a prompt does not write this member; the
    // prompt is judged by its answer below.
    QCOMPARE(outcome.result, DialogResult::Cancel);
    if (kind == Kind::Input)
        QCOMPARE(outcome.answer, "Bo");
}

// Creates the QApplication that widgets need and runs every slot. The include after it brings in
// the meta-object code, which a Q_OBJECT class defined in a source file requires.
QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
