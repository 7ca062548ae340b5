// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings.h"

#include "common/errors.h"
#include "common/integer_text.h"
#include "offered_boards.h"
#include "pictures/file_names.h"
#include "pictures/picture_catalog.h"
#include "profile/profile.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cstdint>
#include <system_error>
#include <utility>
#include <vector>

namespace velturine
{

namespace
{

// The window's section and its keys keep the names the file has always had.
constexpr char kFileName[] = "velturine.ini";
constexpr char kWindowSection[] = "TFprincipal";
constexpr char kHolderKey[] = "toprecordname_Caption";
constexpr char kTimeKey[] = "toprecord_Caption";
constexpr char kPicturesSection[] = "Pictures";
constexpr char kPictureSetKey[] = "Set";
// The added folders go under numbered keys, "Added1" first, in the order they were added.
constexpr char kAddedFolderKey[] = "Added";
constexpr char kGameSection[] = "Game";
constexpr char kBoardKey[] = "Board";
constexpr char kSettingsSection[] = "Settings";
constexpr char kVolumeKey[] = "Volume";
// Who plays, and the people's names under "Name1" to "Name4".
constexpr char kPlayersSection[] = "Players";
constexpr char kPlayersKey[] = "Players";
constexpr char kNameKey[] = "Name";
constexpr int kNamedPeople = 4;
// A board's window as the player left it, under the board's key ("6x4"):
// the client area's width and height, and how it was shown.
constexpr char kBoardWindowSection[] = "Window";
constexpr std::array<const char *, 3> kShownWords{"Normal", "Maximized", "FullScreen"};

// Show states as the file stores them.
constexpr int kShowNormal = 1;
constexpr int kShowMinimized = 2;
constexpr int kShowMaximized = 3;
// Stored states that also start the window minimised: minimised without being
// activated, and minimised showing no activation at all.
constexpr int kShowMinimizedNoActivate = 6;
constexpr int kShowMinimizedNoActive = 7;

bool isMinimizedState(int showCmd)
{
    return showCmd == kShowMinimized || showCmd == kShowMinimizedNoActivate ||
           showCmd == kShowMinimizedNoActive;
}

// Names and times lose their surrounding blanks and control characters, both
// ways: a name typed with blanks around it comes back without them.
std::string trimControls(std::string text)
{
    const auto isControl = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    while (!text.empty() && isControl(text.back()))
        text.pop_back();
    const auto first = std::find_if_not(text.begin(), text.end(), isControl);
    text.erase(text.begin(), first);
    return text;
}

// The words of a "%d,%d,%d,%d" text: runs of characters between blanks and commas.
std::vector<std::string> words(const std::string &text)
{
    std::vector<std::string> result;
    std::string word;
    for (const char c : text) {
        if (c == ' ' || c == ',') {
            if (!word.empty())
                result.push_back(std::move(word));
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty())
        result.push_back(std::move(word));
    return result;
}

std::optional<int> wordAt(const std::vector<std::string> &list, std::size_t index)
{
    if (index >= list.size())
        return std::nullopt;
    return parseInteger(list[index]);
}

std::string fourNumbers(int a, int b, int c, int d)
{
    return std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(c) + "," +
           std::to_string(d);
}

// A picture set's key, a shipped set's id or the path of a folder, is stored
// as plain text as it always was, unless that would lose some of its bytes:
// blanks at either end (reading trims them), control characters such as line
// breaks (a line cannot hold them) and bytes that are not UTF-8 (they would
// be read as 8-bit Western text). Such a key is stored as a file URL, those
// bytes and "%" percent-encoded; no plain key begins like one.
constexpr char kFileUrl[] = "file://";

bool isEscaped(unsigned char byte, bool utf8)
{
    return byte <= ' ' || byte == 0x7F || byte == '%' || (byte >= 0x80 && !utf8);
}

std::string storedKey(const QString &key)
{
    const QByteArray bytes = FileNames::toBytes(key);
    const bool utf8 = profile::Document::isUtf8(bytes.toStdString());
    const bool keepsBlanks = bytes.isEmpty() || (bytes.front() != ' ' && bytes.back() != ' ');
    const bool plain = utf8 && keepsBlanks && !bytes.startsWith(kFileUrl) &&
                       std::none_of(bytes.begin(), bytes.end(), [](char c) {
                           const auto byte = static_cast<unsigned char>(c);
                           return byte < ' ' || byte == 0x7F;
                       });
    if (plain)
        return bytes.toStdString();
    std::string url = kFileUrl;
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (isEscaped(byte, utf8)) {
            url += '%';
            url += kHex[byte >> 4];
            url += kHex[byte & 0x0F];
        } else {
            url += c;
        }
    }
    return url;
}

QString keyFromStored(const std::string &stored)
{
    const std::string_view url(kFileUrl);
    if (stored.compare(0, url.size(), url) != 0)
        return QString::fromStdString(stored);
    return FileNames::fromBytes(
        QByteArray::fromPercentEncoding(QByteArray::fromStdString(stored.substr(url.size()))));
}

std::string addedFolderKey(int number)
{
    return kAddedFolderKey + std::to_string(number);
}

// The folder's key stored under `key` (Set, or an added folder's), read whole.
QString storedFolder(const profile::Document &file, const std::string &key)
{
    const std::optional<std::string> stored =
        file.lookup(kPicturesSection, key, profile::Document::wholeValue);
    return keyFromStored(stored ? profile::Document::textFromFile(*stored) : std::string());
}

// The added folders the file holds; a number left out or a folder listed
// twice, as a hand edit may leave them, loses nothing else.
QStringList addedFoldersIn(const profile::Document &file)
{
    QStringList folders;
    for (int number = 1; number <= PictureCatalog::kMaxAddedFolders; ++number) {
        const QString folder = storedFolder(file, addedFolderKey(number));
        if (!folder.isEmpty() && !folders.contains(folder))
            folders << folder;
    }
    return folders;
}

// Writes `folders` as Added1, Added2, ... and takes out the numbers after them.
void storeAddedFolders(profile::Document &file, const QStringList &folders)
{
    for (int number = 1; number <= PictureCatalog::kMaxAddedFolders; ++number) {
        const std::string key = addedFolderKey(number);
        if (number <= folders.size())
            file.set(kPicturesSection, key, storedKey(folders[number - 1]));
        else if (file.lookup(kPicturesSection, key))
            file.remove(kPicturesSection, key);
    }
}

} // namespace

ScreenFacts ScreenFacts::primary()
{
    ScreenFacts facts;
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        facts.size = screen->size();
        facts.pixelsPerInch = qRound(screen->logicalDotsPerInch());
        facts.workspaceOrigin = screen->availableGeometry().topLeft();
    }
    return facts;
}

