// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace velturine
{

/// Ends the current event handler at once, with no message. Deliberately not a
/// std::exception, so that no error handler mistakes it for an error.
struct SilentAbort {
};

/// An error that the event dispatch reports in the error box.
class Error : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

/// The message as the error box shows it: a full stop is appended when the
/// message is not empty and its last character sorts above '.'.
std::string withFullStop(std::string message);

/// Parses decimal (or $/0x hexadecimal) integer text; throws Error
/// "'<text>' is not a valid integer value" when it is not one.
int strToInt(std::string_view text);

} // namespace velturine
