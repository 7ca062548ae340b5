// SPDX-License-Identifier: GPL-3.0-or-later
#include "game.h"

#include "common/errors.h"
#include "common/texts.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <string>
#include <utility>

namespace velturine
{

namespace
{

constexpr int kDealsPerShuffle = 10;
constexpr int kPairBlinks = 4;
constexpr int kWinBlinks = 10;
// Pictures of the game's own set that belong to it but are never dealt.
constexpr int kUndealtPictures[] = {0, 10};

} // namespace

Game::Game(Board &board, Timers timers, Dialogs &dialogs, Random &random, BoardSize size)
    : m_board(board), m_timers(timers), m_dialogs(dialogs), m_random(&random), m_size(size)
{
    if (!m_size.valid())
        throw Error("A board of " + std::to_string(size.columns) + " by " +
                    std::to_string(size.rows) + " tiles cannot be played");
    m_tiles.resize(static_cast<std::size_t>(m_size.tiles()));
    m_order.resize(static_cast<std::size_t>(m_size.tiles()));
    // One picture per pair and the back. Before the first deal every position
    // holds 0, which the first deal's repeat rule compares against.
    m_drawn.resize(static_cast<std::size_t>(m_size.pairs() + 1));
}

int Game::smallestSet(BoardSize size, DrawRule rule)
{
    // A deal draws pairs + 1 distinct pictures, and the last of them must also
    // differ from what that position showed in the previous deal: one more
    // picture than it draws must be there to choose from. The own set also
    // loses its last picture and pictures 0 and 10.
    const int draws = size.pairs() + 1;
    return rule == DrawRule::OwnSet ? draws + 4 : draws + 1;
}

const Tile &Game::tile(int tile) const
{
    if (tile < 1 || tile > m_size.tiles())
        throw Error("Tile " + std::to_string(tile) + " does not exist");
    return m_tiles[static_cast<std::size_t>(tile - 1)];
}

Tile &Game::tileAt(int tile)
{
    return const_cast<Tile &>(std::as_const(*this).tile(tile));
}

int Game::back() const
{
    return m_drawn[static_cast<std::size_t>(m_size.pairs() - 1)];
}

int Game::face(int pair) const
{
    // Pair 1 shows the last picture drawn; pair p from 2 on the (p - 1)th, so
    // the back sits between them.
    if (pair == 1)
        return m_drawn.back();
    return m_drawn[static_cast<std::size_t>(pair - 2)];
}

bool Game::fits(BoardSize size, PictureSource pictures)
{
    return pictures.count >= smallestSet(size, pictures.rule);
}

void Game::setPictures(PictureSource pictures)
{
    if (!fits(m_size, pictures))
        throw Error("A picture set of " + std::to_string(pictures.count) +
                    " pictures is too small for this board");
    m_pictures = pictures;
    m_dropped.clear();
}

PictureSource Game::usablePictures() const
{
    return {m_pictures.count - static_cast<int>(m_dropped.size()), m_pictures.rule};
}

bool Game::dropPicture(int picture)
{
    if (picture < 0 || picture >= m_pictures.count ||
        std::ranges::find(m_dropped, picture) != m_dropped.end())
        return fits(m_size, usablePictures());
    if (!fits(m_size, {usablePictures().count - 1, m_pictures.rule}))
        return false;
    m_dropped.push_back(picture);
    const auto position = std::ranges::find(m_drawn, picture);
    if (!m_dealt || position == m_drawn.end())
        return true;
    // Any picture a deal may draw that is neither dropped nor in this deal; the
    // set holds one, as fits() says.
    const bool ownSet = m_pictures.rule == DrawRule::OwnSet;
    for (;;) {
        const int c = m_random->random(ownSet ? m_pictures.count - 1 : m_pictures.count);
        if ((!ownSet || std::ranges::find(kUndealtPictures, c) == std::end(kUndealtPictures)) &&
            std::ranges::find(m_dropped, c) == m_dropped.end() &&
            std::ranges::find(m_drawn, c) == m_drawn.end()) {
            *position = c;
            break;
        }
    }
    for (int t = 1; t <= m_size.tiles(); ++t) {
        const Tile &shown = tile(t);
        if (shown.state == TileState::FaceDown) {
            if (back() == *position)
                m_board.showBack(t, back());
        } else if (face(shown.pair) == *position) {
            m_board.showFace(t, *position);
        }
    }
    return true;
}

void Game::setBoardSize(BoardSize size)
{
    if (!size.valid())
        throw Error("A board of " + std::to_string(size.columns) + " by " +
                    std::to_string(size.rows) + " tiles cannot be played");
    if (!fits(size, usablePictures()))
        throw Error("A picture set of " + std::to_string(usablePictures().count) +
                    " pictures is too small for this board");
    resume();
    giveUp();
    m_size = size;
    m_tiles.assign(static_cast<std::size_t>(size.tiles()), Tile{});
    m_order.assign(static_cast<std::size_t>(size.tiles()), 0);
    m_drawn.assign(static_cast<std::size_t>(size.pairs() + 1), 0);
    m_dealt = false;
    m_firstPick.reset();
    m_secondPick.reset();
    m_matched = 0;
}

void Game::setRecord(TopRecord record)
{
    m_record = std::move(record);
}

void Game::reset()
{
    m_random->reseed();
    m_board.showTime(0, 0);
    m_matched = 0;
    m_moves = 0;
    m_minutes = 0;
    m_seconds = 0;
    m_secondsPlayed = 0;
}

void Game::deal()
{
    for (Tile &t : m_tiles)
        t.state = TileState::FaceDown;

    // In the game's own set the last picture is never drawn, nor 0 and 10; any
    // other set deals every picture. From the second position on, a position
    // never gets the picture it had in the previous deal: the range checked
    // includes the position itself, still holding it. The loop always ends,
    // since setPictures() keeps one picture more than a position may refuse.
    const int count = m_pictures.count;
    const bool ownSet = m_pictures.rule == DrawRule::OwnSet;
    for (auto position = m_drawn.begin(); position != m_drawn.end(); ++position) {
        if (drawReadyBack(position))
            continue;
        for (;;) {
            const int c = m_random->random(ownSet ? count - 1 : count);
            if (ownSet && std::ranges::find(kUndealtPictures, c) != std::end(kUndealtPictures))
                continue;
            if (!m_dropped.empty() && std::ranges::find(m_dropped, c) != m_dropped.end())
                continue;
            if (position != m_drawn.begin() &&
                std::find(m_drawn.begin(), position + 1, c) != position + 1)
                continue;
            *position = c;
            break;
        }
    }

    // A random order of the places in the table of pair values 1, 1, 2, 2, ...
    const int tiles = m_size.tiles();
    for (auto place = m_order.begin(); place != m_order.end(); ++place) {
        for (;;) {
            int c = 0;
            while (c == 0)
                c = m_random->random(tiles + 1);
            if (std::find(m_order.begin(), place, c) != place)
                continue;
            *place = c;
            break;
        }
    }
    m_dealt = true;

    for (int t = 1; t <= tiles; ++t) {
        tileAt(t).pair = (m_order[static_cast<std::size_t>(t - 1)] + 1) / 2;
        m_board.clearTile(t);
        m_board.showBack(t, back());
    }

    m_matched = 0;
    for (int t = 1; t <= tiles; ++t) {
        tileAt(t).state = TileState::FaceDown;
        m_board.setInPlay(t, true);
    }
    m_firstPick.reset();
    m_secondPick.reset();
}

void Game::startShuffle()
{
    m_dealsLeft = kDealsPerShuffle;
    m_timers.shuffle.setEnabled(true);
    m_events.shuffleStarted();
}

void Game::showTopRecord()
{
    //: The File menu's "Top record": the record holder's name (%1) and time in
    //: seconds (%2). The line break stays where it is.
    m_dialogs.inform(
        fillIn(translate("Game", "Velturine 1.0 top record is for \n%1 with %2 seconds."),
               {m_record.holder, m_record.seconds}));
}

void Game::windowCreated()
{
    reset();
}

void Game::windowShown()
{
    // A record of 0 seconds could never be beaten: it counts as none.
    if (m_record.seconds == "0") {
        m_record.seconds = "59";
        m_events.recordChanged(m_record);
    }
    startShuffle();
}

void Game::windowClosing()
{
    // A last pair turned just before the end counts as found.
    judgeWaitingTurn();
    giveUp();
    endPauseWithGame();
    if (m_timers.clock.enabled())
        m_timers.clock.setEnabled(false);
    m_events.windowClosing();
}

void Game::newGameChosen()
{
    resume();
    giveUp();
    m_progress = Progress::NotStarted;
    // The clock is not stopped: a running one counts on from 0.
    reset();
    startShuffle();
}

void Game::setRandom(Random &random)
{
    m_random = &random;
}

void Game::startAfreshFromNoDeal()
{
    // Every position holds 0 again, as before a board's first deal.
    std::ranges::fill(m_drawn, 0);
    startAfresh();
}

void Game::judgeWaitingTurn()
{
    if (m_timers.judge.enabled())
        judgeTick();
}

void Game::startAfresh()
{
    resume();
    giveUp();
    m_progress = Progress::NotStarted;
    if (m_timers.clock.enabled())
        m_timers.clock.setEnabled(false);
    reset();
    startShuffle();
}

bool Game::canPause() const
{
    return !m_paused && m_timers.clock.enabled();
}

void Game::pause()
{
    if (!canPause())
        return;
    m_timers.clock.pause();
    m_paused = true;
    // A turn of two tiles is judged at its time, in sight; the judge covers
    // the board after it.
    if (m_timers.judge.enabled())
        m_coverPending = true;
    else
        m_board.setPaused(true);
    m_events.pauseChanged(true);
}

void Game::resume()
{
    m_pausedForAway = false;
    if (!m_paused)
        return;
    m_paused = false;
    if (m_coverPending)
        m_coverPending = false;
    else
        m_board.setPaused(false);
    m_timers.clock.resume();
    m_events.pauseChanged(false);
}

void Game::endPauseWithGame()
{
    const bool wasPaused = m_paused;
    m_paused = false;
    m_coverPending = false;
    m_pausedForAway = false;
    if (wasPaused)
        m_events.pauseChanged(false);
}

void Game::setAway(bool away)
{
    if (away == m_away)
        return;
    m_away = away;
    if (m_size == kClassicBoard)
        return;
    if (away && canPause()) {
        pause();
        m_pausedForAway = true;
    } else if (!away && m_pausedForAway) {
        resume();
    }
}

int Game::faceUpCount() const
{
    return static_cast<int>(std::ranges::count(m_tiles, TileState::FaceUp, &Tile::state));
}

void Game::tileClicked(int t)
{
    // While the computer plays, a click only ends a pause.
    if (m_clicksTaken || m_paused)
        turnTile(t);
}

void Game::computerTurns(int t)
{
    turnTile(t);
}

void Game::turnTile(int t)
{
    if (m_paused) {
        resume();
        return;
    }
    // A matched tile is out of play: it takes no click at all.
    if (tile(t).state == TileState::Matched)
        return;

    // The first click of a game starts it, also one made during the shuffle.
    if (m_progress == Progress::NotStarted) {
        m_progress = Progress::Playing;
        m_events.gameStarted();
    }

    // The first click of a game starts the clock, also one that turns nothing.
    if (!m_timers.clock.enabled())
        m_timers.clock.setEnabled(true);

    // Two tiles are up: the turn waits for its judge, which must not be lost.
    if (faceUpCount() >= 2) {
        m_timers.judge.setEnabled(true);
        return;
    }
    if (m_timers.judge.enabled())
        return;
    // Before the first deal the tiles hide no pairs yet.
    if (!m_dealt)
        return;

    Tile &clicked = tileAt(t);
    if (clicked.state == TileState::FaceDown) {
        m_board.showFace(t, face(clicked.pair));
        clicked.state = TileState::FaceUp;
        if (!m_firstPick)
            m_firstPick = t;
        else
            m_secondPick = t;
        m_events.tileTurned(t, true);
    } else {
        m_board.showBack(t, back());
        clicked.state = TileState::FaceDown;
        // A tile turned back down is no longer a pick, so that the judge
        // judges exactly the two tiles that are face up.
        if (m_firstPick == t)
            m_firstPick.reset();
        if (m_secondPick == t)
            m_secondPick.reset();
        m_events.tileTurned(t, false);
    }

    if (faceUpCount() >= 2 && !m_timers.judge.enabled())
        m_timers.judge.setEnabled(true);
}

bool Game::drawReadyBack(std::vector<int>::iterator position)
{
    const auto backAt = m_drawn.begin() + (m_size.pairs() - 1);
    if (!m_shuffling || !m_ready || position != backAt)
        return false;
    // As any deal draws, but among the pictures ready.
    const int count = m_pictures.count;
    const bool ownSet = m_pictures.rule == DrawRule::OwnSet;
    std::vector<int> ready;
    for (int c = 0; c < (ownSet ? count - 1 : count); ++c)
        if (!(ownSet && std::ranges::find(kUndealtPictures, c) != std::end(kUndealtPictures)) &&
            std::ranges::find(m_dropped, c) == m_dropped.end() &&
            (position == m_drawn.begin() ||
             std::find(m_drawn.begin(), position + 1, c) == position + 1) &&
            m_ready(c))
            ready.push_back(c);
    if (ready.empty())
        return false;
    *position = ready[static_cast<std::size_t>(m_random->random(static_cast<int>(ready.size())))];
    return true;
}

void Game::shuffleTick()
{
    // Only the last deal of a shuffle is the one played.
    const bool last = m_dealsLeft <= 1;
    m_board.setDealShown(last);
    m_shuffling = true;
    try {
        deal();
    } catch (...) {
        m_shuffling = false;
        throw;
    }
    m_shuffling = false;
    if (!last)
        m_board.setDealShown(true);
    --m_dealsLeft;
    if (m_dealsLeft == 0) {
        m_timers.shuffle.setEnabled(false);
        m_dealsLeft = kDealsPerShuffle;
        m_events.boardDealt();
    }
}

void Game::judgeTick()
{
    if (faceUpCount() >= 2 && m_firstPick && m_secondPick) {
        const int first = *m_firstPick;
        const int second = *m_secondPick;
        ++m_moves;
        if (tile(first).pair == tile(second).pair) {
            for (const int t : {first, second}) {
                tileAt(t).state = TileState::Matched;
                m_board.setInPlay(t, false);
            }
            // Told before the blink, which is for this pair.
            m_events.turnJudged(first, second, true);
            startBlink(kPairBlinks);
            m_matched += 2;
            if (won()) {
                m_finishTime = m_minutes * 60 + m_seconds;
                m_timers.clock.setEnabled(false);
                // A pause asked for during this turn has nothing left to pause.
                endPauseWithGame();
                // Ended before any dialog opens: the window closing behind one
                // must not count the game as given up.
                const bool counted = m_progress == Progress::Playing;
                m_progress = Progress::Ended;
                // The record dialogs are modal: this handler runs again inside
                // them, so nothing here may be held across the call.
                const bool record = m_recordKept && m_size == kClassicBoard &&
                                    strToInt(m_record.seconds) > m_finishTime;
                if (record)
                    newRecord();
                // Told after the record's dialogs, so the name given there is
                // known; with the time really played, past the clock's hour.
                m_events.gameWon({m_size, m_finishTime, m_secondsPlayed, m_moves, record, counted});
                startBlink(kWinBlinks);
            }
            m_timers.judge.setEnabled(false);
        } else {
            for (const int t : {first, second}) {
                tileAt(t).state = TileState::FaceDown;
                m_board.clearTile(t);
                m_board.showBack(t, back());
            }
            m_events.turnJudged(first, second, false);
        }
    }

    if (m_secondPick) {
        m_firstPick.reset();
        m_secondPick.reset();
    }
    m_timers.judge.setEnabled(false);
    // A pause asked for while the turn waited covers the board now.
    if (m_coverPending) {
        m_coverPending = false;
        if (m_paused)
            m_board.setPaused(true);
    }
}

void Game::clockTick()
{
    if (!m_away && m_secondsPlayed < std::numeric_limits<int>::max())
        ++m_secondsPlayed;
    ++m_seconds;
    if (m_seconds > 59) {
        ++m_minutes;
        m_seconds = 0;
    }
    if (m_minutes > 59) {
        m_minutes = 0;
        m_seconds = 0;
        // The clock ticks on behind the message, and the game goes on.
        //: Shown when the clock passes an hour and starts again from zero.
        m_dialogs.tell(translate("Game", "Try it again !"));
    }
    m_board.showTime(m_minutes, m_seconds);
}

void Game::setFlash(bool on)
{
    if (m_flash == on)
        return;
    m_flash = on;
    m_board.setFlash(on);
}

void Game::startBlink(int steps)
{
    // The first step comes at once; a blink already running keeps its rhythm.
    m_blinks = steps;
    blinkTick();
    m_timers.blink.setEnabled(true);
}

void Game::blinkTick()
{
    setFlash(!m_flash);
    --m_blinks;
    if (m_blinks <= 0) {
        setFlash(false);
        m_timers.blink.setEnabled(false);
    }
}

void Game::giveUp()
{
    if (m_progress != Progress::Playing)
        return;
    m_progress = Progress::NotStarted;
    m_events.gameGivenUp(m_secondsPlayed);
}

void Game::newRecord()
{
    //: %1 is the new record time in seconds.
    m_dialogs.inform(
        fillIn(translate("Game", "New record %1 seconds."), {std::to_string(m_finishTime)}));
    //: The caption and the prompt of the name asked for a new top record.
    std::string holder =
        m_dialogs.askName(translate("Game", "Top score"), translate("Game", "Player name"));
    if (holder.empty())
        holder = kNoName;
    m_record.holder = std::move(holder);
    m_record.seconds = std::to_string(m_finishTime);
    m_events.recordChanged(m_record);
}

} // namespace velturine
