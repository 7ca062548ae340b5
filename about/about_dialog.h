// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace velturine
{

/// The About box: name, version, the two links to the maker and the hidden
/// photograph behind the icon. Built fresh for every showing. Its controls
/// carry their design names as object names (Image1, Label1 .. Label8, Image2,
/// Button1).
class AboutDialog : public QDialog
{
    Q_OBJECT

  public:
    /// Client widths of the box without and with the photograph; the frame
    /// adds whatever the window manager draws, so the box always comes back to
    /// the size it opened with.
    static constexpr int kNarrowWidth = 277;
    static constexpr int kWideWidth = 418;

    /// Builds the box with the photograph hidden; `parent` is the main window.
    explicit AboutDialog(QWidget *parent = nullptr);

    /// Hands the web address to the desktop's browser.
    void Label5Click();
    /// Hands a new mail to the maker's address to the desktop's mail program.
    void Label6Click();
    /// Shows the photograph and widens the box, or hides it and narrows it.
    void Image1DblClick();

  protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    QLabel *addLabel(const char *name, int left, int top, const QString &text);

    QLabel *m_icon = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_version = nullptr;
    QLabel *m_webCaption = nullptr;
    QLabel *m_mailCaption = nullptr;
    QLabel *m_webLink = nullptr;
    QLabel *m_mailLink = nullptr;
    QLabel *m_themesNote = nullptr;
    QLabel *m_portrait = nullptr;
    QLabel *m_lastUpdate = nullptr;
    QPushButton *m_okButton = nullptr;
    // The link under a press that may still become a click on release.
    QObject *m_pressedLink = nullptr;
};

/// Opens a fresh About box modally over `mainWindow` and destroys it once it is
/// closed; timers keep firing while it is open.
void showAbout(QWidget *mainWindow);

} // namespace velturine
