// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velturine::scores
{

/// Whether `text` is well-formed UTF-8 (no overlong forms, surrogates or code
/// points above U+10FFFF).
bool isUtf8(std::string_view text);

/// `text` as a field of one line of the file: control characters (tab, line
/// breaks, NUL and the rest of C0, and DEL) become blanks, each byte of broken
/// UTF-8 becomes U+FFFD, and the result is cut to at most `maxBytes` at a
/// character.
std::string lineText(std::string_view text, std::size_t maxBytes);

} // namespace velturine::scores
