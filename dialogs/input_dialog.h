// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "modal_dialog.h"

class QLineEdit;

namespace velturine
{

/// The one-line text prompt: a prompt label above an edit box of at most 255
/// characters, with "OK" (default) and "Cancel". Its size does not depend on
/// the texts.
class InputDialog : public ModalDialog
{
    Q_OBJECT
  public:
    InputDialog(const QString &caption, const QString &prompt, const QString &initial,
                QWidget *parent);

    /// The edit box's text, exactly as it stands.
    QString text() const;

    static constexpr int maxLength = 255;

  private:
    QLineEdit *m_edit = nullptr;
};

} // namespace velturine
