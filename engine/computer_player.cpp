// SPDX-License-Identifier: GPL-3.0-or-later
#include "computer_player.h"

#include "game.h"
#include "turn_order.h"

namespace velturine
{

ComputerPlayer::ComputerPlayer(Game &game, TurnOrder &turns, Timer &pace)
    : m_game(game), m_turns(turns), m_pace(pace)
{
    m_game.events().subscribe(*this);
}

ComputerPlayer::~ComputerPlayer()
{
    m_game.events().leave(*this);
}

bool ComputerPlayer::inGame() const
{
    return m_turns.playing() && m_turns.choice().computer.has_value();
}

bool ComputerPlayer::myTurn() const
{
    return inGame() && m_turns.isComputer(m_turns.current());
}

void ComputerPlayer::beginTurn()
{
    if (m_game.won())
        return;
    m_step = Step::First;
    m_first.reset();
    m_game.setClicksTaken(false);
    m_pace.setEnabled(true);
    if (m_game.paused())
        m_pace.pause();
}

void ComputerPlayer::stop()
{
    m_step = Step::Idle;
    m_first.reset();
    // Also a timer held by a pause, which would otherwise go on after it.
    m_pace.setEnabled(false);
    m_game.setClicksTaken(true);
}

void ComputerPlayer::paceTick()
{
    // While a dialog is open the player is away: the computer waits too.
    if (!myTurn() || m_step == Step::Idle || m_game.paused()) {
        if (!myTurn())
            stop();
        return;
    }
    if (m_game.away())
        return;
    if (m_step == Step::First) {
        const int tile = m_memory.chooseFirst(m_game.random());
        m_step = Step::Second;
        m_first = tile;
        m_game.computerTurns(tile);
        return;
    }
    const int tile = m_memory.chooseSecond(m_game.random(), m_first.value_or(0));
    m_step = Step::Idle;
    m_pace.setEnabled(false);
    m_game.computerTurns(tile);
}

void ComputerPlayer::shuffleStarted()
{
    stop();
}

void ComputerPlayer::boardDealt()
{
    // Heard before or after the turn order's, which may begin its turn: the
    // memory is new either way before its first tick.
    const std::optional<OpponentLevel> level = m_turns.choice().computer;
    m_memory =
        OpponentMemory(level ? Recall::of(*level) : Recall::perfect(), m_game.size().tiles());
}

void ComputerPlayer::tileTurned(int tile, bool faceUp)
{
    // What is face up is in sight: all it ever learns of the board.
    if (faceUp && inGame())
        m_memory.seen(tile, m_game.tile(tile).pair);
}

void ComputerPlayer::turnJudged(int first, int second, bool pair)
{
    if (!inGame())
        return;
    if (pair) {
        m_memory.matched(first);
        m_memory.matched(second);
    }
    m_memory.turnEnded();
    // A pair of its own: it plays again.
    if (pair && myTurn())
        beginTurn();
}

void ComputerPlayer::gameWon(const GameResult &)
{
    stop();
}

void ComputerPlayer::gameGivenUp(int)
{
    stop();
}

void ComputerPlayer::windowClosing()
{
    stop();
}

void ComputerPlayer::pauseChanged(bool paused)
{
    // A timer that does not run stays as it is either way.
    if (paused)
        m_pace.pause();
    else
        m_pace.resume();
}

void ComputerPlayer::turnChanged(int)
{
    if (myTurn())
        beginTurn();
    else
        stop();
}

} // namespace velturine
