// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pictures/background_scan.h"
#include "pictures/picture_catalog.h"

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;
class QUrl;
class QWidget;

namespace velturine
{

/// The Pictures menu: the picture sets to choose from (the game's own, the
/// others shipped with it, "My Pictures", the player's folders and the ones the
/// player added from elsewhere), which one is in play, "Open Pictures Folder",
/// "Add a Folder..." and, while an added folder is in play, "Remove This
/// Folder". The player's folders are looked at only when the menu opens, never
/// on the way to the first frame, and afresh each time, so that folders added
/// meanwhile show up. They are looked at in the background: the menu opens at
/// once with what is known, a folder still being counted says so, and the menu
/// fills in as the counts come.
class MenuScrollStyle;

class PictureMenu : public QObject
{
    Q_OBJECT

  public:
    /// Hands a folder to the desktop's file manager; false when it could not.
    using FolderOpener = std::function<bool(const QUrl &)>;
    /// Asks the player for a folder, over `parent`; an empty URL when the
    /// player cancelled.
    using FolderChooser = std::function<QUrl(QWidget *parent)>;

    /// The menu, added to `bar`, over the sets of `catalog` (the session's,
    /// there for as long as the menu is used); the game's own set is in play.
    PictureMenu(QMenuBar &bar, const PictureCatalog &catalog);

    /// How "Open Pictures Folder" hands the folder on; by default QDesktopServices.
    void setFolderOpener(FolderOpener opener);
    /// How "Add a Folder..." asks for the folder; by default the desktop's
    /// folder chooser (through the portal inside a sandbox).
    void setFolderChooser(FolderChooser chooser);

    /// The catalogue lists other added folders: the menu shows them.
    void catalogueChanged();
    /// The catalogue looks for the player's sets elsewhere: the menu forgets
    /// those it found and looks again.
    void playerRootsChanged();
    /// Asks the player for a folder; its key, or nothing when the player cancelled.
    QString chooseFolder();

    /// Marks the set of `key` as the one in play.
    void setInPlay(const QString &key);

    /// Creates the player's folder if needed, hands it to the desktop and
    /// shows the dialog that names it and says how sets are made there;
    /// throws Error when it cannot be created.
    void openPlayerFolder();

  Q_SIGNALS:
    /// The player chose the set `entry`.
    void setChosen(const velturine::PictureCatalog::Entry &entry);
    /// The player chose "Open Pictures Folder".
    void openFolderChosen();
    /// The player chose "Add a Folder...".
    void addFolderChosen();
    /// The player chose "Remove This Folder" for the added folder in play.
    void removeFolderChosen();

  private:
    void fill(const std::vector<PictureCatalog::Entry> &sets);
    void fillKnown();
    void scan();
    void markInPlay();
    void fitToScreen();

    const PictureCatalog &m_catalog;
    QString m_inPlay;
    FolderOpener m_openFolder;
    FolderChooser m_chooseFolder;
    QMenu *m_menu = nullptr;
    QAction *m_remove = nullptr;
    QActionGroup *m_group = nullptr;
    MenuScrollStyle *m_style = nullptr;
    // The player's sets as the last scan found them, counted or being counted.
    std::vector<PictureCatalog::Entry> m_players;
    BackgroundScan m_scan;
};

} // namespace velturine
