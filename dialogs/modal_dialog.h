// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QSize>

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
    QMargins knownFrameMargins() const;
    void centreOnPrimaryScreen();

    QPushButton *m_defaultButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    // The outer size the dialog was last centred with. The window system may
    // report the frame only after the window is mapped; a different outer size
    // then means the dialog has to be centred again.
    QSize m_centredOuterSize;
};

} // namespace velturine
