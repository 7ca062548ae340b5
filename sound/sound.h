// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

namespace velturine
{

/// The game's sound effects.
enum class Sound {
    Turn,         ///< a tile turns
    ComputerTurn, ///< a tile of the computer's turns
    Pair,         ///< a pair is found
    Miss,         ///< a turn is not a pair, and its tiles turn back
    Win,          ///< a game is won
    BestWin,      ///< a won game enters the best times or sets the record
    Deal,         ///< a shuffle lays out a new game
};

/// One sound and the file it is played from, in the sounds' folder.
struct SoundFile {
    Sound sound;
    const char *file;
};

/// Every sound, in the order of the enum.
inline constexpr std::array<SoundFile, 7> kSoundFiles{{
    {Sound::Turn, "turn.wav"},
    {Sound::ComputerTurn, "computer-turn.wav"},
    {Sound::Pair, "pair.wav"},
    {Sound::Miss, "miss.wav"},
    {Sound::Win, "win.wav"},
    {Sound::BestWin, "best-win.wav"},
    {Sound::Deal, "deal.wav"},
}};

} // namespace velturine
