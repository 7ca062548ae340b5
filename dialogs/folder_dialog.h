// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "modal_dialog.h"

class QLineEdit;

namespace velturine
{

/// Names the folder where a player's own pictures go, with its full path to
/// select or copy, and says in a few words how a folder becomes a picture set.
/// It stands in for the file manager when the desktop could not open the
/// folder, and accompanies it when it could.
class FolderDialog : public ModalDialog
{
    Q_OBJECT
  public:
    /// The dialog for `folder`; `opened` says whether the desktop took the
    /// folder, `minimumCount` is the fewest pictures a set needs.
    FolderDialog(const QString &folder, bool opened, int minimumCount, QWidget *parent);

  private:
    QLineEdit *m_path = nullptr;
};

} // namespace velturine
