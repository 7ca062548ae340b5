// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs.h"

#include "folder_dialog.h"
#include "input_dialog.h"
#include "message_dialog.h"

#include <QApplication>
#include <QPointer>

namespace velturine
{

namespace
{

// Shows a freshly built dialog application-modal and waits in its nested event
// loop, which goes on dispatching every event of the thread, timer ticks
// included. Then destroys the dialog and gives the activation back.
DialogResult runModal(ModalDialog *dialog, QWidget *previouslyActive)
{
    const QPointer<QWidget> previous(previouslyActive);
    // The dialog can be destroyed while its loop runs, for instance together
    // with the window it belongs to when the game quits.
    QPointer<ModalDialog> guard(dialog);
    const int code = dialog->exec();
    const bool accepted = guard && code == QDialog::Accepted;
    // Each dialog serves one call; destroy it now rather than with its parent.
    delete guard.data();
    if (previous && previous->isVisible())
        previous->activateWindow();
    return accepted ? DialogResult::OK : DialogResult::Cancel;
}

DialogResult showMessage(MessageDialog::Kind kind, const QString &text, int maxWidth = 0)
{
    QWidget *active = QApplication::activeWindow();
    return runModal(new MessageDialog(kind, text, active, maxWidth), active);
}

} // namespace

DialogResult showInformation(const QString &text)
{
    return showMessage(MessageDialog::Kind::Information, text);
}

DialogResult showInformation(const QString &text, int maxWidth)
{
    return showMessage(MessageDialog::Kind::Information, text, maxWidth);
}

void showPlainMessage(const QString &text)
{
    showMessage(MessageDialog::Kind::Plain, text);
}

void showError(const QString &message)
{
    showMessage(MessageDialog::Kind::Error, message);
}

std::optional<QString> errorBoxMessage(const QWidget *widget)
{
    const auto *box = qobject_cast<const MessageDialog *>(widget);
    if (!box || box->kind() != MessageDialog::Kind::Error)
        return std::nullopt;
    return box->message();
}

void showFolder(const QString &folder, bool opened, int minimumCount, QWidget *parent)
{
    QWidget *active = QApplication::activeWindow();
    runModal(new FolderDialog(folder, opened, minimumCount, parent ? parent : active), active);
}

namespace
{

// Runs a text prompt; `answer` takes the typed text as the dialog accepts,
// while it surely still exists.
PlaceNameAnswer runPrompt(const QString &caption, const QString &prompt, const QString &initial,
                          InputDialog::Extra extra)
{
    QWidget *active = QApplication::activeWindow();
    auto *dialog = new InputDialog(caption, prompt, initial, active, extra);
    PlaceNameAnswer answer{initial, false};
    QObject::connect(dialog, &QDialog::accepted, dialog, [&answer, dialog] {
        answer.name = dialog->text();
        answer.showBestTimes = dialog->bestTimesChosen();
    });
    runModal(dialog, active);
    return answer;
}

} // namespace

QString inputText(const QString &caption, const QString &prompt, const QString &initial)
{
    return runPrompt(caption, prompt, initial, InputDialog::Extra::None).name;
}

PlaceNameAnswer inputPlaceName(const QString &caption, const QString &prompt,
                               const QString &initial)
{
    return runPrompt(caption, prompt, initial, InputDialog::Extra::BestTimes);
}

} // namespace velturine
