// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board_size.h"
#include "ports.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velturine
{

/// Names the deal of one calendar day on one board, the same on every machine:
/// written "2027-01-02 4x3" (the date, a space, columns "x" rows).
struct DayCode {
    int year = 2000;
    int month = 1;
    int day = 1;
    BoardSize board;

    /// The code as a player reads and types it.
    std::string text() const;
    /// The code of `text`, or nothing when it names no real date or no
    /// playable board. Blanks around it are allowed.
    static std::optional<DayCode> parse(std::string_view text);
    /// Whether the date is a real one (years 1 to 9999).
    bool valid() const;

    friend bool operator==(const DayCode &, const DayCode &) = default;
};

/// The random numbers of a day's deal: a generator of the game's own,
/// written out here (SplitMix64, and a draw below n that refuses the top
/// remainder rather than folding it), so that the same code draws the same
/// numbers with every compiler, library and machine. Reseeding starts the
/// day's numbers again from the beginning.
class DayRandom : public Random
{
  public:
    explicit DayRandom(const DayCode &code);

    int random(int n) override;
    void reseed() override { m_state = m_seed; }

  private:
    std::uint64_t next();

    std::uint64_t m_seed;
    std::uint64_t m_state;
};

} // namespace velturine
