// SPDX-License-Identifier: GPL-3.0-or-later
#include "fake_board.h"

#include <stdexcept>

namespace velturine::fakes
{

FakeBoard::FakeBoard()
{
    for (int t = 1; t <= kTileCount; ++t)
        m_tiles[t - 1].setName((t < 10 ? "bitbtn0" : "bitbtn") + std::to_string(t));
}

FakeTile &FakeBoard::tile(int t)
{
    if (t < 1 || t > kTileCount)
        throw std::out_of_range("no tile " + std::to_string(t));
    return m_tiles[t - 1];
}

void FakeBoard::setColor(std::uint32_t color)
{
    if (color != m_color)
        m_colorLog.push_back(color);
    m_color = color;
}

std::string FakeBoard::caption(Label label) const
{
    return m_captions.at(label);
}

void FakeBoard::setCaption(Label label, const std::string &text)
{
    m_captions[label] = text;
}

int FakeBoard::labelRepaints(Label label) const
{
    const auto it = m_labelRepaints.find(label);
    return it == m_labelRepaints.end() ? 0 : it->second;
}

} // namespace velturine::fakes
