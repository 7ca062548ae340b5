// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

namespace velturine
{

/// How well the computer opponent remembers what it has seen.
enum class OpponentLevel { Easy, Medium, Hard };

/// Who plays at the screen: one to four people taking turns, or one person
/// against the computer.
struct PlayerChoice {
    /// The people at the screen, 1 to 4; 1 beside the computer.
    int people = 1;
    /// The computer's level when it plays, as the last player.
    std::optional<OpponentLevel> computer;

    /// The players in turn order, the computer included.
    constexpr int count() const { return computer ? people + 1 : people; }
    /// Whether it is the classic game of one player.
    constexpr bool solo() const { return count() == 1; }

    friend constexpr bool operator==(const PlayerChoice &, const PlayerChoice &) = default;
};

} // namespace velturine
