// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/game.h"
#include "engine/system_random.h"
#include "pictures/picture_catalog.h"
#include "pictures/picture_set.h"
#include "widget_dialogs.h"
#include "window_timer.h"

#include <QMainWindow>

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QPushButton;

namespace velturine
{

class PictureChoice;
class TileImage;
class TilePanel;
class WindowBoard;
class WindowSettings;

/// The main window Fprincipal: twelve tiles, the elapsed time, two buttons, the
/// menu and the four timers, wired to the game's handlers. Every control carries
/// its name as objectName.
class TFprincipal : public QMainWindow
{
    Q_OBJECT

  public:
    /// Hands a folder to the desktop's file manager; false when it could not.
    using FolderOpener = std::function<bool(const QUrl &)>;

    /// Builds the window and runs FormCreate. Throws Error "Failed to read
    /// ImageList data from stream" when the game's own picture set in
    /// `pictureFolder` (ownPictureSet() as installed) is damaged, before any
    /// control exists. The other shipped sets are listed beside it. Only the
    /// pictures' headers are read; each is decoded when first shown.
    explicit TFprincipal(const QString &pictureFolder, QWidget *parent = nullptr);
    /// Gives the settings store its last chance to save, then destroys the window.
    ~TFprincipal() override;

    /// Hands the window the store that restores and saves its settings; the
    /// window owns it and calls it on first show, on close and on destruction.
    void setSettings(std::unique_ptr<WindowSettings> settings);

    /// Hands the window the store of the player's choice of pictures: the
    /// first show deals from the set it names, and every choice is saved to
    /// it. Without one a choice lasts for the run.
    void setPictureChoice(std::unique_ptr<PictureChoice> choice);
    /// Where the player's own sets are looked for, the user's folder first
    /// ("Open Pictures Folder" opens it); by default PictureCatalog::defaultPlayerRoots().
    void setPlayerPictureRoots(const QStringList &roots);
    /// How "Open Pictures Folder" hands the folder on; by default QDesktopServices.
    void setFolderOpener(FolderOpener opener);
    /// The key of the picture set in play (PictureCatalog::Entry::key).
    const QString &pictureSetKey() const { return m_pictureSetKey; }

    /// The game, for reading its state.
    const Game &game() const { return *m_game; }

  protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void createControls();
    void createMenu();
    void wireEvents();
    void centreOnScreen();
    void moveFocusInTabOrder(int step);
    void describeTiles();
    void fillPicturesMenu(const std::vector<PictureCatalog::Entry> &sets);
    void markPictureSetInPlay();
    void usePictureSet(const PictureCatalog::Entry &entry);
    void restorePictureChoice();
    Density screenDensity() const;
    void run(const std::function<void()> &handler);

    void FormCreate();
    void FormShow();
    void FormClose();
    void bitbtn01Click(int tileIndex);
    void BitBtn13Click();
    void BitBtn14Click();
    void Newgame1Click();
    void Toprecord1Click();
    void Exit1Click();
    void About1Click();
    void PictureSetClick(const PictureCatalog::Entry &entry);
    void OpenPicturesFolderClick();

    PictureSet m_pictures;
    WidgetDialogs m_dialogs;
    SystemRandom m_random;
    WindowTimer m_evaluationTimer{QStringLiteral("Timer1"), std::chrono::milliseconds(500),
                                  [this] { run([this] { m_game->Timer1Timer(); }); }, this};
    WindowTimer m_clockTimer{QStringLiteral("clocky"), std::chrono::milliseconds(1000),
                             [this] { run([this] { m_game->clockyTimer(); }); }, this};
    WindowTimer m_blinkTimer{QStringLiteral("wow"), std::chrono::milliseconds(250),
                             [this] { run([this] { m_game->wowTimer(); }); }, this};
    WindowTimer m_shuffleTimer{QStringLiteral("newgametim"), std::chrono::milliseconds(100),
                               [this] { run([this] { m_game->newgametimTimer(); }); }, this};

    // Controls; the window owns them through Qt's parent links.
    std::array<TilePanel *, kTileCount> m_tilePanels{};
    std::array<TileImage *, kTileCount> m_tileImages{};
    QLabel *m_elapsedCaption = nullptr;
    QLabel *m_elapsedTime = nullptr;
    QLabel *m_recordTime = nullptr;
    QLabel *m_recordHolder = nullptr;
    QPushButton *m_quitButton = nullptr;
    QPushButton *m_newGameButton = nullptr;
    QMenu *m_fileMenu = nullptr;
    QAction *m_newGameAction = nullptr;
    QAction *m_topRecordAction = nullptr;
    QAction *m_fileSeparator = nullptr;
    QAction *m_exitAction = nullptr;
    QAction *m_aboutAction = nullptr;
    QMenu *m_picturesMenu = nullptr;
    QActionGroup *m_pictureSetGroup = nullptr;

    QStringList m_playerRoots = PictureCatalog::defaultPlayerRoots();
    PictureCatalog m_catalog;
    QString m_pictureSetKey;
    std::unique_ptr<PictureChoice> m_pictureChoice;
    FolderOpener m_openFolder;

    std::unique_ptr<WindowBoard> m_board;
    std::unique_ptr<Game> m_game;
    std::unique_ptr<WindowSettings> m_settings;
    bool m_shown = false;
};

} // namespace velturine
