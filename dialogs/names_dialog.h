// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "modal_dialog.h"

#include <QStringList>

#include <optional>
#include <vector>

class QLineEdit;

namespace velturine
{

/// The players' names: one edit box per person at the screen (four), each
/// showing the name that stands for an empty one. "OK" (default) and "Cancel".
class NamesDialog : public ModalDialog
{
    Q_OBJECT
  public:
    /// Names `names` in the boxes (missing ones empty); `defaults` shown greyed
    /// in an empty box, the name it stands for.
    NamesDialog(const QStringList &names, const QStringList &defaults, QWidget *parent);

    /// The four names as typed, without surrounding blanks.
    QStringList names() const;

    static constexpr int kPeople = 4;
    static constexpr int kMaxLength = 40;

    /// Opens the dialog over the active window and waits for it to close;
    /// the names chosen, or nothing when cancelled.
    static std::optional<QStringList> ask(const QStringList &names, const QStringList &defaults);

  private:
    std::vector<QLineEdit *> m_edits;
};

} // namespace velturine
