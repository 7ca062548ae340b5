// SPDX-License-Identifier: GPL-3.0-or-later
#include "errors.h"

#include "integer_text.h"

namespace velturine
{

std::string withFullStop(std::string message)
{
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        message += '.';
    return message;
}

int strToInt(std::string_view text)
{
    if (const auto value = parseInteger(text))
        return *value;
    throw Error("'" + std::string(text) + "' is not a valid integer value");
}

} // namespace velturine
