// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace velturine
{

/// The board's columns and rows. Tiles are numbered 1 to tiles(), row by row.
struct BoardSize {
    int columns = 4;
    int rows = 3;

    constexpr int tiles() const { return columns * rows; }
    constexpr int pairs() const { return tiles() / 2; }
    /// Whether the board can be played: an even number of tiles, at least two
    /// pairs (so that the back, drawn after the first face, changes every deal).
    constexpr bool valid() const
    {
        return columns > 0 && rows > 0 && tiles() >= 4 && tiles() % 2 == 0;
    }
    /// The column of tile `tile`, from 0.
    constexpr int column(int tile) const { return (tile - 1) % columns; }
    /// The row of tile `tile`, from 0.
    constexpr int row(int tile) const { return (tile - 1) / columns; }

    friend constexpr bool operator==(const BoardSize &, const BoardSize &) = default;
};

/// The classic board: four columns, three rows, six pairs.
inline constexpr BoardSize kClassicBoard{4, 3};

} // namespace velturine
