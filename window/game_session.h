// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/game.h"
#include "engine/system_random.h"
#include "pictures/background_scan.h"
#include "pictures/picture_catalog.h"
#include "pictures/picture_set.h"
#include "record_keeping.h"
#include "settings.h"
#include "widget_dialogs.h"
#include "window_timer.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

namespace velturine
{

class BestTimesKeeper;
class BoardView;
class DayDealMode;
class MemoryTally;
struct DayCode;
class PlayersKeeper;

/// One game as the player plays it, apart from any widget: the game and its
/// timers, the picture set in play and the catalogue of sets, the best times,
/// the top record and the settings. It offers the commands the menus and
/// buttons give (a new game, another board or set, a pause) and tells what
/// changed, so that the window and its menus show it; nothing is read back
/// from a widget. Each command runs as an event handler: an error it meets is
/// shown in the error box, and the game goes on.
class GameSession : public QObject
{
    Q_OBJECT

  public:
    /// Whether a window for a board of this size fits whole on the screen.
    using RoomCheck = std::function<bool(BoardSize)>;
    /// Where the window is, as the settings keep it.
    using PlacementSource = std::function<WindowPlacement()>;

    /// Opens the game's own set in `pictureFolder` (the other shipped sets are
    /// listed beside it); throws Error "Failed to read ImageList data from
    /// stream" when it is damaged. Only the pictures' headers are read.
    explicit GameSession(const QString &pictureFolder, QObject *parent = nullptr);
    /// Hears no more pictures, gives the settings their last chance to be
    /// saved, and lets the game go.
    ~GameSession() override;

    /// The game plays on `board`, which shows its pictures and outlives the
    /// session; tells the game the window was created.
    void start(BoardView &board);
    /// The window: the dialogs' parent, and the width an information box
    /// is wrapped to.
    void setWindow(QWidget *window);
    /// Asked whether the screen has room for a board; by default it has.
    void setRoomCheck(RoomCheck check) { m_roomCheck = std::move(check); }
    /// Asked where the window is when the settings are saved.
    void setPlacementSource(PlacementSource source) { m_placement = std::move(source); }

    /// The game, for reading.
    const Game &game() const { return *m_game; }
    /// What happens in the game, for any listener to subscribe to (once the
    /// session has started).
    EventChannel &events() { return m_game->events(); }
    /// The pictures in play, shared with whoever draws them.
    std::shared_ptr<const PictureSet> pictures() const { return m_pictures; }
    /// The key of the picture set in play (PictureCatalog::Entry::key).
    const QString &pictureSetKey() const { return m_pictureSetKey; }
    /// The sets to choose from.
    const PictureCatalog &catalog() const { return m_catalog; }
    /// The settings, when the session has any.
    Settings *settings() const { return m_settings.get(); }
    /// Whether best times are kept.
    bool keepsBestTimes() const { return m_bestTimes != nullptr; }
    /// Whether the win `result` tells takes a place in its board's best times.
    bool entersBestTimes(const GameResult &result);
    /// The dialogs the game asks and tells through.
    Dialogs &dialogs() { return m_dialogs; }
    /// The slips of the game in play, or of the game last won (once the
    /// session has started).
    const MemoryTally &tally() const { return *m_tally; }
    /// The code of the day's deal being played, if one is.
    std::optional<DayCode> day() const;
    /// Who plays (once the session has started).
    PlayersKeeper &players() const { return *m_players; }

    /// The settings restored on first show and saved on close (and on
    /// destruction, when the close could not save them). Without any,
    /// nothing is read or written.
    void setSettings(std::unique_ptr<Settings> settings);
    /// Keeps the best times of every board in `file`.
    void setBestTimesFile(const std::filesystem::path &file);
    /// Where the player's own sets are looked for, the user's folder first.
    void setPlayerRoots(const QStringList &roots);

    /// Runs `handler` as an event handler of the game: an error is shown in
    /// the error box; then tells that the game may have changed, and has the
    /// pictures it draws decoded.
    void run(const std::function<void()> &handler);

