// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_session.h"

#include "best_times_keeper.h"
#include "board_view.h"
#include "common/errors.h"
#include "day_deal_mode.h"
#include "dialogs/dialogs.h"
#include "engine/dispatch.h"
#include "engine/memory_tally.h"
#include "offered_boards.h"
#include "players_keeper.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <utility>

namespace velturine
{

namespace
{

/// A picture set's name as the best times keep it: the English name of a set
/// the game names (the tables show it translated), a folder's own name.
QString namedForFiles(const PictureCatalog::Entry &entry)
{
    return entry.loose ? QString::fromLatin1(PictureCatalog::kLooseName) : entry.name;
}

} // namespace

GameSession::GameSession(const QString &pictureFolder, QObject *parent)
    : QObject(parent),
      // The game's own set is one of the shipped sets, in the folder that lists them.
      m_catalog(pictureFolder, QFileInfo(pictureFolder).absolutePath(),
                PictureCatalog::defaultPlayerRoots()),
      m_pictures(std::make_shared<PictureSet>(
          PictureSet::openShipped(pictureFolder, PictureSet::kOwnCount))),
      m_pictureSetKey(m_catalog.ownKey())
{
    setObjectName(QStringLiteral("gameSession"));
}

void GameSession::start(BoardView &board)
{
    m_board = &board;
    m_game = std::make_unique<Game>(
        board, Timers{m_judgeTimer, m_clockTimer, m_blinkTimer, m_shuffleTimer}, m_dialogs,
        m_random, kClassicBoard);
    m_game->setPictures({m_pictures->count(), DrawRule::OwnSet});
    watchDecodes(*m_pictures);
    // Tiles of a new size wait for their pictures decoded for it.
    connect(&board, &BoardView::picturesWanted, this, &GameSession::requestPictures);

    // What happens in the game: the screen reader's news first, then the
    // slips, the record and the best times, which may open dialogs.
    m_game->events().subscribe(board);
    m_tally = std::make_unique<MemoryTally>(*m_game);
    m_game->events().subscribe(*m_tally);
    m_game->events().subscribe(m_recordKeeping);
    m_day = std::make_unique<DayDealMode>(*m_game, m_random);
    m_players = std::make_unique<PlayersKeeper>(
        *m_game, [this](const std::function<void()> &handler) { run(handler); }, this);
    run([this] { m_game->windowCreated(); });
}

void GameSession::setWindow(QWidget *window)
{
    m_window = window;
    m_dialogs.setParentWindow(window);
}

GameSession::~GameSession()
{
    // A picture decoded from now on is of no concern.
    m_pictures->setDecodedHandler(nullptr);
    // The game may tell its listeners nothing more.
    if (m_game) {
        m_game->events().leave(*m_board);
        m_game->events().leave(*m_tally);
        m_game->events().leave(m_recordKeeping);
        if (m_bestTimes)
            m_game->events().leave(*m_bestTimes);
    }
    // A close whose save failed gets a second try. The player has been told
    // of the failure while the window was there: a second box, after the
    // window has gone, would say nothing new.
    if (m_settings && m_settings->loaded() && !m_settings->saved()) {
        if (m_closeSaveFailed) {
            try {
                saveSettings(true);
            } catch (...) {
                // Nothing may leave a destructor; the failure was reported.
            }
        } else {
            dispatch(m_dialogs, [this] { saveSettings(true); });
        }
    }
}

void GameSession::setSettings(std::unique_ptr<Settings> settings)
{
    m_settings = std::move(settings);
    m_recordKeeping.setSettings(m_settings.get());
}

void GameSession::setBestTimesFile(const std::filesystem::path &file)
{
    if (m_bestTimes)
        m_game->events().leave(*m_bestTimes);
    m_bestTimes = std::make_unique<BestTimesKeeper>(file);
    m_bestTimes->setDialogs(m_dialogs);
    m_bestTimes->setTables(m_dialogs);
    m_bestTimes->setTally(m_tally.get());
    m_bestTimes->setBoard(m_game->size());
    if (const auto entry = m_catalog.find(m_pictureSetKey))
        m_bestTimes->setPictures(namedForFiles(*entry));
    m_game->events().subscribe(*m_bestTimes);
    m_players->keepBesideBestTimes(*m_bestTimes, file);
    Q_EMIT bestTimesKept();
}

void GameSession::setPlayerRoots(const QStringList &roots)
{
    const QStringList added = m_catalog.addedFolders();
    m_catalog = PictureCatalog(m_catalog.ownFolder(), m_catalog.shippedRoot(), roots);
    m_catalog.setAddedFolders(added);
    Q_EMIT playerRootsChanged();
}

void GameSession::run(const std::function<void()> &handler)
{
    dispatch(m_dialogs, handler);
    Q_EMIT changed();
    requestPictures();
}

void GameSession::tileClicked(int tile)
{
    run([this, tile] { m_game->tileClicked(tile); });
}

void GameSession::newGame()
{
    leaveDay();
    run([this] { m_game->newGameChosen(); });
}

std::optional<DayCode> GameSession::day() const
{
    return m_day ? m_day->day() : std::nullopt;
}

void GameSession::playDay(const DayCode &code)
{
    // A remembered set counted meanwhile must not take the day's place.
    m_setChosen = true;
    run([this, code] {
        // The game's own set, as every machine has it, on the code's board.
        const PictureCatalog::Entry photos = m_catalog.shippedEntries().front();
        if (m_pictureSetKey != photos.key)
            usePictureSet(photos);
        applyBoardSize(code.board);
        m_day->start(code);
        if (m_bestTimes)
            m_bestTimes->setDayTable(DayDealMode::tableKey(code));
    });
    Q_EMIT dayChanged();
}

void GameSession::leaveDay()
{
    if (!m_day || !m_day->day())
        return;
    m_day->leave();
    if (m_bestTimes)
        m_bestTimes->setDayTable(std::nullopt);
    Q_EMIT dayChanged();
}

void GameSession::showTopRecord()
{
    run([this] { m_game->showTopRecord(); });
}

void GameSession::resume()
{
    run([this] { m_game->resume(); });
}

void GameSession::togglePause()
{
    run([this] {
        if (m_game->paused())
            m_game->resume();
        else
            m_game->pause();
    });
}

void GameSession::showBestTimes()
{
    run([this] {
        if (m_bestTimes)
            m_bestTimes->showDialog();
    });
}

bool GameSession::entersBestTimes(const GameResult &result)
{
    return m_bestTimes && m_bestTimes->entersTable(result);
}

void GameSession::chooseSwitch(Switch which, bool on)
{
    if (m_settings && m_settings->loaded() && on != m_settings->isOn(which))
        m_settings->choose(which, on);
}

void GameSession::setAway(bool away)
{
    if (m_game && away != m_game->away())
        run([this, away] { m_game->setAway(away); });
}

void GameSession::applyBoardSize(BoardSize size)
{
    if (size == m_game->size())
        return;
    m_game->setBoardSize(size);
    // The board view and the window's layout follow.
    Q_EMIT boardSizeChanged(size);
    if (m_bestTimes)
        m_bestTimes->setBoard(size);
}

void GameSession::chooseBoard(BoardSize size)
{
    leaveDay();
    run([this, size] {
        const bool changed = size != m_game->size();
        applyBoardSize(size);
        // Another board is a fresh start, whose clock waits for its first
        // click; the same board again is a "New game".
        if (changed)
            m_game->startAfresh();
        else
            m_game->newGameChosen();
        if (m_settings)
            m_settings->chooseBoardSize(boardKey(size));
    });
}

bool GameSession::fitsScreen(BoardSize size) const
{
    return !m_roomCheck || m_roomCheck(size);
}

BoardSize GameSession::largestFitting(BoardSize wanted, PictureSource pictures) const
{
    BoardSize size = kClassicBoard;
    for (const OfferedBoard &offered : kOfferedBoards)
        if (offered.size.tiles() <= wanted.tiles() && Game::fits(offered.size, pictures) &&
            fitsScreen(offered.size))
            size = offered.size;
    return size;
}

void GameSession::restoreBoardSize()
{
    const QString key = m_settings->boardSize();
    const auto offered =
        std::find_if(std::begin(kOfferedBoards), std::end(kOfferedBoards),
                     [&](const OfferedBoard &b) { return boardKey(b.size) == key; });
    if (offered == std::end(kOfferedBoards) || offered->size == m_game->size())
        return;
    // A board the pictures in play cannot fill, or the screen cannot hold,
    // gives way to the largest that can.
    applyBoardSize(largestFitting(offered->size, m_game->usablePictures()));
}

PictureSize GameSession::pictureSize() const
{
    return m_board ? m_board->pictureSize() : PictureSize(Density::Standard);
}

void GameSession::watchDecodes(PictureSet &set)
{
    // A player's photographs may be large or damaged: they are decoded on
    // other threads as the deals draw them, and the session hears of each.
    // Any set's pictures are decoded there again for tiles of a new size.
    set.setDecodedHandler([this, serial = set.serial()](int index, PictureSize, bool readable) {
        QMetaObject::invokeMethod(
            this, [this, serial, index, readable] { onPictureDecoded(serial, index, readable); },
            Qt::QueuedConnection);
    });
}

void GameSession::usePictureSet(const PictureCatalog::Entry &entry)
{
    // Opened first: a set that cannot be read leaves the one in play.
    PictureSet set = m_catalog.open(entry);
    const PictureSource source{set.count(), entry.kind == PictureCatalog::Kind::Own
                                                ? DrawRule::OwnSet
                                                : DrawRule::EveryPicture};
    // A board the new set cannot fill gives way to the largest it can.
    if (!Game::fits(m_game->size(), source))
        applyBoardSize(largestFitting(m_game->size(), source));
    m_game->setPictures(source);
    // A shuffle over a player's pictures draws its backs among those decoded.
    if (set.decodesInBackground())
        m_game->setReadyPictures(
            [this](int picture) { return m_pictures->isDecoded(picture, pictureSize()); });
    else
        m_game->setReadyPictures(nullptr);
    if (m_bestTimes)
        m_bestTimes->setPictures(namedForFiles(entry));
    watchDecodes(set);
    // The set in play before stops decoding once the board lets it go too.
    m_pictures->setDecodedHandler(nullptr);
    m_pictures = std::make_shared<PictureSet>(std::move(set));
    m_board->setPictures(m_pictures);
    m_pictureSetName = entry.name;
    m_pictureSetKey = entry.key;
    m_requested.clear();
    Q_EMIT pictureSetChanged(entry.key);
}

void GameSession::requestPictures()
{
    if (!m_board)
        return;
    // What the player waits for first, then the back every face-down tile
    // shows, then the faces; of the game's own sets, only what tiles of a new
    // size wait for.
    std::vector<int> wanted = m_board->awaitedPictures();
    const PictureSize size = pictureSize();
    if (m_pictures->decodesInBackground() && m_game->dealt()) {
        std::vector<int> drawn{m_game->back()};
        for (int pair = 1; pair <= m_game->size().pairs(); ++pair)
            drawn.push_back(m_game->face(pair));
        for (const int picture : drawn)
            if (std::find(wanted.begin(), wanted.end(), picture) == wanted.end())
                wanted.push_back(picture);
    }
    if (wanted == m_requested && size == m_requestedSize)
        return;
    m_requested = wanted;
    m_requestedSize = size;
    m_pictures->request(wanted, size);
}

void GameSession::onPictureDecoded(quint64 set, int index, bool readable)
{
    // A picture of a set no longer in play is of no concern.
    if (set != m_pictures->serial())
        return;
    run([this, index, readable] {
        if (readable)
            m_board->pictureDecoded(index);
        else if (m_pictures->decodesInBackground())
            dropPicture(index);
        // A tile of the game's own sets keeps what it shows; showing the
        // picture anew decodes it again, and fails as damage does.
    });
}

void GameSession::dropPicture(int index)
{
    // Another picture takes its place wherever the deal uses it.
    if (m_game->dropPicture(index))
        return;
    // Too few are left for this board: the game's own set takes over, which
    // the player is told once.
    const QString failed = m_pictureSetName;
    usePictureSet(m_catalog.shippedEntries().front());
    m_game->startAfresh();
    // Wrapped to the window's width, where half the screen may be far wider.
    showInformation(
        QCoreApplication::translate("velturine::MainWindow",
                                    "Too few of the pictures in \"%1\" can be read for this board. "
                                    "The game goes on with Photos.")
            .arg(failed),
        m_window ? m_window->width() : 0);
}

void GameSession::restorePictureChoice()
{
    const QString key = m_settings ? m_settings->pictureSet() : QString();
    if (key.isEmpty() || key == m_pictureSetKey)
        return;
    // A player's folder is counted in the background, so that however large
    // it is the first frame does not wait; the game's own set is dealt
    // meanwhile and the folder's pictures take over when it is counted.
    if (QDir::isAbsolutePath(key) && !key.startsWith(QLatin1Char(':'))) {
        countInBackground(key);
        return;
    }
    // A set that has gone, shrunk below eight pictures or no longer reads
    // leaves the game's own set in play, without a word: the player sees it
    // and can choose again.
    const std::optional<PictureCatalog::Entry> entry = m_catalog.find(key);
    if (!entry || !entry->usable())
        return;
    try {
        usePictureSet(*entry);
    } catch (const Error &) {
    }
}

void GameSession::countInBackground(const QString &folder)
{
    m_count.start(
        m_catalog,
        [this](const std::vector<PictureCatalog::Entry> &sets, bool done) {
            if (!done || sets.empty())
                return;
            QMetaObject::invokeMethod(
                this, [this, entry = sets.front()] { onRememberedSetCounted(entry); },
                Qt::QueuedConnection);
        },
        folder);
}

void GameSession::onRememberedSetCounted(const PictureCatalog::Entry &entry)
{
    // Too late once the player has chosen a set or begun to play: the
    // remembered choice then waits for the next start.
    if (!entry.usable() || m_setChosen || m_game->inProgress() || m_game->paused())
        return;
    run([this, entry] {
        try {
            usePictureSet(entry);
        } catch (const Error &) {
            return;
        }
        // A shuffle still running deals the new pictures; after it, a new one does.
        if (!m_shuffleTimer.enabled())
            m_game->startAfresh();
    });
}

void GameSession::choosePictureSet(const PictureCatalog::Entry &entry)
{
    leaveDay();
    m_setChosen = true;
    run([this, entry] {
        usePictureSet(entry);
        // A fresh start with the new pictures from the first deal on, whose
        // clock waits for its first click.
        m_game->startAfresh();
        if (m_settings)
            m_settings->choosePictureSet(entry.key);
    });
}

void GameSession::addFolder(const QString &folder)
{
    run([this, folder] {
        // Listed among the player's sets; the game in progress goes on.
        QStringList added = m_catalog.addedFolders();
        if (folder.isEmpty() || added.contains(folder) || m_catalog.offersAnyway(folder) ||
            added.size() >= PictureCatalog::kMaxAddedFolders)
            return;
        added << folder;
        m_catalog.setAddedFolders(added);
        Q_EMIT catalogueChanged();
        if (m_settings)
            m_settings->chooseAddedFolders(m_catalog.addedFolders());
    });
}

void GameSession::removeFolderInPlay()
{
    m_setChosen = true;
    run([this] {
        QStringList added = m_catalog.addedFolders();
        if (added.removeAll(m_pictureSetKey) > 0) {
            m_catalog.setAddedFolders(added);
            Q_EMIT catalogueChanged();
        }
        if (m_settings)
            m_settings->chooseAddedFolders(m_catalog.addedFolders());
        // It is offered only while it is in play: Photos takes over, from a fresh start.
        usePictureSet(m_catalog.shippedEntries().front());
        m_game->startAfresh();
        if (m_settings)
            m_settings->choosePictureSet(m_pictureSetKey);
    });
}

void GameSession::loadSettings()
{
    m_settings->load();
}

void GameSession::restoreChoices()
{
    if (!m_settings->addedFolders().isEmpty()) {
        m_catalog.setAddedFolders(m_settings->addedFolders());
        Q_EMIT catalogueChanged();
    }
    // Who plays first: a scoreboard takes its room before the board is sized.
    m_players->restore(*m_settings);
    // The first shuffle deals from the set the player chose last time, on the
    // board chosen last time.
    restorePictureChoice();
    restoreBoardSize();
}

void GameSession::restoreRecord()
{
    m_game->setRecord(m_settings->record);
    if (m_bestTimes) {
        if (m_settings->recordFound())
            m_bestTimes->setEarlierRecord(m_settings->record);
        m_bestTimes->nameGiven(m_settings->record.holder);
    }
}

void GameSession::windowShown()
{
    run([this] { m_game->windowShown(); });
}

void GameSession::saveSettings(bool destroying)
{
    if (!m_settings || !m_settings->loaded())
        return;
    m_settings->save(m_placement ? m_placement() : WindowPlacement{}, destroying);
}

void GameSession::windowClosing()
{
    // A turn still waiting for its judge is judged first, so that what it
    // wins is saved with the rest.
    run([this] { m_game->judgeWaitingTurn(); });
    // Nothing refuses a close: the settings are written, then the clock stops.
    dispatch(m_dialogs, [this] { saveSettings(false); });
    m_closeSaveFailed = m_settings && m_settings->loaded() && !m_settings->saved();
    run([this] { m_game->windowClosing(); });
    // Times that cannot be kept are told as a failed record file is.
    if (m_bestTimes)
        dispatch(m_dialogs, [this] { m_bestTimes->saveBeforeClose(); });
    dispatch(m_dialogs, [this] { m_players->saveBeforeClose(); });
}

} // namespace velturine
