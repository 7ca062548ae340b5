// SPDX-License-Identifier: GPL-3.0-or-later
#include "line_text.h"

#include <algorithm>

namespace velturine::scores
{

namespace
{

// Checks text for well-formed UTF-8 and turns it into something that fits in one tab-separated
// line. Both public functions walk the text from the front with characterLength, which gives 0 for
// a broken character; the check stops there, while the cleaning substitutes and goes on.
// characterLength reads the first byte unconditionally, so its text must not be empty.
bool isContinuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 character at the start of `text`, or 0.
std::size_t characterLength(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    // The second byte's range narrows where it would allow overlong forms,
    // surrogates or code points past U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // C0 and C1 could only start overlong forms of ASCII, so they end in the 0 below.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    // The size is tested first, so a character cut off by the end of the text is not read past it.
    if (text.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (!isContinuation(byte(i)))
            return 0;
    }
    return length;
}

} // namespace

bool isUtf8(std::string_view text)
{
    while (!text.empty()) {
        const std::size_t length = characterLength(text);
        if (length == 0)
            return false;
        text.remove_prefix(length);
    }
    return true;
}

std::string lineText(std::string_view text, std::size_t maxBytes)
{
    static constexpr std::string_view replacement = "\xEF\xBF\xBD";
    std::string safe;
    safe.reserve(std::min(text.size(), maxBytes));
    while (!text.empty()) {
        const std::size_t length = characterLength(text);
        std::string_view character = length == 0 ? replacement : text.substr(0, length);
        if (length == 1 &&
            (static_cast<unsigned char>(character[0]) < 0x20 || character[0] == 0x7F))
            character = " ";
        if (character.size() > maxBytes - safe.size())
            break;
        safe += character;
        // A broken byte advances by one only: E2 41 gives U+FFFD and then "A".
        text.remove_prefix(length == 0 ? 1 : length);
    }
    return safe;
}

} // namespace velturine::scores
