// SPDX-License-Identifier: GPL-3.0-or-later
#include "game.h"

#include "common/errors.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace velturine
{

namespace
{

constexpr int kDealsPerShuffle = 10;
constexpr int kDrawnPictures = 7;
constexpr int kPairBlinks = 4;
constexpr int kWinBlinks = 10;
// Pictures of the game's own set that belong to it but are never dealt.
constexpr int kUndealtPictures[] = {0, 10};

std::string twoDigits(int value)
{
    // Built by appending: GCC 12 gives a false -Wrestrict for "0" + std::string.
    std::string text(value < 10 ? "0" : "");
    text += std::to_string(value);
    return text;
}

bool isTileNumber(int t)
{
    return t >= 1 && t <= kTileCount;
}

} // namespace

Game::Game(Board &board, Timers timers, Dialogs &dialogs, Random &random)
    : m_board(board), m_timers(timers), m_dialogs(dialogs), m_random(random)
{
}

void Game::resetgame()
{
    m_random.reseed();
    for (int i = 1; i <= kTileCount; ++i)
        m_state.pairvalues[i] = (i + 1) / 2;
    m_board.setCaption(Label::tiempo, "00 seconds");
    m_state.matched = 0;
    m_state.minutes = 0;
    m_state.seconds = 0;
}

void Game::newgame()
{
    m_state.tilestate.fill(TileState::FaceDown);

    // In the game's own set the last picture is never drawn, nor 0 and 10; any
    // other set deals every picture. From the second position on, a position
    // never gets the picture it had in the previous deal: the range checked
    // includes m_state.images[i] itself, still holding it.
    //
    // The loop always ends. Position i refuses only images[1..i], at most
    // seven pictures; the own set keeps 57 acceptable, and any other set of
    // N >= 8 (the fewest a set may have) keeps at least one, which each try
    // draws with a chance of at least 1/N.
    const int pictures = m_board.pictureCount();
    const bool ownSet = m_board.drawRule() == DrawRule::OwnSet;
    for (int i = 1; i <= kDrawnPictures; ++i) {
        for (;;) {
            const int c = m_random.random(ownSet ? pictures - 1 : pictures);
            if (ownSet && std::ranges::find(kUndealtPictures, c) != std::end(kUndealtPictures))
                continue;
            if (i >= 2 && std::find(m_state.images.begin() + 1, m_state.images.begin() + i + 1,
                                    c) != m_state.images.begin() + i + 1)
                continue;
            m_state.images[i] = c;
            break;
        }
    }

    for (int j = 1; j <= kTileCount; ++j) {
        for (;;) {
            int c = 0;
            while (c == 0)
                c = m_random.random(13);
            if (std::find(m_state.order.begin() + 1, m_state.order.begin() + j, c) !=
                m_state.order.begin() + j)
                continue;
            m_state.order[j] = c;
            break;
        }
    }

    for (int t = 1; t <= kTileCount; ++t) {
        TileControl &tile = m_board.tile(t);
        tile.setHint(std::to_string(m_state.pairvalues[m_state.order[t]]));
        tile.clearpicture();
        tile.showpicture(back());
    }

    m_state.matched = 0;
    m_state.tilestate.fill(TileState::FaceDown);
    for (int t = 1; t <= kTileCount; ++t)
        m_board.tile(t).setEnabled(true);
    m_state.pick1pair = 0;
    m_state.pick2pair = 0;
    m_state.pick1tile = 0;
    m_state.pick2tile = 0;
}

void Game::startShuffle()
{
    m_state.shuffles = kDealsPerShuffle;
    m_timers.newgametim.setEnabled(true);
}

void Game::FormCreate()
{
    resetgame();
}

void Game::FormShow()
{
    if (m_board.caption(Label::toprecord) == "0")
        m_board.setCaption(Label::toprecord, "59");
    startShuffle();
}

void Game::FormClose()
{
    if (m_timers.clocky.enabled())
        m_timers.clocky.setEnabled(false);
}

void Game::newGameCommand()
{
    resetgame();
    startShuffle();
}

int Game::faceUpCount() const
{
    return static_cast<int>(
        std::count(m_state.tilestate.begin() + 1, m_state.tilestate.end(), TileState::FaceUp));
}

void Game::bitbtn01Click(TileControl &sender)
{
    if (!m_timers.clocky.enabled())
        m_timers.clocky.setEnabled(true);

    if (faceUpCount() >= 2) {
        m_timers.Timer1.setEnabled(true);
        throw SilentAbort{};
    }
    if (m_timers.Timer1.enabled())
        throw SilentAbort{};

    // Before the first deal the tiles carry no pair value yet: such a click
    // only starts the clock.
    const std::string hint = sender.hint();
    if (hint.empty())
        throw SilentAbort{};
    const int p = strToInt(hint);
    const std::string name = sender.name();
    const int t = strToInt(name.size() >= 2 ? name.substr(name.size() - 2) : name);
    if (!isTileNumber(t) || p < 1 || p > kTileCount / 2)
        throw SilentAbort{};

    bool turnedUp = false;
    if (m_state.tilestate[t] == TileState::FaceDown) {
        sender.showpicture(face(p));
        m_state.tilestate[t] = TileState::FaceUp;
        turnedUp = true;
    } else if (m_state.tilestate[t] == TileState::FaceUp) {
        sender.showpicture(back());
        m_state.tilestate[t] = TileState::FaceDown;
        // A tile turned back down is no longer a pick, so that the next
        // evaluation judges exactly the two tiles that are face up.
        if (m_state.pick1tile == t) {
            m_state.pick1pair = 0;
            m_state.pick1tile = 0;
        }
        if (m_state.pick2tile == t) {
            m_state.pick2pair = 0;
            m_state.pick2tile = 0;
        }
    }

    sender.repaint();
    m_board.repaintWindow();

    if (turnedUp) {
        if (m_state.pick1pair == 0) {
            m_state.pick1pair = p;
            m_state.pick1tile = t;
        } else {
            m_state.pick2pair = p;
            m_state.pick2tile = t;
        }
    }

    if (faceUpCount() >= 2 && !m_timers.Timer1.enabled())
        m_timers.Timer1.setEnabled(true);
}

void Game::newgametimTimer()
{
    newgame();
    --m_state.shuffles;
    if (m_state.shuffles == 0) {
        m_timers.newgametim.setEnabled(false);
        m_state.shuffles = kDealsPerShuffle;
    }
}

void Game::Timer1Timer()
{
    int first = 0;
    int second = 0;
    for (int t = 1; t <= kTileCount && second == 0; ++t) {
        if (m_state.tilestate[t] == TileState::FaceUp) {
            if (first == 0)
                first = t;
            else
                second = t;
        }
    }

    if (second != 0 && isTileNumber(m_state.pick1tile) && isTileNumber(m_state.pick2tile)) {
        if (m_state.pick1pair == m_state.pick2pair) {
            m_state.blinks = kPairBlinks;
            wowTimer();
            m_timers.wow.setEnabled(true);
            m_state.tilestate[m_state.pick1tile] = TileState::Matched;
            m_state.tilestate[m_state.pick2tile] = TileState::Matched;
            m_board.tile(m_state.pick1tile).setEnabled(false);
            m_board.tile(m_state.pick2tile).setEnabled(false);
            m_state.matched += 2;
            if (m_state.matched >= kTileCount) {
                m_state.finaltime = m_state.minutes * 60 + m_state.seconds;
                m_timers.clocky.setEnabled(false);
                // The record dialogs are modal: this timer's handler runs again
                // inside them, so nothing here may be held across the call.
                if (strToInt(m_board.caption(Label::toprecord)) > m_state.finaltime)
                    newrecord();
                m_state.blinks = kWinBlinks;
                wowTimer();
                m_timers.wow.setEnabled(true);
            }
            m_timers.Timer1.setEnabled(false);
        } else {
            m_state.tilestate[m_state.pick1tile] = TileState::FaceDown;
            m_state.tilestate[m_state.pick2tile] = TileState::FaceDown;
            for (const int t : {m_state.pick1tile, m_state.pick2tile}) {
                TileControl &tile = m_board.tile(t);
                tile.clearpicture();
                tile.showpicture(back());
            }
        }
    }

    if (m_state.pick2pair != 0) {
        m_state.pick1pair = 0;
        m_state.pick1tile = 0;
        m_state.pick2pair = 0;
        m_state.pick2tile = 0;
    }
    m_timers.Timer1.setEnabled(false);
}

void Game::clockyTimer()
{
    ++m_state.seconds;
    if (m_state.seconds > 59) {
        ++m_state.minutes;
        m_state.seconds = 0;
    }
    if (m_state.minutes > 59) {
        m_state.minutes = 0;
        m_state.seconds = 0;
        m_dialogs.showplainmessage("Try it again !");
    }
    const std::string text = m_state.minutes > 0
                                 ? twoDigits(m_state.minutes) + ":" + twoDigits(m_state.seconds)
                                 : twoDigits(m_state.seconds) + " seconds";
    m_board.setCaption(Label::tiempo, text);
    m_board.repaintLabel(Label::tiempo);
}

void Game::wowTimer()
{
    m_board.setColor(m_board.color() == kBackgroundColor ? kFlashColor : kBackgroundColor);
    --m_state.blinks;
    if (m_state.blinks <= 0) {
        m_board.setColor(kBackgroundColor);
        m_timers.wow.setEnabled(false);
    }
}

void Game::newrecord()
{
    m_dialogs.showinformation("New record " + std::to_string(m_state.finaltime) + " seconds.");
    m_board.setCaption(Label::toprecordname, m_dialogs.inputtext("Top score", "Player name", ""));
    if (m_board.caption(Label::toprecordname).empty())
        m_board.setCaption(Label::toprecordname, "Velturine");
    m_board.setCaption(Label::toprecord, std::to_string(m_state.finaltime));
}

void Game::showrecord()
{
    m_dialogs.showinformation("Velturine 1.0 top record is for \n" +
                              m_board.caption(Label::toprecordname) + " with " +
                              m_board.caption(Label::toprecord) + " seconds.");
}

} // namespace velturine
