// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QKeyEvent;
class QPushButton;

namespace velturine
{

/// The frame shared by the game's dialogs: a fixed-size dialog window with a
/// caption and a close box only, the Enter and Escape keys of a standard dialog,
/// and placement centred on the primary screen by the frame's outer size.
class ModalDialog : public QDialog
{
    Q_OBJECT
  public:
    explicit ModalDialog(QWidget *parent);

  protected:
    /// Names the buttons that Enter and Escape press; call once the controls exist.
    void setKeyButtons(QPushButton *defaultButton, QPushButton *cancelButton);

    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

  private:
    bool handleKey(QKeyEvent *event);

    QPushButton *m_defaultButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
};

} // namespace velturine
