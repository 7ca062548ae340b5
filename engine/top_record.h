// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace velturine
{

/// The name that stands for nobody: a record or an entry whose player gave none.
inline constexpr char kNoName[] = "Velturine";

/// The fastest game so far and who played it.
struct TopRecord {
    /// The holder's name as typed.
    std::string holder = kNoName;
    /// The time in whole seconds, as text: the record file keeps it so, and a
    /// damaged value is kept as found until a game beats it.
    std::string seconds = "59";

    friend bool operator==(const TopRecord &, const TopRecord &) = default;
};

} // namespace velturine
