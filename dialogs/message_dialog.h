// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "modal_dialog.h"

namespace velturine
{

/// The one-button message dialogs: information box, plain message, error box.
/// OK is both the default and the cancel button, so Enter and Escape both
/// accept; only the close box rejects.
class MessageDialog : public ModalDialog
{
    Q_OBJECT
  public:
    enum class Kind { Information, Plain, Error };

    /// A dialog of `kind` saying `text`; with `maxWidth`, the text wraps so
    /// that the box, frame included, is no wider than that where it can be.
    MessageDialog(Kind kind, const QString &text, QWidget *parent, int maxWidth = 0);

    Kind kind() const { return m_kind; }
    /// The text as given, whatever the label's wrapping does to how it is drawn.
    const QString &message() const { return m_message; }

  private:
    Kind m_kind;
    QString m_message;
};

} // namespace velturine
