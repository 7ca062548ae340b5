// SPDX-License-Identifier: GPL-3.0-or-later
#include "input_dialog.h"

#include "dialog_units.h"
#include "dialogs.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace velturine
{

InputDialog::InputDialog(const QString &caption, const QString &prompt, const QString &initial,
                         QWidget *parent, Extra extra)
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
    // As wide as the prompt's advance, or its ink where that reaches further
    // (the last letter of some prompts overhangs by a pixel).
    // As tall as the font's line, or as the stand-in font's where the prompt's
    // script needs one (Chinese and Japanese lines are taller).
    const QRect ink = fontMetrics().boundingRect(QRect(), 0, prompt);
    label->setGeometry(units.across(2), units.down(1),
                       std::max(fontMetrics().horizontalAdvance(prompt), ink.width()),
                       std::max(fontMetrics().height(), ink.height()));

    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QLatin1String(dialognames::nameEdit));
    // Typing past the limit is refused; pasted text is cut at it.
    m_edit->setMaxLength(maxLength);
    m_edit->setText(initial);
    m_edit->selectAll();
    m_edit->setGeometry(units.across(2), units.down(2.375), units.across(41),
                        m_edit->sizeHint().height());

    const QSize button(units.across(12.5), units.down(1.75));
    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QLatin1String(dialognames::okButton));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto *cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QLatin1String(dialognames::cancelButton));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    const int buttonsTop = units.down(5.125);

    if (extra == Extra::None) {
        ok->setGeometry(QRect(QPoint(units.across(9.5), buttonsTop), button));
        cancel->setGeometry(QRect(QPoint(units.across(23), buttonsTop), button));
        setFixedSize(units.across(45), units.down(7.875));
        setTabOrder(m_edit, ok);
    } else {
        // "Best Times..." at the left, OK and Cancel at the right; the
        // prompt widens only if the button's text needs more room.
        auto *bestTimes = new QPushButton(tr("Best &Times..."), this);
        bestTimes->setObjectName(QLatin1String(dialognames::bestTimesButton));
        connect(bestTimes, &QPushButton::clicked, this, [this] {
            m_bestTimesChosen = true;
            accept();
        });
        const int margin = units.across(2);
        const int gap = units.across(1.75);
        const int bestWidth = std::max(button.width(), bestTimes->sizeHint().width());
        const int width =
            std::max(units.across(45), 2 * margin + bestWidth + 2 * gap + 2 * button.width());
        bestTimes->setGeometry(margin, buttonsTop, bestWidth, button.height());
        cancel->setGeometry(QRect(QPoint(width - margin - button.width(), buttonsTop), button));
        ok->setGeometry(QRect(QPoint(cancel->x() - gap - button.width(), buttonsTop), button));
        setFixedSize(width, units.down(7.875));
        setTabOrder(m_edit, bestTimes);
        setTabOrder(bestTimes, ok);
    }
    setTabOrder(ok, cancel);
    m_edit->setFocus();
    setKeyButtons(ok, cancel);
}

QString InputDialog::text() const
{
    return m_edit->text();
}

} // namespace velturine