    // The player's commands; each runs as run() says.
    void tileClicked(int tile);
    void newGame();
    void showTopRecord();
    void resume();
    /// Pauses the game, or resumes a paused one.
    void togglePause();
    /// Another board is a fresh start; the same board again a new game.
    void chooseBoard(BoardSize size);
    void choosePictureSet(const PictureCatalog::Entry &entry);
    /// Lists `folder`, the player's choice, among the player's sets; an empty
    /// one, one listed already or one too many changes nothing.
    void addFolder(const QString &folder);
    /// Takes the added folder in play off the list; the game's own set takes over.
    void removeFolderInPlay();
    void showBestTimes();
    /// The player turned a switch of the Settings menu.
    void chooseSwitch(Switch which, bool on);
    /// Deals the day of `code` from Photos on its board, the same on every
    /// machine; its games go to the day's own table. A new game, another board
    /// or another set goes back to the player's own games.
    void playDay(const DayCode &code);
    /// Whether the player is away from the board (minimised, or a modal dialog open).
    void setAway(bool away);

    // The window's life, in this order.
    /// Reads the settings file.
    void loadSettings();
    /// The added folders, and the set and board chosen last time.
    void restoreChoices();
    /// The top record, as the settings keep it.
    void restoreRecord();
    void windowShown();
    /// Saves the settings now, as a close does; throws Error when the file
    /// cannot be written. Nothing happens before they were restored.
    void saveSettings(bool destroying = false);
    /// The window closes: the turn waiting is judged, the settings and the
    /// best times saved, the clock stopped.
    void windowClosing();

  Q_SIGNALS:
    /// The board is of another size now.
    void boardSizeChanged(velturine::BoardSize size);
    /// The set of `key` is in play now.
    void pictureSetChanged(const QString &key);
    /// The catalogue lists other added folders.
    void catalogueChanged();
    /// The catalogue looks for the player's sets elsewhere.
    void playerRootsChanged();
    /// Best times are kept from now on.
    void bestTimesKept();
    /// A day's deal is played from now on, or no longer (see day()).
    void dayChanged();
    /// A command ran: what the menus show may have changed.
    void changed();

  private:
    void applyBoardSize(BoardSize size);
    // The game deals from its own numbers again, into the boards' own tables.
    void leaveDay();
    bool fitsScreen(BoardSize size) const;
    // The largest offered board, of at most `wanted`'s tiles, that `pictures`
    // can fill and the screen can hold; the classic board when none can.
    BoardSize largestFitting(BoardSize wanted, PictureSource pictures) const;
    void restoreBoardSize();
    void usePictureSet(const PictureCatalog::Entry &entry);
    void restorePictureChoice();
    void countInBackground(const QString &folder);
    void onRememberedSetCounted(const PictureCatalog::Entry &entry);
    // The size pictures are decoded at for the board's tiles.
    PictureSize pictureSize() const;
    void watchDecodes(PictureSet &set);
    void requestPictures();
    void onPictureDecoded(quint64 set, int index, bool readable);
    void dropPicture(int index);

    PictureCatalog m_catalog;
    std::shared_ptr<PictureSet> m_pictures;
    QString m_pictureSetKey;
    QString m_pictureSetName;
    // What the set decoding in the background was last asked for.
    std::vector<int> m_requested;
    PictureSize m_requestedSize = Density::Standard;
    // Counts the player's folder chosen last time, in the background.
    BackgroundScan m_count;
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

    BoardView *m_board = nullptr;
    QWidget *m_window = nullptr;
    RoomCheck m_roomCheck;
    PlacementSource m_placement;
    std::unique_ptr<Game> m_game;
    // Let go before the game it listens to.
    std::unique_ptr<PlayersKeeper> m_players;
    std::unique_ptr<Settings> m_settings;
    RecordKeeping m_recordKeeping;
    std::unique_ptr<BestTimesKeeper> m_bestTimes;
    std::unique_ptr<MemoryTally> m_tally;
    // The deal of a day, while one is played.
    std::unique_ptr<DayDealMode> m_day;
    // Whether the player has chosen a set in this run.
    bool m_setChosen = false;
    // The save at the close failed, and the player was told.
    bool m_closeSaveFailed = false;
};

} // namespace velturine
