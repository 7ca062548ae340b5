// SPDX-License-Identifier: GPL-3.0-or-later
#include "game.h"

#include "common/errors.h"

#include <algorithm>
#include <string>

namespace velturine
{

namespace
{

constexpr int kDealsPerShuffle = 10;
constexpr int kDrawnPictures = 7;
constexpr int kPairBlinks = 4;
constexpr int kWinBlinks = 10;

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
        pairvalues[i] = (i + 1) / 2;
    m_board.setCaption(Label::tiempo, "00 seconds");
    matched = 0;
    minutes = 0;
    seconds = 0;
}

void Game::newgame()
{
    std::fill(tilestate.begin(), tilestate.end(), 0);

    // The last picture of the set is never drawn, nor 0 and 10. From the second
    // position on, a position never gets the picture it had in the previous
    // deal: the range checked includes images[i] itself, still holding it.
    const int pictures = m_board.pictureCount();
    for (int i = 1; i <= kDrawnPictures; ++i) {
        for (;;) {
            const int c = m_random.random(pictures - 1);
            if (c == 0 || c == 10)
                continue;
            if (i >= 2 &&
                std::find(images.begin() + 1, images.begin() + i + 1, c) != images.begin() + i + 1)
                continue;
            images[i] = c;
            break;
        }
    }

    for (int j = 1; j <= kTileCount; ++j) {
        for (;;) {
            int c = 0;
            while (c == 0)
                c = m_random.random(13);
            if (std::find(order.begin() + 1, order.begin() + j, c) != order.begin() + j)
                continue;
            order[j] = c;
            break;
        }
    }

    for (int t = 1; t <= kTileCount; ++t) {
        TileControl &tile = m_board.tile(t);
        tile.setHint(std::to_string(pairvalues[order[t]]));
        tile.clearpicture();
        tile.showpicture(back());
    }

    matched = 0;
    std::fill(tilestate.begin(), tilestate.end(), 0);
    for (int t = 1; t <= kTileCount; ++t)
        m_board.tile(t).setEnabled(true);
    pick1pair = 0;
    pick2pair = 0;
    pick1tile = 0;
    pick2tile = 0;
}

void Game::startShuffle()
{
    shuffles = kDealsPerShuffle;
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
    return static_cast<int>(std::count(tilestate.begin() + 1, tilestate.end(), 1));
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
    if (tilestate[t] == 0) {
        sender.showpicture(face(p));
        tilestate[t] = 1;
        turnedUp = true;
    } else if (tilestate[t] == 1) {
        sender.showpicture(back());
        tilestate[t] = 0;
        // A tile turned back down is no longer a pick, so that the next
        // evaluation judges exactly the two tiles that are face up.
        if (pick1tile == t) {
            pick1pair = 0;
            pick1tile = 0;
        }
        if (pick2tile == t) {
            pick2pair = 0;
            pick2tile = 0;
        }
    }

    sender.repaint();
    m_board.repaintWindow();

    if (turnedUp) {
        if (pick1pair == 0) {
            pick1pair = p;
            pick1tile = t;
        } else {
            pick2pair = p;
            pick2tile = t;
        }
    }

    if (faceUpCount() >= 2 && !m_timers.Timer1.enabled())
        m_timers.Timer1.setEnabled(true);
}

void Game::newgametimTimer()
{
    newgame();
    --shuffles;
    if (shuffles == 0) {
        m_timers.newgametim.setEnabled(false);
        shuffles = kDealsPerShuffle;
    }
}

void Game::Timer1Timer()
{
    int first = 0;
    int second = 0;
    for (int t = 1; t <= kTileCount && second == 0; ++t) {
        if (tilestate[t] == 1) {
            if (first == 0)
                first = t;
            else
                second = t;
        }
    }

    if (second != 0 && isTileNumber(pick1tile) && isTileNumber(pick2tile)) {
        if (pick1pair == pick2pair) {
            blinks = kPairBlinks;
            wowTimer();
            m_timers.wow.setEnabled(true);
            tilestate[pick1tile] = 2;
            tilestate[pick2tile] = 2;
            m_board.tile(pick1tile).setEnabled(false);
            m_board.tile(pick2tile).setEnabled(false);
            matched += 2;
            if (matched > 11) {
                finaltime = minutes * 60 + seconds;
                m_timers.clocky.setEnabled(false);
                // The record dialogs are modal: this timer's handler runs again
                // inside them, so nothing here may be held across the call.
                if (strToInt(m_board.caption(Label::toprecord)) > finaltime)
                    newrecord();
                blinks = kWinBlinks;
                wowTimer();
                m_timers.wow.setEnabled(true);
            }
            m_timers.Timer1.setEnabled(false);
        } else {
            tilestate[pick1tile] = 0;
            tilestate[pick2tile] = 0;
            for (const int t : {pick1tile, pick2tile}) {
                TileControl &tile = m_board.tile(t);
                tile.clearpicture();
                tile.showpicture(back());
            }
        }
    }

    if (pick2pair != 0) {
        pick1pair = 0;
        pick1tile = 0;
        pick2pair = 0;
        pick2tile = 0;
    }
    m_timers.Timer1.setEnabled(false);
}

void Game::clockyTimer()
{
    ++seconds;
    if (seconds > 59) {
        ++minutes;
        seconds = 0;
    }
    if (minutes > 59) {
        minutes = 0;
        seconds = 0;
        m_dialogs.showplainmessage("Try it again !");
    }
    const std::string text = minutes > 0 ? twoDigits(minutes) + ":" + twoDigits(seconds)
                                         : twoDigits(seconds) + " seconds";
    m_board.setCaption(Label::tiempo, text);
    m_board.repaintLabel(Label::tiempo);
}

void Game::wowTimer()
{
    m_board.setColor(m_board.color() == kBackgroundColor ? kFlashColor : kBackgroundColor);
    --blinks;
    if (blinks <= 0) {
        m_board.setColor(kBackgroundColor);
        m_timers.wow.setEnabled(false);
    }
}

void Game::newrecord()
{
    m_dialogs.showinformation("New record " + std::to_string(finaltime) + " seconds.");
    m_board.setCaption(Label::toprecordname, m_dialogs.inputtext("Top score", "Player name", ""));
    if (m_board.caption(Label::toprecordname).empty())
        m_board.setCaption(Label::toprecordname, "Velturine");
    m_board.setCaption(Label::toprecord, std::to_string(finaltime));
}

void Game::showrecord()
{
    m_dialogs.showinformation("Velturine 1.0 top record is for \n" +
                              m_board.caption(Label::toprecordname) + " with " +
                              m_board.caption(Label::toprecord) + " seconds.");
}

} // namespace velturine
