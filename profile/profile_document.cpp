// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile_document.h"

#include "common/atomic_file.h"
#include "common/integer_text.h"

namespace velturine::profile
{

namespace
{

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

bool isBlank(char c)
{
    // ^Z counts as a blank: old editors left it at the end of text files.
    return c == ' ' || c == '\t' || c == '\x1a';
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool isQuote(char c)
{
    return c == '"' || c == '\'';
}

// One character of a name for comparison: its length in bytes and its small
// form. Only two-byte UTF-8 sequences can be letters that fold; anything else,
// broken sequences included, stands for itself one byte at a time.
struct NameUnit {
    std::size_t length = 1;
    std::uint32_t folded = 0;
};

std::uint32_t foldedCodePoint(std::uint32_t c)
{
    if (c >= 'A' && c <= 'Z')
        return c + 0x20;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return c + 0x20;
    switch (c) {
    case 0x152: // Œ
    case 0x160: // Š
    case 0x17D: // Ž
        return c + 1;
    case 0x178: // Ÿ
        return 0xFF;
    default:
        return c;
    }
}

NameUnit nameUnit(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead >= 0xC2 && lead <= 0xDF && at + 1 < text.size()) {
        const auto next = static_cast<unsigned char>(text[at + 1]);
        if ((next & 0xC0) == 0x80) {
            const std::uint32_t c = ((lead & 0x1Fu) << 6) | (next & 0x3Fu);
            return {2, foldedCodePoint(c)};
        }
    }
    // Bytes that are not a two-byte letter get a value no code point folds to.
    if (lead >= 0x80)
        return {1, 0x110000u + lead};
    return {1, foldedCodePoint(lead)};
}

// Names must already be trimmed.
bool sameName(std::string_view a, std::string_view b)
{
    // Folding never changes a character's UTF-8 length, so lengths must match.
    if (a.size() != b.size())
        return false;
    std::size_t at = 0;
    while (at < a.size()) {
        const NameUnit ua = nameUnit(a, at);
        const NameUnit ub = nameUnit(b, at);
        if (ua.length != ub.length || ua.folded != ub.folded)
            return false;
        at += ua.length;
    }
    return true;
}

struct Line {
    std::size_t begin = 0;
    std::size_t contentEnd = 0; // where the line end starts
    std::size_t end = 0;        // after the line end
};

enum class LineKind { Blank, Header, Key };

struct ParsedLine {
    LineKind kind = LineKind::Blank;
    std::string_view name; // the section or key name, trimmed
    bool hasValue = false;
    std::string_view rawValue; // after the first "=", trimmed, quotes still on
};

ParsedLine parseLine(std::string_view content)
{
    const std::string_view text = trimmed(content);
    if (text.empty())
        return {};
    if (text.front() == '[') {
        const std::size_t close = text.rfind(']');
        if (close != std::string_view::npos && close > 0)
            return {LineKind::Header, trimmed(text.substr(1, close - 1)), false, {}};
    }
    const std::size_t eq = text.find('=');
    if (eq == std::string_view::npos)
        return {LineKind::Key, text, false, {}};
    return {LineKind::Key, trimmed(text.substr(0, eq)), true, trimmed(text.substr(eq + 1))};
}

class LineScanner
{
  public:
    explicit LineScanner(std::string_view bytes) : m_bytes(bytes)
    {
        if (m_bytes.starts_with(byteOrderMark))
            m_at = byteOrderMark.size();
    }

    bool next(Line &line)
    {
        if (m_at >= m_bytes.size())
            return false;
        line.begin = m_at;
        std::size_t at = m_at;
        while (at < m_bytes.size() && m_bytes[at] != '\n' && m_bytes[at] != '\r')
            ++at;
        line.contentEnd = at;
        if (at < m_bytes.size()) {
            if (m_bytes[at] == '\r' && at + 1 < m_bytes.size() && m_bytes[at + 1] == '\n')
                at += 2;
            else
                at += 1;
        }
        line.end = at;
        m_at = at;
        return true;
    }

    std::string_view content(const Line &line) const
    {
        return m_bytes.substr(line.begin, line.contentEnd - line.begin);
    }

