// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

/// The About box: name, version, the two links to the maker and the hidden
/// photograph behind the icon. Built fresh for every showing.
class TFAbout : public QDialog
{
    Q_OBJECT

  public:
    /// Outer widths, frame included, of the dialog without and with the photograph.
    static constexpr int kNarrowOuterWidth = 285;
    static constexpr int kWideOuterWidth = 426;

    /// Builds the dialog with the photograph hidden; `parent` is the main window.
    explicit TFAbout(QWidget *parent = nullptr);

    /// Hands the web address to the desktop's browser.
    void Label5Click();
    /// Hands a new mail to the maker's address to the desktop's mail program.
    void Label6Click();
    /// Shows the photograph and widens the dialog, or hides it and narrows it.
    void Image1DblClick();

    QLabel *Image1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *Image2 = nullptr;
    QLabel *Label8 = nullptr;
    QPushButton *Button1 = nullptr;

  protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    QLabel *addLabel(const char *name, int left, int top, const QString &text);
    void setOuterWidth(int outerWidth);

    // The link under a press that may still become a click on release.
    QObject *m_pressedLink = nullptr;
};

/// Opens a fresh About box modally over `mainWindow` and destroys it once it is
/// closed; timers keep firing while it is open.
void showAbout(QWidget *mainWindow);
