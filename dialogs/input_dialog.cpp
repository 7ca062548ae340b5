// SPDX-License-Identifier: GPL-3.0-or-later
#include "input_dialog.h"

#include "dialog_units.h"
#include "dialogs.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velturine
{

InputDialog::InputDialog(const QString &caption, const QString &prompt, const QString &initial,
                         QWidget *parent)
    : ModalDialog(parent)
{
    setObjectName(QLatin1String(dialognames::inputDialog));
    setWindowTitle(caption);
    // The prompt uses the default dialog font at 8 points. Its traditional face,
    // "MS Sans Serif", is not a font this platform has: take the application's.
    QFont dialogFont = QApplication::font();
    dialogFont.setPointSize(8);
    setFont(dialogFont);
    const DialogUnits units(font());

    auto *label = new QLabel(this);
    label->setObjectName(QLatin1String(dialognames::promptLabel));
    label->setTextFormat(Qt::PlainText);
    label->setText(prompt);
    label->setGeometry(units.across(2), units.down(1), fontMetrics().horizontalAdvance(prompt),
                       fontMetrics().height());

    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QLatin1String(dialognames::nameEdit));
    // Typing past the limit is refused; pasted text is cut at it.
    m_edit->setMaxLength(maxLength);
    m_edit->setText(initial);
    m_edit->selectAll();
    m_edit->setGeometry(units.across(2), units.down(2.375), units.across(41),
                        m_edit->sizeHint().height());

    const QSize button(units.across(12.5), units.down(1.75));
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QLatin1String(dialognames::okButton));
    ok->setGeometry(QRect(QPoint(units.across(9.5), units.down(5.125)), button));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QLatin1String(dialognames::cancelButton));
    cancel->setGeometry(QRect(QPoint(units.across(23), units.down(5.125)), button));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    setFixedSize(units.across(45), units.down(7.875));
    setTabOrder(m_edit, ok);
    setTabOrder(ok, cancel);
    m_edit->setFocus();
    setKeyButtons(ok, cancel);
}

QString InputDialog::text() const
{
    return m_edit->text();
}

} // namespace velturine
