// SPDX-License-Identifier: GPL-3.0-or-later
#include "fake_board.h"

#include "engine/game.h"

#include <stdexcept>

namespace velturine::fakes
{

// Keeps what the game shows on its board so that tests can read it back. Calls for one tile go
// through a lookup by tile number, which counts from 1, and faces and backs land in the same
// picture history. Calls for the whole board update the colour, clock text or deal log directly.
void FakeTile::show(int picture)
{
    m_picture = picture;
    m_history.push_back(picture);
    ++m_changes;
}

void FakeTile::clear()
{
    m_picture.reset();
    ++m_clears;
    ++m_changes;
}

FakeBoard::FakeBoard(BoardSize size) : m_tiles(static_cast<std::size_t>(size.tiles())) {}

void FakeBoard::resize(BoardSize size)
{
    m_tiles.assign(static_cast<std::size_t>(size.tiles()), FakeTile());
}

FakeTile &FakeBoard::tile(int t)
{
    if (t < 1 || t > static_cast<int>(m_tiles.size()))
        throw std::out_of_range("no tile " + std::to_string(t));
    return m_tiles[static_cast<std::size_t>(t - 1)];
}

void FakeBoard::showFace(int t, int picture)
{
    tile(t).show(picture);
}

void FakeBoard::showBack(int t, int picture)
{
    tile(t).show(picture);
}

void FakeBoard::clearTile(int t)
{
    tile(t).clear();
}

void FakeBoard::setInPlay(int t, bool inPlay)
{
    tile(t).m_inPlay = inPlay;
}

void FakeBoard::setDealShown(bool shown)
{
    m_dealsShown += shown ? '1' : '0';
}

void FakeBoard::setFlash(bool on)
{
    const std::uint32_t color = on ? kYellow : kBlue;
    // Only real changes are logged: the board starts blue, so switching the flash off first adds
    // nothing.
    if (color != m_color)
        m_colorLog.push_back(color);
    m_color = color;
}

void FakeBoard::showTime(int minutes, int seconds)
{
    m_timeText = clockText(minutes, seconds);
    ++m_timeShows;
}

} // namespace velturine::fakes
