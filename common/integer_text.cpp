// SPDX-License-Identifier: GPL-3.0-or-later
#include "integer_text.h"

namespace velturine
{

namespace
{

// Turns text into a 32-bit integer, or into nothing when it is malformed or out of range.
// parseInteger drops leading blanks, picks the base from the prefix and passes the rest to
// parseHex or parseDecimal, which accumulate in 64 bits and give up at the first bad character.
int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<std::int32_t> parseHex(std::string_view digits)
{
    if (digits.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (char c : digits) {
        const int d = hexDigit(c);
        if (d < 0)
            return std::nullopt;
        value = value * 16 + static_cast<std::uint64_t>(d);
        // Checked after each digit, so the 64-bit sum cannot wrap however long the text is.
        if (value > 0xFFFFFFFFu)
            return std::nullopt;
    }
    // Keeps the bit pattern: FFFFFFFF becomes -1.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

std::optional<std::int32_t> parseDecimal(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    // The negative side reaches one further: "-2147483648" passes, "2147483648" does not.
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > limit)
            return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

} // namespace

std::optional<std::int32_t> parseInteger(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    // A bare "0x" is too short for this branch and fails in parseDecimal at the x.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        return parseHex(text.substr(2));
    if (!text.empty() && (text.front() == '$' || text.front() == 'x' || text.front() == 'X'))
        return parseHex(text.substr(1));
    return parseDecimal(text);
}

} // namespace velturine
