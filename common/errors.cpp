// SPDX-License-Identifier: GPL-3.0-or-later
#include "errors.h"

#include "texts.h"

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
    //: A number in the record file that does not read as one; %1 is the text found.
    throw Error(fillIn(translate("Errors", "'%1' is not a valid integer value"), {text}));
}

} // namespace velturine
