// SPDX-License-Identifier: GPL-3.0-or-later
#include "modal_dialog.h"

#include "placement/frame_placement.h"

#include <QKeyEvent>
#include <QPushButton>

namespace velturine
{

ModalDialog::ModalDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowModality(Qt::ApplicationModal);
    setSizeGripEnabled(false);
    // Dialogs are painted in the button-face colour.
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
}

void ModalDialog::setKeyButtons(QPushButton *defaultButton, QPushButton *cancelButton)
{
    m_defaultButton = defaultButton;
    m_cancelButton = cancelButton;
    m_defaultButton->setDefault(true);
    // Enter and Escape go to the focused control first; catch them there so that
    // a held modifier can veto them before a button or the edit box acts.
    const auto controls = findChildren<QWidget *>();
    for (QWidget *control : controls)
        control->installEventFilter(this);
}

bool ModalDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && handleKey(static_cast<QKeyEvent *>(event)))
        return true;
    return QDialog::eventFilter(watched, event);
}

void ModalDialog::keyPressEvent(QKeyEvent *event)
{
    if (!handleKey(event))
        QDialog::keyPressEvent(event);
}

bool ModalDialog::handleKey(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool escape = event->key() == Qt::Key_Escape;
    if (!enter && !escape)
        return false;
    // With Shift, Ctrl or Alt held, Enter and Escape do nothing at all.
    if (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        return true;
    QPushButton *button = m_cancelButton;
    if (enter) {
        // As in any standard dialog, a focused push button is the default one.
        auto *focused = qobject_cast<QPushButton *>(focusWidget());
        button = focused ? focused : m_defaultButton;
    }
    if (button)
        button->click();
    return true;
}

void ModalDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FramePlacement::of(*this).centreOnScreen();
}

} // namespace velturine