Settings::Settings(std::filesystem::path file, ScreenFacts screen)
    : m_file(std::move(file)), m_screen(screen)
{
}

std::filesystem::path Settings::defaultFile()
{
    return configDirectory(qEnvironmentVariable("XDG_CONFIG_HOME"), QDir::homePath()) / kFileName;
}

std::filesystem::path Settings::configDirectory(const QString &xdgConfigHome, const QString &home)
{
    // A relative folder would put the record wherever the game was started from.
    if (!xdgConfigHome.isEmpty() && QDir::isAbsolutePath(xdgConfigHome))
        return std::filesystem::path(xdgConfigHome.toStdString());
    return std::filesystem::path(home.toStdString()) / ".config";
}

std::string Settings::sizeSuffix() const
{
    // Built by appending: g++ 12 warns falsely (-Wrestrict) on "(" + std::string.
    std::string suffix(1, '(');
    suffix += std::to_string(m_screen.size.width());
    suffix += 'x';
    suffix += std::to_string(m_screen.size.height());
    suffix += ')';
    return suffix;
}

void Settings::load()
{
    m_saved = false;
    profile::Document file;
    try {
        file = profile::Document::readFile(m_file);
    } catch (const std::exception &) {
        // A file too big to hold reads as none.
    }
    const std::string suffix = sizeSuffix();

    // Only where the window was, never its size: the window has a fixed size.
    // The minimised and maximised positions count as a position found, though
    // a window never maximised has no use for them.
    std::string minMax = file.readString(kWindowSection, "MinMaxPos" + suffix, "");
    if (minMax.empty())
        minMax = file.readString(kWindowSection, "MinMaxPos", "");
    m_positionFound = !minMax.empty();
    std::string norm = file.readString(kWindowSection, "NormPos" + suffix, "");
    if (norm.empty())
        norm = file.readString(kWindowSection, "NormPos", "");
    if (!norm.empty()) {
        m_positionFound = true;
        const std::vector<std::string> list = words(norm);
        m_left = wordAt(list, 0);
        m_top = wordAt(list, 1);
    }
    // A position kept under another screen density would put the window elsewhere.
    if (file.readInteger(kWindowSection, "PixelsPerInch", m_screen.pixelsPerInch) !=
        m_screen.pixelsPerInch)
        m_positionFound = false;

    // A fixed-size window has nothing to maximise: only minimised differs from normal.
    m_startsMinimized = isMinimizedState(file.readInteger(kWindowSection, "ShowCmd", 0));

    record.holder = trimControls(file.readString(kWindowSection, kHolderKey, record.holder));
    m_recordFound = file.lookup(kWindowSection, kTimeKey).has_value();
    record.seconds = trimControls(file.readString(kWindowSection, kTimeKey, record.seconds));
    // A folder's path may be longer than the other values ever are (a path of
    // 4 KiB, its bytes percent-encoded): it is read whole.
    m_pictureSet = storedFolder(file, kPictureSetKey);
    m_addedFolders = addedFoldersIn(file);
    m_boardSize = QString::fromStdString(file.readString(kGameSection, kBoardKey, ""));
    m_boardWindows.clear();
    for (const OfferedBoard &offered : kOfferedBoards) {
        const QString key = boardKey(offered.size);
        const std::string value = file.readString(kBoardWindowSection, key.toStdString(), "");
        const std::vector<std::string> list = words(value);
        const std::optional<int> width = wordAt(list, 0);
        const std::optional<int> height = wordAt(list, 1);
        if (!width || !height || *width <= 0 || *height <= 0 || *width > 1 << 16 ||
            *height > 1 << 16)
            continue;
        BoardWindow window{QSize(*width, *height)};
        for (std::size_t shown = 0; shown < kShownWords.size(); ++shown)
            if (list.size() > 2 && list[2] == kShownWords[shown])
                window.shown = static_cast<BoardWindow::Shown>(shown);
        m_boardWindows[key] = window;
    }
    for (const SwitchKey &row : kSwitches) {
        // Only the other state's own value turns a switch from its default.
        const int value = file.readInteger(kSettingsSection, row.key, row.byDefault ? 1 : 0);
        m_switches[index(row.which)] = row.byDefault ? value != 0 : value == 1;
    }
    // A volume beyond 0 to 100 per cent counts as none chosen.
    m_volume.reset();
    if (const std::optional<std::string> volume = file.lookup(kSettingsSection, kVolumeKey))
        if (const std::optional<std::int32_t> percent = parseInteger(trimControls(*volume));
            percent && *percent >= 0 && *percent <= 100)
            m_volume = *percent;
    m_players = QString::fromStdString(file.readString(kPlayersSection, kPlayersKey, ""));
    m_playerNames.clear();
    for (int n = 1; n <= kNamedPeople; ++n)
        m_playerNames << QString::fromStdString(
            trimControls(file.readString(kPlayersSection, kNameKey + std::to_string(n), "")));
    remember(file);
    m_loaded = true;
}

