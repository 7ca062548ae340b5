// SPDX-License-Identifier: GPL-3.0-or-later
#include "folder_dialog.h"

#include "dialog_units.h"
#include "dialogs.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace velturine
{

// Builds the whole dialog in its constructor: a prompt worded by `opened`, the path beside its
// Copy button, an explanation, and OK. The widgets come first and are then handed to nested
// layouts, the outermost of which fixes the window's size. Only the path field is kept as a
// member, since the Copy handler reads it after construction.
FolderDialog::FolderDialog(const QString &folder, bool opened, int minimumCount, QWidget *parent)
    : ModalDialog(parent)
{
    setObjectName(QLatin1String(dialognames::folderDialog));
    setWindowTitle(tr("Pictures Folder"));
    const DialogUnits units(font());

    auto *where = new QLabel(this);
    where->setObjectName(QLatin1String(dialognames::promptLabel));
    where->setTextFormat(Qt::PlainText);
    where->setWordWrap(true);
    where->setText(opened ? tr("Your pictures folder is:")
                          : tr("The desktop could not open your pictures folder. It is here:"));

    // Read-only but selectable, so that any part of the path can be copied too.
    m_path = new QLineEdit(QDir::toNativeSeparators(folder), this);
    m_path->setObjectName(QLatin1String(dialognames::folderPath));
    m_path->setReadOnly(true);
    // Setting the text leaves the cursor at its end; moving it back shows a long path from its
    // beginning.
    m_path->setCursorPosition(0);
    // Wide enough for the whole path, up to half the screen; a longer one scrolls.
    const int screenHalf = QGuiApplication::primaryScreen()->availableGeometry().width() / 2;
    const int pathWidth = m_path->fontMetrics().horizontalAdvance(m_path->text()) + units.across(2);
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires. With 40 units at 320 pixels and a half screen of 960, a path of 500 stays 500 and
    // one of 1200 becomes 960.
    m_path->setMinimumWidth(
        std::clamp(pathWidth, units.across(40), std::max(units.across(40), screenHalf)));

    auto *copy = new QPushButton(tr("&Copy"), this);
    copy->setObjectName(QLatin1String(dialognames::copyButton));
    // Copies the full path whatever part was selected; selecting it all afterwards shows what was
    // taken.
    connect(copy, &QPushButton::clicked, this, [this] {
        QGuiApplication::clipboard()->setText(m_path->text());
        m_path->selectAll();
    });

    auto *how = new QLabel(this);
    how->setObjectName(QLatin1String(dialognames::messageLabel));
    how->setTextFormat(Qt::PlainText);
    how->setWordWrap(true);
    // `minimumCount` replaces %n and also picks the plural form in a translation.
    how->setText(tr("Pictures put straight into this folder are played as \u201cMy Pictures\u201d; "
                    "each folder made inside it is a set of its own. A set needs at least %n "
                    "pictures, of any size.",
                    nullptr, minimumCount));

    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QLatin1String(dialognames::okButton));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *pathRow = new QHBoxLayout;
    pathRow->addWidget(m_path, 1);
    pathRow->addWidget(copy);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(units.across(2), units.down(1), units.across(2), units.down(1));
    layout->setSpacing(units.down(0.75));
    layout->addWidget(where);
    layout->addLayout(pathRow);
    layout->addWidget(how);
    layout->addLayout(buttons);
    // The dialog keeps the size its contents need, as the other dialogs do.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    ok->setFocus();
    // Must follow the creation of every control, because the key filter is installed only on
    // children that exist by now. Passing OK twice makes Escape accept as well.
    setKeyButtons(ok, ok);
}

} // namespace velturine
