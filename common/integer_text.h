// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace velturine
{

/// Reads a whole number the way the program reads every number it is given:
/// optional leading blanks, then either an optional sign and decimal digits,
/// or hexadecimal digits introduced by "$", "x", "X", "0x" or "0X" (no sign).
/// Nothing may follow. Decimal values must fit 32 bits; hexadecimal ones may go
/// up to FFFFFFFF, and from 80000000 on stand for negative numbers.
/// Returns nothing when the text is not such a number.
std::optional<std::int32_t> parseInteger(std::string_view text);

} // namespace velturine
