// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "modal_dialog.h"

class QLineEdit;

namespace velturine
{

/// The one-line text prompt: a prompt label above an edit box of at most 255
/// characters, with "OK" (default) and "Cancel". Its size does not depend on
/// the texts. The prompt for a place in the best times has a third button,
/// "Best Times...", that confirms the name as OK does.
class InputDialog : public ModalDialog
{
    Q_OBJECT
  public:
    /// Which buttons the prompt has besides "OK" and "Cancel".
    enum class Extra { None, BestTimes };

    InputDialog(const QString &caption, const QString &prompt, const QString &initial,
                QWidget *parent, Extra extra = Extra::None);

    /// The edit box's text, exactly as it stands.
    QString text() const;
    /// Whether the prompt was confirmed with "Best Times...".
    bool bestTimesChosen() const { return m_bestTimesChosen; }

    static constexpr int maxLength = 255;

  private:
    QLineEdit *m_edit = nullptr;
    bool m_bestTimesChosen = false;
};

} // namespace velturine
