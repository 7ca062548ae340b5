// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

namespace velturine
{

/// Hands one address to the desktop; returns true when the desktop took it.
using AddressOpener = std::function<bool(const QString &address)>;

/// Longest address openAddress hands on; longer ones are refused, never shortened.
inline constexpr int kAddressLimit = 79;

/// Hands `address`, a web or "mailto:" address, to the desktop's default handler
/// for its scheme and returns at once; false when it is empty or too long, or
/// the desktop refused it.
bool openAddress(const QString &address);

/// Replaces the process-wide opener (tests record addresses with it); an empty
/// function puts the desktop opener back. Returns the opener it replaced.
AddressOpener setAddressOpener(AddressOpener opener);

} // namespace velturine