void Settings::remember(const profile::Document &file)
{
    m_readFile = file;
    m_loadedValues = Loaded{TopRecord{trimControls(record.holder), trimControls(record.seconds)},
                            m_pictureSet,
                            m_addedFolders,
                            m_boardSize,
                            m_switches,
                            m_volume,
                            m_players,
                            m_playerNames,
                            m_boardWindows};
}

std::optional<BoardWindow> Settings::boardWindow(const QString &board) const
{
    const auto found = m_boardWindows.find(board);
    if (found == m_boardWindows.end())
        return std::nullopt;
    return found->second;
}

void Settings::chooseBoardWindow(const QString &board, const BoardWindow &window)
{
    m_boardWindows[board] = window;
    m_boardWindowsChosen.insert(board);
}

std::optional<QPoint> Settings::position(QPoint current) const
{
    if (!m_positionFound)
        return std::nullopt;
    // A number far beyond every screen (a hand-edited or damaged file) is held
    // within the range window coordinates have, so that the frame placed there
    // is worked out without overflow; it is brought on screen all the same.
    const auto screenCoordinate = [](int stored, int origin) {
        constexpr std::int64_t kFarthest = std::int64_t{1} << 24;
        return static_cast<int>(
            std::clamp<std::int64_t>(std::int64_t{stored} + origin, -kFarthest, kFarthest));
    };
    const QPoint origin = m_screen.workspaceOrigin;
    return QPoint(m_left ? screenCoordinate(*m_left, origin.x()) : current.x(),
                  m_top ? screenCoordinate(*m_top, origin.y()) : current.y());
}

