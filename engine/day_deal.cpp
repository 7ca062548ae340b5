// SPDX-License-Identifier: GPL-3.0-or-later
#include "day_deal.h"

#include "common/errors.h"

#include <charconv>
#include <cstdio>

namespace velturine
{

namespace
{

bool leapYear(int year)
{
    // Century years count only when divisible by 400: 2000 is a leap year, 1900 is not.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// `month` must be 1 to 12, as it indexes the table unchecked; valid() tests it before calling.
int daysIn(int year, int month)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && leapYear(year) ? 29 : days[month - 1];
}

// Reads exactly `digits` decimal digits at `at`, moving past them.
std::optional<int> number(std::string_view text, std::size_t &at, std::size_t digits)
{
    // Checked first, so that from_chars never reads past the end of the view.
    if (at + digits > text.size())
        return std::nullopt;
    int value = 0;
    const char *first = text.data() + at;
    const auto [end, error] = std::from_chars(first, first + digits, value);
    // from_chars stops early at a non-digit: "20a7" ends after two characters and is refused, with
    // `at` left where it was.
    if (error != std::errc() || end != first + digits)
        return std::nullopt;
    at += digits;
    return value;
}

// Reads a number of one or two digits.
std::optional<int> shortNumber(std::string_view text, std::size_t &at)
{
    std::size_t digits = 0;
    // Counting goes on to a third digit so that "100x3" is refused as too long, not read as 10
    // with a 0 left over.
    while (at + digits < text.size() && digits < 3 && text[at + digits] >= '0' &&
           text[at + digits] <= '9')
        ++digits;
    if (digits == 0 || digits > 2)
        return std::nullopt;
    return number(text, at, digits);
}

// Moves past `c` only when it is there, so a caller can try another character at the same place.
bool expect(std::string_view text, std::size_t &at, char c)
{
    if (at >= text.size() || text[at] != c)
        return false;
    ++at;
    return true;
}

// FNV-1a over the code's text: a seed that every part of the code moves.
std::uint64_t seedOf(const std::string &text)
{
    std::uint64_t hash = 14695981039346656037ull;
    // Unsigned, so that a byte gives the same hash whether or not plain char is signed.
    for (const unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

} // namespace

bool DayCode::valid() const
{
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= daysIn(year, month) && board.valid();
}

std::string DayCode::text() const
{
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %dx%d", year, month, day, board.columns,
                  board.rows);
    return buffer;
}

std::optional<DayCode> DayCode::parse(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    std::size_t at = 0;
    DayCode code;
    const auto year = number(text, at, 4);
    if (!year || !expect(text, at, '-'))
        return std::nullopt;
    const auto month = number(text, at, 2);
    if (!month || !expect(text, at, '-'))
        return std::nullopt;
    const auto day = number(text, at, 2);
    if (!day || !expect(text, at, ' '))
        return std::nullopt;
    while (at < text.size() && text[at] == ' ')
        ++at;
    const auto columns = shortNumber(text, at);
    if (!columns || !(expect(text, at, 'x') || expect(text, at, 'X')))
        return std::nullopt;
    const auto rows = shortNumber(text, at);
    // Anything left after the rows, such as "4x3x", refuses the whole text.
    if (!rows || at != text.size())
        return std::nullopt;
    code.year = *year;
    code.month = *month;
    code.day = *day;
    code.board = {*columns, *rows};
    // Catches what the digit reader lets through: month 13, February 30, or "-1" as a month, since
    // from_chars takes a minus sign.
    if (!code.valid())
        return std::nullopt;
    return code;
}

// Seeded from text(), not from what was typed, so "2027-01-02 04X3" and "2027-01-02 4x3" draw
// alike. `m_seed` must stay declared before `m_state`, which is initialised from it.
DayRandom::DayRandom(const DayCode &code) : m_seed(seedOf(code.text())), m_state(m_seed)
{
    if (!code.valid())
        throw Error("No deal is named " + code.text());
}

std::uint64_t DayRandom::next()
{
    // The state only moves by a fixed step, wrapping at 64 bits; the mixing below works on a copy,
    // so restoring the seed replays the same numbers.
    m_state += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = m_state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int DayRandom::random(int n)
{
    if (n <= 0)
        throw Error("No number can be drawn below " + std::to_string(n));
    const auto range = static_cast<std::uint64_t>(n);
    // The largest multiple of n the generator can reach: draws above it
    // would favour the low numbers, and are drawn again.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % range;
    // For n = 10 the limit ends in 610 and the generator's maximum in 615: those top six values
    // are drawn again, leaving each remainder equally likely.
    std::uint64_t value;
    do
        value = next();
    while (value >= limit);
    return static_cast<int>(value % range);
}

} // namespace velturine
