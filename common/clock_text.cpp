// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock_text.h"

#include "texts.h"

namespace velturine
{

namespace
{

std::string twoDigits(int value)
{
    // Built by appending: GCC 12 gives a false -Wrestrict for "0" + std::string.
    std::string text(value < 10 ? "0" : "");
    text += std::to_string(value);
    return text;
}

} // namespace

std::string clockText(int minutes, int seconds)
{
    if (minutes > 0)
        return twoDigits(minutes) + ":" + twoDigits(seconds);
    //: The game clock under a minute; %1 is two digits ("07").
    return fillIn(translate("Clock", "%1 seconds"), {twoDigits(seconds)});
}

std::string clockText(int seconds)
{
    return clockText(seconds / 60, seconds % 60);
}

} // namespace velturine