  private:
    std::string_view m_bytes;
    std::size_t m_at = 0;
};

// Where a key stands, or where a new one would go.
struct Location {
    std::optional<Line> keyLine;
    ParsedLine key;
    std::optional<Line> sectionLastLine; // set when the section exists
};

Location locate(std::string_view bytes, std::string_view section, std::string_view key)
{
    Location found;
    LineScanner scanner(bytes);
    // Lines before the first header form the section "", which exists only if
    // it holds a non-blank line.
    bool inTarget = section.empty();
    Line line;
    while (scanner.next(line)) {
        const ParsedLine parsed = parseLine(scanner.content(line));
        if (parsed.kind == LineKind::Blank)
            continue;
        if (parsed.kind == LineKind::Header) {
            if (inTarget && found.sectionLastLine)
                break; // only the first section of a name is searched
            inTarget = sameName(parsed.name, section);
            if (inTarget)
                found.sectionLastLine = line;
            continue;
        }
        if (!inTarget)
            continue;
        found.sectionLastLine = line;
        if (sameName(parsed.name, key)) {
            found.keyLine = line;
            found.key = parsed;
            break;
        }
    }
    return found;
}

// Names go into a line of their own: characters that would end the line become blanks.
std::string lineSafe(std::string_view text)
{
    std::string safe(text);
    for (char &c : safe) {
        if (c == '\r' || c == '\n' || c == '\0')
            c = ' ';
    }
    return safe;
}

std::string_view lineEndOf(std::string_view bytes)
{
    const std::size_t at = bytes.find_first_of("\r\n");
    if (at == std::string_view::npos)
        return "\r\n"; // a new file gets CRLF, the line end record files have always had
    if (bytes[at] == '\n')
        return "\n";
    if (at + 1 < bytes.size() && bytes[at + 1] == '\n')
        return "\r\n";
    return "\r";
}

} // namespace

Document Document::readFile(const std::filesystem::path &file)
{
    std::optional<std::string> bytes = readRegularFile(file);
    return bytes ? Document(std::move(*bytes)) : Document();
}

std::optional<std::string> Document::lookup(std::string_view section, std::string_view key,
                                            std::size_t limit) const
{
    // Names are written with line breaks as blanks, so they are looked up the same way.
    const std::string sectionName = lineSafe(section);
    const std::string keyName = lineSafe(key);
    const Location found = locate(m_bytes, trimmed(sectionName), trimmed(keyName));
    if (!found.keyLine || !found.key.hasValue)
        return std::nullopt;
    std::string_view value = found.key.rawValue;
    if (value.size() >= 2 && isQuote(value.front()) && value.front() == value.back()) {
        value.remove_prefix(1);
        value.remove_suffix(1);
    }
    if (value.size() > limit) {
        const bool utf8 = isUtf8(value);
        std::size_t cut = limit;
        // Back up over continuation bytes to the start of the character that
        // the limit would split.
        if (utf8) {
            while (cut > 0 && (static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80)
                --cut;
        }
        value = value.substr(0, cut);
    }
    return std::string(value);
}

std::string Document::readString(std::string_view section, std::string_view key,
                                 std::string_view defaultValue) const
{
    const std::optional<std::string> value = lookup(section, key);
    return value ? textFromFile(*value) : std::string(defaultValue);
}

std::int32_t Document::readInteger(std::string_view section, std::string_view key,
                                   std::int32_t defaultValue) const
{
    const std::optional<std::string> text = lookup(section, key);
    if (!text)
        return defaultValue;
    return velturine::parseInteger(*text).value_or(defaultValue);
}

bool Document::isUtf8(std::string_view bytes)
{
    std::size_t at = 0;
    while (at < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        if (lead < 0x80) {
            ++at;
            continue;
        }
        std::size_t length = 0;
        std::uint32_t c = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            c = lead & 0x1Fu;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            c = lead & 0x0Fu;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            c = lead & 0x07u;
        } else {
            return false;
        }
        if (bytes.size() - at < length)
            return false;
        for (std::size_t i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(bytes[at + i]);
            if ((next & 0xC0) != 0x80)
                return false;
            c = (c << 6) | (next & 0x3Fu);
        }
        const bool overlong = (length == 3 && c < 0x800) || (length == 4 && c < 0x10000);
        if (overlong || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
            return false;
        at += length;
    }
    return true;
}

std::string Document::textFromFile(std::string_view value)
{
    if (isUtf8(value))
        return std::string(value);
    // 0x80 to 0x9F of Windows-1252; its five unassigned bytes stand for the
    // control characters of the same number, as Windows reads them.
    static constexpr std::uint16_t high[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    std::string text;
    text.reserve(value.size() * 2);
    for (const char byte : value) {
        const auto b = static_cast<unsigned char>(byte);
        const std::uint32_t c = b >= 0x80 && b < 0xA0 ? high[b - 0x80] : b;
        if (c < 0x80) {
            text += static_cast<char>(c);
        } else if (c < 0x800) {
            text += static_cast<char>(0xC0 | (c >> 6));
            text += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            text += static_cast<char>(0xE0 | (c >> 12));
            text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return text;
}

std::string Document::encodeValue(std::string_view value)
{
    const std::string safe = lineSafe(value);
    const std::string_view text = trimmed(safe);
    if (!text.empty() && isQuote(text.front()) && text.front() == text.back())
        return '"' + std::string(text) + '"';
    return std::string(text);
}

void Document::set(std::string_view section, std::string_view key, std::string_view value)
{
    const std::string sectionName(trimmed(lineSafe(section)));
    const std::string keyName(trimmed(lineSafe(key)));
    const std::string stored = encodeValue(value);
    const std::string_view lineEnd = lineEndOf(m_bytes);
    const Location found = locate(m_bytes, sectionName, keyName);

    if (found.keyLine) {
        // A line already holding this value stays as it is, blanks and all.
        if (found.key.hasValue && found.key.rawValue == stored)
            return;
        const Line &line = *found.keyLine;
        std::string replacement(found.key.name); // keeps the file's spelling of the key
        replacement += '=';
        replacement += stored;
        m_bytes.replace(line.begin, line.contentEnd - line.begin, replacement);
        return;
    }

    std::string added;
    if (found.sectionLastLine) {
        const Line &last = *found.sectionLastLine;
        if (last.end == last.contentEnd)
            added += lineEnd; // the section's last line was the file's, without a line end
        added += keyName + '=' + stored;
        added += lineEnd;
        m_bytes.insert(last.end, added);
        return;
    }

    const std::string_view body = std::string_view(m_bytes).substr(
        m_bytes.starts_with(byteOrderMark) ? byteOrderMark.size() : 0);
    if (!body.empty() && body.back() != '\n' && body.back() != '\r')
        added += lineEnd;
    added += '[' + sectionName + ']';
    added += lineEnd;
    added += keyName + '=' + stored;
    added += lineEnd;
    m_bytes += added;
}

void Document::remove(std::string_view section, std::string_view key)
{
    const std::string sectionName(trimmed(lineSafe(section)));
    const std::string keyName(trimmed(lineSafe(key)));
    const Location found = locate(m_bytes, sectionName, keyName);
    if (found.keyLine)
        m_bytes.erase(found.keyLine->begin, found.keyLine->end - found.keyLine->begin);
}

} // namespace velturine::profile
