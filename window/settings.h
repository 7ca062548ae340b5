// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/top_record.h"
#include "profile/profile_document.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace velturine
{

/// What the record file needs to know of the screen it was written on.
struct ScreenFacts {
    QSize size; ///< keys are kept per screen size as well
    int pixelsPerInch = 96;
    QPoint workspaceOrigin; ///< positions are counted from the work area's corner

    /// The primary screen's facts (96 pixels per inch and no size without one).
    static ScreenFacts primary();
};

/// Where the window stands as the game closes.
struct WindowPlacement {
    bool minimized = false;
    bool maximized = false;
    /// The frame, decorations included, in screen coordinates; nothing where
    /// the window system cannot say (Wayland, a window not framed yet).
    std::optional<QRect> frame;
};

/// How the player left a board's window: the client area's size as a normal
/// window, and whether the window was maximised or full screen.
struct BoardWindow {
    enum class Shown { Normal, Maximized, FullScreen };
    QSize client;
    Shown shown = Shown::Normal;

    friend bool operator==(const BoardWindow &, const BoardWindow &) = default;
};

/// The switches of the Settings menu. Each is kept in the file's [Settings]
/// section under its key, as "1" or "0", once the player has changed it.
enum class Switch { KeyboardPlay, ReduceFlashing, Sound };

/// One switch as the file knows it.
struct SwitchKey {
    Switch which;
    const char *key;
    bool byDefault;
};

/// Every switch, in the order the menu and the file list them.
inline constexpr std::array<SwitchKey, 3> kSwitches{{
    {Switch::KeyboardPlay, "KeyboardPlay", false},
    {Switch::ReduceFlashing, "ReduceFlashing", false},
    {Switch::Sound, "Sound", true},
}};

/// What the game keeps between runs in velturine.ini: the top record, where
/// the window stood, and the picture set and the board the player chose. It reads the file
/// once, when the window is first shown, and writes it once, when the window
/// closes, in one atomic update that changes only its own keys: a player who
/// never chooses pictures gets the window's section alone, byte for byte as
/// the game has always written it.
///
/// Several copies of the game may share the file. A save leaves alone a value
/// that another copy saved since this one read the file, unless this copy
/// changed that value itself: a copy closed last then writes back only what
/// it changed. Of two new records, the shorter time stays.
class Settings
{
  public:
    /// Settings kept in `file`, for a window on `screen`.
    explicit Settings(std::filesystem::path file, ScreenFacts screen = ScreenFacts::primary());

    /// The record file in the desktop's per-user configuration folder.
    static std::filesystem::path defaultFile();
    /// That folder for these values of XDG_CONFIG_HOME and the home folder: a
    /// relative or empty XDG_CONFIG_HOME is ignored, as the XDG rules say.
    static std::filesystem::path configDirectory(const QString &xdgConfigHome, const QString &home);

    /// Reads the file. Reading never fails: whatever is missing, unreadable or
    /// malformed keeps its default.
    void load();
    /// Whether load() has run; a window closed before it never saves.
    bool loaded() const { return m_loaded; }

    /// The top record, as restored and then as the game reports it.
    TopRecord record;
    /// Whether the file held a record time when it was read.
    bool recordFound() const { return m_recordFound; }

    /// Where the window's frame should go, in screen coordinates, when the file
    /// holds a position for this screen; a word the file lacks is taken from
    /// `current`, the frame's position now.
    std::optional<QPoint> position(QPoint current) const;
    /// Whether the game was closed minimised and so starts minimised.
    bool startsMinimized() const { return m_startsMinimized; }

    /// The key of the picture set last chosen, empty when none was. A folder's
    /// path comes back with all its bytes, blanks and line breaks anywhere in
    /// it and bytes that are not UTF-8 included (see FileNames).
    const QString &pictureSet() const { return m_pictureSet; }
    /// The player chose a set: it is kept from the next save on.
    void choosePictureSet(const QString &key);

    /// The folders the player added as sets from elsewhere, their keys in the
    /// order they were added, with all their bytes as for pictureSet().
    const QStringList &addedFolders() const { return m_addedFolders; }
    /// The player added or removed a folder: the list is kept from the next
    /// save on. Beside other copies, a save adds and removes what this copy
    /// did to the list as the file holds it then.
    void chooseAddedFolders(const QStringList &folders);

    /// Whether switch `which` is on: as the file gave it, or its default.
    bool isOn(Switch which) const { return m_switches[index(which)]; }
    /// The player turned a switch on or off: it is kept from the next save on.
    void choose(Switch which, bool on);

    /// The sound's volume in per cent (0 to 100) as last chosen, none when
    /// none was; kept in [Settings] as "Volume".
    std::optional<int> volume() const { return m_volume; }
    /// The player chose a volume: it is kept from the next save on.
    void chooseVolume(int percent);

    /// How the player left the window of board `board` ("6x4"), when the
    /// player ever resized it; kept in a section of its own, [Window].
    std::optional<BoardWindow> boardWindow(const QString &board) const;
    /// The player resized the window of board `board`: it is kept from the next save on.
    void chooseBoardWindow(const QString &board, const BoardWindow &window);

    /// The board last chosen, as columns "x" rows ("6x4"), empty when none was.
    const QString &boardSize() const { return m_boardSize; }
    /// The player chose a board: it is kept from the next save on.
    void chooseBoardSize(const QString &size);

    /// Who plays, as PlayersMenu::keyOf() gives it, empty when never chosen;
    /// kept in the file's [Players] section.
    const QString &players() const { return m_players; }
    /// The player chose who plays: it is kept from the next save on.
    void choosePlayers(const QString &players);
    /// The names given to the people at the screen, in turn order (empty
    /// for one never named).
    const QStringList &playerNames() const { return m_playerNames; }
    /// The player named the players: the names are kept from the next save on.
    void choosePlayerNames(const QStringList &names);

    /// Writes every key in one replacement of the file. `destroying` says the
    /// window is going without a completed close. Throws Error "Unable to
    /// write to velturine.ini"; the file then stays as it was.
    void save(const WindowPlacement &placement, bool destroying = false);
    /// Whether a save has completed.
    bool saved() const { return m_saved; }

    /// The path of the file.
    const std::filesystem::path &file() const { return m_file; }

  private:
    /// The values as the file gave them when it was read: the state a save
    /// compares with to tell what this copy changed.
    struct Loaded {
        TopRecord record;
        QString pictureSet;
        QStringList addedFolders;
        QString boardSize;
        std::array<bool, kSwitches.size()> switches{};
        std::optional<int> volume;
        QString players;
        QStringList playerNames;
        std::map<QString, BoardWindow> boardWindows;
    };

    static std::size_t index(Switch which) { return static_cast<std::size_t>(which); }

    std::string sizeSuffix() const;
    void remember(const profile::Document &file);
    /// Whether a save writes this copy's record over what `now`, the file as
    /// the save found it, holds.
    bool keepsRecord(const profile::Document &now, const TopRecord &mine) const;

    std::filesystem::path m_file;
    ScreenFacts m_screen;
    bool m_loaded = false;
    bool m_saved = false;
    bool m_recordFound = false;
    // The position as the file gives it: found at all, then its words.
    bool m_positionFound = false;
    std::optional<int> m_left;
    std::optional<int> m_top;
    bool m_startsMinimized = false;
    QString m_pictureSet;
    bool m_pictureSetChosen = false;
    QStringList m_addedFolders;
    bool m_addedFoldersChosen = false;
    QString m_boardSize;
    bool m_boardSizeChosen = false;
    std::array<bool, kSwitches.size()> m_switches{};
    std::array<bool, kSwitches.size()> m_switchChosen{};
    std::optional<int> m_volume;
    bool m_volumeChosen = false;
    QString m_players;
    bool m_playersChosen = false;
    QStringList m_playerNames;
    bool m_playerNamesChosen = false;
    std::map<QString, BoardWindow> m_boardWindows;
    std::set<QString> m_boardWindowsChosen;
    // The file as this copy last read or wrote it, and its values then.
    profile::Document m_readFile;
    Loaded m_loadedValues;
};

} // namespace velturine
