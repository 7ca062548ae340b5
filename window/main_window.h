// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/game.h"
#include "settings.h"

#include <QMainWindow>

#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QPushButton;
class QUrl;

namespace velturine
{

class BoardView;
class GameSession;
class MemoryLine;
class PictureMenu;
class PlayersMenu;
class Scoreboard;
class WindowSizing;
class WindowSound;

/// The main window: the board, the elapsed time, two buttons and the menus,
/// wired to the game session, which plays the game; the window shows what the
/// session tells and hands it the player's commands. Its controls carry the
/// object names the tests and the accessibility tree know them by
/// ("Fprincipal", "bitbtn01", "tiempo", "BitBtn13", ...).
class MainWindow : public QMainWindow
{
    Q_OBJECT

  public:
    /// Hands a folder to the desktop's file manager; false when it could not.
    using FolderOpener = std::function<bool(const QUrl &)>;
    /// Asks the player for a folder, over `parent`; an empty URL when cancelled.
    using FolderChooser = std::function<QUrl(QWidget *parent)>;

    /// Builds the window and tells the game it was created. Throws Error
    /// "Failed to read ImageList data from stream" when the game's own picture
    /// set in `pictureFolder` (ownPictureSet() as installed) is damaged, before
    /// any control exists. The other shipped sets are listed beside it. Only
    /// the pictures' headers are read; each is decoded when first shown.
    explicit MainWindow(const QString &pictureFolder, QWidget *parent = nullptr);
    /// Gives the settings their last chance to be saved, then destroys the window.
    ~MainWindow() override;

    /// Hands the window the settings it restores on first show and saves on
    /// close (and on destruction, when the close could not save them). Without
    /// any, nothing is read or written.
    void setSettings(std::unique_ptr<Settings> settings);
    /// Saves the settings now, as a close does; throws Error when the file
    /// cannot be written. Nothing happens before the first show restored them.
    void saveSettings();
    /// Keeps the best times of every board in `file`; without it none are kept
    /// and "Best Times..." is disabled.
    void setBestTimesFile(const std::filesystem::path &file);

    /// Where the player's own sets are looked for, the user's folder first
    /// ("Open Pictures Folder" opens it); by default PictureCatalog::defaultPlayerRoots().
    void setPlayerPictureRoots(const QStringList &roots);
    /// How "Open Pictures Folder" hands the folder on; by default QDesktopServices.
    void setFolderOpener(FolderOpener opener);
    /// How "Add a Folder..." asks for a folder; by default the desktop's folder chooser.
    void setFolderChooser(FolderChooser chooser);
    /// The key of the picture set in play (PictureCatalog::Entry::key).
    const QString &pictureSetKey() const;
    /// The session the window shows.
    GameSession &session() const { return *m_session; }

    /// The game's sounds: the player of its events, and how their output is
    /// made once the window is shown (without that nothing is heard).
    WindowSound &sound() { return *m_sound; }

    /// The window system's name as QGuiApplication::platformName() gives it;
    /// set by tests to act as another platform.
    void setPlatformName(QString name) { m_platformName = std::move(name); }

    /// The game, for reading.
    const Game &game() const;

  protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

  private:
    void createControls();
    void createMenus();
    void createGameMenu();
    void createSettingsMenu();
    void refreshGameMenu();
    void layOut();
    void onBoardSizeChanged(BoardSize size);
    // The deal of a day's code, as the player types it.
    void onDayCodeChosen();
    // The title says which day's deal is played.
    void onDayChanged();
    // Whether a window for a board of `size` fits whole on the window's screen.
    bool fitsScreen(BoardSize size) const;
    void wireEvents();
    void restoreSettings();
    void saveSettings(bool destroying);
    WindowPlacement placement() const;
    // Tells the game whether the player is away from the board.
    void updateAway();
    // Shows who plays: the menu's choice, and the scoreboard of a game of
    // several players.
    void onPlayersChanged();
    void onNamesChosen();

    // Made first and let go first, so that the game it plays never outlives
    // the controls it plays on; a child of the window, where the timers are found.
    GameSession *m_session = nullptr;

    // Controls; the window owns them through Qt's parent links.
    QLabel *m_elapsedCaption = nullptr;
    QLabel *m_elapsedTime = nullptr;
    QPushButton *m_quitButton = nullptr;
    QPushButton *m_newGameButton = nullptr;
    QAction *m_newGameAction = nullptr;
    QAction *m_topRecordAction = nullptr;
    QAction *m_exitAction = nullptr;
    QAction *m_aboutAction = nullptr;
    QActionGroup *m_boardGroup = nullptr;
    std::vector<QAction *> m_boardActions; // one per offered board, smallest first
    QAction *m_pauseAction = nullptr;
    QAction *m_fullScreenAction = nullptr;
    QAction *m_bestTimesAction = nullptr;
    // The Settings menu's switches, in the order of kSwitches.
    std::array<QAction *, kSwitches.size()> m_switchActions{};
    BoardView *m_board = nullptr;
    PictureMenu *m_pictureMenu = nullptr;
    WindowSound *m_sound = nullptr;
    PlayersMenu *m_playersMenu = nullptr;
    Scoreboard *m_scoreboard = nullptr;
    WindowSizing *m_windowSize = nullptr;
    // The line a finished game leaves.
    MemoryLine *m_memoryLine = nullptr;

    QString m_platformName;
    bool m_shown = false;
    // A modal dialog blocks the window.
    bool m_blocked = false;
};

} // namespace velturine
