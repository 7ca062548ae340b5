// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace velturine
{

/// The game clock's text: "07 seconds" under a minute, "01:05" from then on.
std::string clockText(int minutes, int seconds);
/// The clock's text for a time of `seconds` in all.
std::string clockText(int seconds);

} // namespace velturine
