// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/game.h"
#include "engine/system_random.h"
#include "pictures/picture_catalog.h"
#include "pictures/picture_set.h"
#include "record_keeping.h"
#include "widget_dialogs.h"
#include "window_timer.h"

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

class BestTimesKeeper;
class BoardView;
class DayDealMode;
struct DayCode;
class MemoryLine;
class MemoryTally;
class PictureMenu;
class Settings;

/// The main window: the board, the elapsed time, two buttons, the menus and
/// the game's four timers, wired to the game. Its controls carry the object
/// names the tests and the accessibility tree know them by ("Fprincipal",
/// "bitbtn01", "tiempo", "BitBtn13", ...).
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

    /// The window system's name as QGuiApplication::platformName() gives it;
    /// set by tests to act as another platform.
    void setPlatformName(QString name) { m_platformName = std::move(name); }

    /// The game, for reading.
    const Game &game() const { return *m_game; }

  protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

  private:
    void createControls();
    void createMenus(const QString &pictureFolder);
    void createGameMenu();
    void createSettingsMenu();
    void refreshGameMenu();
    void layOut(BoardSize size);
    void applyBoardSize(BoardSize size);
    // Whether a window for a board of `size` fits whole on the window's screen.
    bool fitsScreen(BoardSize size) const;
    // The largest offered board, of at most `wanted`'s tiles, that `pictures`
    // can fill and the screen can hold; the classic board when none can.
    BoardSize largestFitting(BoardSize wanted, PictureSource pictures) const;
    void restoreBoardSize();
    void wireEvents();
    void restoreSettings();
    void saveSettings(bool destroying);
    void usePictureSet(const PictureCatalog::Entry &entry);
    void restorePictureChoice();
    Density screenDensity() const;
    void requestPictures();
    void onPictureDecoded(quint64 set, int index, bool readable);
    void dropPicture(int index);
    void run(const std::function<void()> &handler);
    // Tells the game whether the player is away from the board.
    void updateAway();

    void onPictureSetChosen(const PictureCatalog::Entry &entry);
    void onAddFolderChosen();
    void onRemoveFolderChosen();
    void onRememberedSetCounted(const PictureCatalog::Entry &entry);
    void onBoardSizeChosen(BoardSize size);
    void onPauseChosen();
    // The deal of the day, or of a day's code; and back to the player's own games.
    void playDay(const DayCode &code);
    void onDayCodeChosen();
    void leaveDay();

    PictureSet m_pictures;
    QString m_pictureSetName;
    // What the set decoding in the background was last asked for.
    std::vector<int> m_requested;
    WidgetDialogs m_dialogs;
    SystemRandom m_random;
    // The timers keep the object names they have always had.
    WindowTimer m_judgeTimer{QStringLiteral("Timer1"), std::chrono::milliseconds(500),
                             [this] { run([this] { m_game->judgeTick(); }); }, this};
    WindowTimer m_clockTimer{QStringLiteral("clocky"), std::chrono::milliseconds(1000),
                             [this] { run([this] { m_game->clockTick(); }); }, this};
    WindowTimer m_blinkTimer{QStringLiteral("wow"), std::chrono::milliseconds(250),
                             [this] { run([this] { m_game->blinkTick(); }); }, this};
    WindowTimer m_shuffleTimer{QStringLiteral("newgametim"), std::chrono::milliseconds(100),
                               [this] { run([this] { m_game->shuffleTick(); }); }, this};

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
    QAction *m_bestTimesAction = nullptr;
    // The Settings menu's switches, in the order of kSwitches.
    std::array<QAction *, kSwitches.size()> m_switchActions{};
    BoardView *m_board = nullptr;
    PictureMenu *m_pictureMenu = nullptr;

    std::unique_ptr<Game> m_game;
    std::unique_ptr<Settings> m_settings;
    RecordKeeping m_recordKeeping;
    std::unique_ptr<BestTimesKeeper> m_bestTimes;
    // The slips of each game, and the line a finished game leaves.
    std::unique_ptr<MemoryTally> m_tally;
    MemoryLine *m_memoryLine = nullptr;
    // The deal of a day, while one is played.
    std::unique_ptr<DayDealMode> m_day;
    QString m_platformName;
    bool m_shown = false;
    // Whether the player has chosen a set in this run.
    bool m_setChosen = false;
    // The save at the close failed, and the player was told.
    bool m_closeSaveFailed = false;
    // A modal dialog blocks the window.
    bool m_blocked = false;
};

} // namespace velturine