void Settings::choosePictureSet(const QString &key)
{
    m_pictureSet = key;
    m_pictureSetChosen = true;
}

void Settings::chooseAddedFolders(const QStringList &folders)
{
    m_addedFolders = folders;
    m_addedFoldersChosen = true;
}

void Settings::choose(Switch which, bool on)
{
    m_switches[index(which)] = on;
    m_switchChosen[index(which)] = true;
}

void Settings::chooseVolume(int percent)
{
    m_volume = std::clamp(percent, 0, 100);
    m_volumeChosen = true;
}

void Settings::choosePlayers(const QString &players)
{
    m_players = players;
    m_playersChosen = true;
}

void Settings::choosePlayerNames(const QStringList &names)
{
    m_playerNames = names;
    m_playerNamesChosen = true;
}

void Settings::chooseBoardSize(const QString &size)
{
    m_boardSize = size;
    m_boardSizeChosen = true;
}

bool Settings::keepsRecord(const profile::Document &now, const TopRecord &mine) const
{
    // The holder and the time go together: a name is never paired with
    // another copy's time.
    const auto stored = [&](const char *key) { return now.lookup(kWindowSection, key); };
    const bool overtaken = stored(kHolderKey) != m_readFile.lookup(kWindowSection, kHolderKey) ||
                           stored(kTimeKey) != m_readFile.lookup(kWindowSection, kTimeKey);
    if (!overtaken)
        return true;
    if (mine == m_loadedValues.record)
        return false;
    // Both copies set a record since: the shorter time stands.
    const std::optional<std::string> theirs = stored(kTimeKey);
    const std::optional<std::int32_t> theirTime =
        theirs ? parseInteger(trimControls(*theirs)) : std::nullopt;
    const std::optional<std::int32_t> myTime = parseInteger(mine.seconds);
    return !(theirTime && myTime && *theirTime < *myTime);
}

