// SPDX-License-Identifier: GPL-3.0-or-later
#include "fake_tile.h"

namespace velturine::fakes
{

// Showing sets the current picture and extends the history; clearing drops only the current
// picture.
void FakeTile::showpicture(int index)
{
    m_picture = index;
    m_history.push_back(index);
}

void FakeTile::clearpicture()
{
    m_picture.reset();
    ++m_clears;
}

} // namespace velturine::fakes
