// SPDX-License-Identifier: GPL-3.0-or-later
#include "message_dialog.h"

#include "dialog_units.h"
#include "dialogs.h"
#include "message_label.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace velturine
{

namespace
{

constexpr int iconSize = 32;

QString captionOf(MessageDialog::Kind kind)
{
    //: The caption of the information box.
    return kind == MessageDialog::Kind::Information
               ? QCoreApplication::translate("velturine::MessageDialog", "Information")
               : QString::fromLatin1(applicationTitle);
}

const char *objectNameOf(MessageDialog::Kind kind)
{
    switch (kind) {
    case MessageDialog::Kind::Information:
        return dialognames::informationDialog;
    case MessageDialog::Kind::Plain:
        return dialognames::plainMessageDialog;
    case MessageDialog::Kind::Error:
        break;
    }
    return dialognames::errorDialog;
}

} // namespace

MessageDialog::MessageDialog(Kind kind, const QString &text, QWidget *parent, int maxWidth)
    : ModalDialog(parent), m_kind(kind), m_message(text)
{
    setObjectName(QLatin1String(objectNameOf(kind)));
    setWindowTitle(captionOf(kind));
    // The platform's message-box font; Qt falls back to the application font
    // when the platform reports none.
    setFont(QApplication::font("QMessageBoxLabel"));
    const DialogUnits units(font());

    QLabel *icon = nullptr;
    if (kind != Kind::Plain) {
        icon = new QLabel(this);
        icon->setObjectName(QLatin1String(dialognames::iconLabel));
        const auto which =
            kind == Kind::Error ? QStyle::SP_MessageBoxCritical : QStyle::SP_MessageBoxInformation;
        icon->setPixmap(style()->standardIcon(which, nullptr, this).pixmap(iconSize, iconSize));
        icon->setFixedSize(iconSize, iconSize);
    }
    auto *message = new MessageLabel(text, this);
    message->setObjectName(QLatin1String(dialognames::messageLabel));
    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QLatin1String(dialognames::okButton));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    const int side = units.across(2);
    const int top = units.down(1);
    const int textLeft = icon ? side + iconSize + units.across(2.5) : side;
    // Wrapping at half the screen keeps a long message readable; the box grows
    // downwards instead, without limit. A box held narrower wraps within it,
    // less its margins and a window frame's, yet keeps room for a few words.
    const int screenWidth = QGuiApplication::primaryScreen()->geometry().width();
    int wrapWidth = screenWidth / 2;
    if (maxWidth > 0)
        wrapWidth =
            std::min(wrapWidth, std::max(units.across(20), maxWidth - textLeft - side - 2 * side));
    QSize block = message->blockSize(wrapWidth);
    // A single word wider than the screen (a name without blanks, say) would
    // push the box and its button off the screen: such a word is broken at
    // the screen's width, less the box's margins and a window frame's.
    const int widest = screenWidth - textLeft - side - 2 * side;
    if (block.width() > widest)
        block = message->breakWordsAt(widest);
    const int contentHeight = icon ? std::max(iconSize, block.height()) : block.height();
    // A short text sits level with the middle of the icon.
    const int textTop = top + (contentHeight - block.height()) / 2;
    const QSize button(std::max(units.across(12.5), ok->sizeHint().width()), units.down(1.75));
    const int buttonTop = top + contentHeight + units.down(1.25);
    const int width = std::max(textLeft + block.width() + side, side + button.width() + side);
    const int height = buttonTop + button.height() + units.down(1);

    if (icon)
        icon->move(side, top);
    message->setGeometry(QRect(QPoint(textLeft, textTop), block));
    ok->setGeometry(QRect(QPoint((width - button.width()) / 2, buttonTop), button));
    setFixedSize(width, height);

    ok->setFocus();
    setKeyButtons(ok, ok);
}

} // namespace velturine