void Settings::save(const WindowPlacement &placement, bool destroying)
{
    const std::string suffix = sizeSuffix();
    const std::string minMax = fourNumbers(-1, -1, -1, -1);
    std::vector<std::pair<std::string, std::string>> window = {
        {"Flags", "0"},
        {"ShowCmd", std::to_string(placement.minimized   ? kShowMinimized
                                   : placement.maximized ? kShowMaximized
                                                         : kShowNormal)},
        {"PixelsPerInch", std::to_string(m_screen.pixelsPerInch)},
        {"MinMaxPos" + suffix, minMax},
        {"MinMaxPos", minMax},
    };
    // Where the window system cannot say where the window is, the position
    // stored by an earlier run stays as it was.
    if (placement.frame) {
        const QRect frame = placement.frame->translated(-m_screen.workspaceOrigin);
        const std::string norm = fourNumbers(
            frame.left(), frame.top(), frame.left() + frame.width(), frame.top() + frame.height());
        window.emplace_back("NormPos" + suffix, norm);
        window.emplace_back("NormPos", norm);
    }
    window.emplace_back("Visible", destroying ? "1" : "0");
    const TopRecord recordNow{trimControls(record.holder), trimControls(record.seconds)};

    try {
        // A fresh account may not have its configuration folder yet.
        std::error_code ignored;
        std::filesystem::create_directories(m_file.parent_path(), ignored);
        std::string written;
        profile::update(m_file, [&](profile::Document &document) {
            // Whether another copy of the game saved the key since this one read the file.
            const auto overtaken = [&](std::string_view section, std::string_view key) {
                return document.lookup(section, key, profile::Document::wholeValue) !=
                       m_readFile.lookup(section, key, profile::Document::wholeValue);
            };
            // Alone, a copy writes every key; beside others, a value it did not
            // change gives way to what another copy saved.
            const auto store = [&](std::string_view section, std::string_view key, bool changedHere,
                                   std::string_view value) {
                if (changedHere || !overtaken(section, key))
                    document.set(section, key, value);
            };
            for (const SwitchKey &row : kSwitches) {
                const std::size_t i = index(row.which);
                if (m_switchChosen[i])
                    store(kSettingsSection, row.key, m_switches[i] != m_loadedValues.switches[i],
                          m_switches[i] ? "1" : "0");
            }
            if (m_volumeChosen && m_volume)
                store(kSettingsSection, kVolumeKey, m_volume != m_loadedValues.volume,
                      std::to_string(*m_volume));
            if (m_boardSizeChosen)
                store(kGameSection, kBoardKey, m_boardSize != m_loadedValues.boardSize,
                      m_boardSize.toStdString());
            if (m_playersChosen)
                store(kPlayersSection, kPlayersKey, m_players != m_loadedValues.players,
                      m_players.toStdString());
            for (int n = 1; m_playerNamesChosen && n <= kNamedPeople; ++n) {
                const QString name = m_playerNames.value(n - 1);
                store(kPlayersSection, kNameKey + std::to_string(n),
                      name != m_loadedValues.playerNames.value(n - 1),
                      trimControls(name.toStdString()));
            }
            for (const QString &board : m_boardWindowsChosen) {
                const BoardWindow &mine = m_boardWindows.at(board);
                const auto loaded = m_loadedValues.boardWindows.find(board);
                const bool changed =
                    loaded == m_loadedValues.boardWindows.end() || !(loaded->second == mine);
                store(kBoardWindowSection, board.toStdString(), changed,
                      std::to_string(mine.client.width()) + "," +
                          std::to_string(mine.client.height()) + "," +
                          kShownWords[static_cast<std::size_t>(mine.shown)]);
            }
            if (m_pictureSetChosen)
                store(kPicturesSection, kPictureSetKey, m_pictureSet != m_loadedValues.pictureSet,
                      storedKey(m_pictureSet));
            if (m_addedFoldersChosen && m_addedFolders != m_loadedValues.addedFolders) {
                // What this copy added and removed, applied to the list as the
                // file holds it now: another copy's changes since stay.
                QStringList folders = addedFoldersIn(document);
                for (const QString &folder : m_loadedValues.addedFolders)
                    if (!m_addedFolders.contains(folder))
                        folders.removeAll(folder);
                for (const QString &folder : m_addedFolders)
                    if (!m_loadedValues.addedFolders.contains(folder) && !folders.contains(folder))
                        folders << folder;
                storeAddedFolders(document, folders.mid(0, PictureCatalog::kMaxAddedFolders));
            }
            for (const auto &[key, value] : window)
                store(kWindowSection, key, m_readFile.lookup(kWindowSection, key) != value, value);
            if (keepsRecord(document, recordNow)) {
                document.set(kWindowSection, kHolderKey, recordNow.holder);
                document.set(kWindowSection, kTimeKey, recordNow.seconds);
            }
            written = document.bytes();
        });
        remember(profile::Document(std::move(written)));
    } catch (const profile::WriteError &) {
        throw Error(QCoreApplication::translate("Settings", "Unable to write to %1")
                        .arg(QString::fromStdString(m_file.filename().string()))
                        .toStdString());
    }
    m_saved = true;
}

} // namespace velturine
