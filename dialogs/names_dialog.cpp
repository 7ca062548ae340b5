// SPDX-License-Identifier: GPL-3.0-or-later
#include "names_dialog.h"

#include "dialog_units.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace velturine
{

namespace
{

// The name boxes' labels, each with its number as its access key.
constexpr const char *kLabels[NamesDialog::kPeople] = {
    QT_TRANSLATE_NOOP("velturine::NamesDialog", "Player &1:"),
    QT_TRANSLATE_NOOP("velturine::NamesDialog", "Player &2:"),
    QT_TRANSLATE_NOOP("velturine::NamesDialog", "Player &3:"),
    QT_TRANSLATE_NOOP("velturine::NamesDialog", "Player &4:"),
};

} // namespace

// Builds one row for each of the kPeople boxes, however long the two lists are, so m_edits is
// never empty and its order is the order of the players.
NamesDialog::NamesDialog(const QStringList &names, const QStringList &defaults, QWidget *parent)
    : ModalDialog(parent)
{
    setObjectName(QStringLiteral("namesDialog"));
    //: The caption of the dialog that names the players (Game, Players, Names...).
    setWindowTitle(tr("Names"));
    const DialogUnits units(font());

    auto *form = new QFormLayout;
    for (int p = 0; p < kPeople; ++p) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("playerName%1").arg(p + 1));
        // The limit holds for the given names as well as for typing: a name of 45 characters is
        // cut to its first 40.
        edit->setMaxLength(kMaxLength);
        // value() gives an empty string past the end of the list, so with two names the third and
        // fourth boxes start empty and show their defaults.
        edit->setText(names.value(p));
        edit->setPlaceholderText(defaults.value(p));
        edit->setMinimumWidth(units.across(30));
        auto *label = new QLabel(tr(kLabels[p]), this);
        label->setBuddy(edit);
        form->addRow(label, edit);
        m_edits.push_back(edit);
    }

    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto *cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(units.across(2), units.down(1), units.across(2), units.down(1));
    layout->addLayout(form);
    layout->addLayout(buttons);
    // The layout keeps the dialog at its size hint, so longer translated labels widen it without a
    // size set here.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_edits.front()->setFocus();
    m_edits.front()->selectAll();
    // Comes last because the key filter is installed only on the child widgets that exist at this
    // call.
    setKeyButtons(ok, cancel);
}

// Gives kPeople entries in box order; a box left empty or holding only blanks yields an empty
// string, not its placeholder.
QStringList NamesDialog::names() const
{
    QStringList names;
    for (const QLineEdit *edit : m_edits)
        names << edit->text().trimmed();
    return names;
}

std::optional<QStringList> NamesDialog::ask(const QStringList &names, const QStringList &defaults)
{
    QWidget *active = QApplication::activeWindow();
    const QPointer<QWidget> previous(active);
    // The parent may be destroyed while exec() runs its event loop, taking the dialog with it; the
    // guarded pointer then turns null, and the result counts as cancelled.
    QPointer<NamesDialog> dialog(new NamesDialog(names, defaults, active));
    const int code = dialog->exec();
    std::optional<QStringList> chosen;
    if (dialog && code == QDialog::Accepted)
        chosen = dialog->names();
    delete dialog.data();
    if (previous && previous->isVisible())
        previous->activateWindow();
    return chosen;
}

} // namespace velturine
