// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// The texts the plain C++ parts show the player (the game's messages, the
// clock, file errors) pass through here on their way out. The program hands in
// Qt's translation; without one every text stays as written, in English.
namespace velturine
{

/// Turns a text of `context` into the player's language; UTF-8 in and out.
using Translator = std::string (*)(const char *context, const char *text);

/// Makes `translator` the one translate() asks; nullptr goes back to English.
void setTranslator(Translator translator);

/// `text` of `context` in the player's language, or as written when no
/// translator is set or it knows no translation.
std::string translate(const char *context, const char *text);

/// `pattern` with each %1 .. %9 replaced by the argument of that number, in one
/// pass: a "%2" inside an argument stays as it is. A "%" not followed by a
/// number of a given argument is kept.
std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> arguments);

} // namespace velturine
