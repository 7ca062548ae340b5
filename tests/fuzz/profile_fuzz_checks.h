// SPDX-License-Identifier: GPL-3.0-or-later
// The properties the fuzz targets check, shared with the GoogleTest suite so
// that every crashing or failing input found by fuzzing stays a test case.
#pragma once

#include "profile/profile_document.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velturine::fuzz
{

inline bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\x1a';
}

inline std::string trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

inline std::string lowerAscii(std::string text)
{
    for (char &c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + 32);
    }
    return text;
}

inline bool hasHighBytes(std::string_view text)
{
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return true;
    }
    return false;
}

// A name as it is looked up: CR, LF and NUL count as blanks.
inline std::string lineSafe(std::string text)
{
    for (char &c : text) {
        if (c == '\r' || c == '\n' || c == '\0')
            c = ' ';
    }
    return text;
}

// Whether two names might be the same key for the profile layer: equal when
// ASCII case is ignored, or both holding non-ASCII letters that may fold.
inline bool maybeSameName(const std::string &a, const std::string &b)
{
    const std::string x = lowerAscii(trimmed(lineSafe(a)));
    const std::string y = lowerAscii(trimmed(lineSafe(b)));
    return x == y || (x.size() == y.size() && hasHighBytes(x) && hasHighBytes(y));
}

// Section and key names found in the text, as candidates for lookups.
inline std::vector<std::pair<std::string, std::string>> namesIn(std::string_view bytes)
{
    std::vector<std::string> sections{""};
    std::vector<std::string> keys;
    std::size_t start = 0;
    while (start <= bytes.size() && keys.size() < 64 && sections.size() < 16) {
        std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = bytes.size();
        const std::string line = trimmed(bytes.substr(start, end - start));
        const std::size_t close = line.rfind(']');
        if (line.starts_with('[') && close != std::string::npos && close > 0)
            sections.push_back(trimmed(std::string_view(line).substr(1, close - 1)));
        else if (!line.empty())
            keys.push_back(trimmed(std::string_view(line).substr(0, line.find('='))));
        start = end + 1;
    }
    std::vector<std::pair<std::string, std::string>> names;
    for (const std::string &section : sections) {
        for (const std::string &key : keys)
            names.emplace_back(section, key);
    }
    return names;
}

// The number of characters of a UTF-8 text.
inline std::size_t characters(std::string_view text)
{
    std::size_t count = 0;
    for (char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    }
    return count;
}

/// Reads every name the text seems to hold; a read must never fail or return
/// more than the longest value, a value that was UTF-8 must not come back cut
/// inside a character, and a text read must always be UTF-8 of at most as many
/// characters as the limit. Returns a description of a broken property.
inline std::optional<std::string> checkReader(std::string_view bytes)
{
    const profile::Document document{std::string(bytes)};
    for (const auto &[section, key] : namesIn(bytes)) {
        const std::optional<std::string> value = document.lookup(section, key);
        if (value && value->size() > profile::Document::maxValueLength)
            return "a value longer than the limit came back";
        const std::string text = document.readString(section, key, "");
        if (!profile::Document::isUtf8(text))
            return "a text read is not UTF-8";
        if (characters(text) > profile::Document::maxValueLength)
            return "a text read has more characters than the limit";
        if (value && value->size() < profile::Document::maxValueLength &&
            text != profile::Document::textFromFile(*value))
            return "a text read differs from its value";
        document.readInteger(section, key, 7);
    }
    return std::nullopt;
}

// The line end the document uses for lines it adds: the file's first one, or
// CRLF in a file that has none.
inline std::string lineEndOf(std::string_view bytes)
{
    const std::size_t at = bytes.find_first_of("\r\n");
    if (at == std::string_view::npos)
        return "\r\n";
    if (bytes[at] == '\n')
        return "\n";
    return at + 1 < bytes.size() && bytes[at + 1] == '\n' ? "\r\n" : "\r";
}

inline bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

/// Whether `after` differs from `before` only as a write of `key` may change
/// it: one line replaced by the key's line, the key's line added at the start
/// of a line (possibly after ending a last line that had no line end), or a new
/// section holding it at the end of the file. Every other byte must stay.
inline std::optional<std::string>
checkOnlyTheKeyChanged(const std::string &before, const std::string &after,
                       const std::string &section, const std::string &key, const std::string &value)
{
    if (before == after)
        return std::nullopt;
    const std::string stored = profile::Document::encodeValue(value);
    const std::string keyName = trimmed(lineSafe(key));
    const std::string eol = lineEndOf(before);

    // A line replaced in place: the change lies within one line of each.
    std::size_t prefix = 0;
    while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix])
        ++prefix;
    std::size_t suffix = 0;
    while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    const std::string_view removed =
        std::string_view(before).substr(prefix, before.size() - prefix - suffix);
    const std::string_view inserted =
        std::string_view(after).substr(prefix, after.size() - prefix - suffix);
    const auto noLineEnd = [](std::string_view text) {
        return text.find_first_of("\r\n") == std::string_view::npos;
    };
    if (noLineEnd(removed) && noLineEnd(inserted)) {
        std::size_t begin = prefix;
        while (begin > 0 && !isLineEnd(after[begin - 1]))
            --begin;
        std::size_t oldBegin = begin;
        std::size_t oldEnd = prefix;
        while (oldEnd < before.size() && !isLineEnd(before[oldEnd]))
            ++oldEnd;
        std::size_t end = prefix;
        while (end < after.size() && !isLineEnd(after[end]))
            ++end;
        // The byte order mark is not part of the first line.
        if (begin == 0 && after.starts_with("\xEF\xBB\xBF") && before.starts_with("\xEF\xBB\xBF"))
            begin = oldBegin = 3;
        const std::string oldLine = before.substr(oldBegin, oldEnd - oldBegin);
        const std::string newLine = after.substr(begin, end - begin);
        const std::string oldName = trimmed(std::string_view(oldLine).substr(0, oldLine.find('=')));
        if (newLine == oldName + "=" + stored && maybeSameName(oldName, keyName))
            return std::nullopt;
        return "the key's line was not replaced as it should be: " + newLine;
    }

    // A line added at the start of a line.
    const std::string line = keyName + "=" + stored + eol;
    if (after.size() == before.size() + line.size()) {
        for (std::size_t at = 0; at <= before.size(); ++at) {
            if (at != 0 && !isLineEnd(before[at - 1]))
                continue;
            if (at < before.size() && before[at] == '\n' && at > 0 && before[at - 1] == '\r')
                continue; // inside a CRLF
            if (after.compare(0, at, before, 0, at) == 0 &&
                after.compare(at, line.size(), line) == 0 &&
                after.compare(at + line.size(), std::string::npos, before, at) == 0)
                return std::nullopt;
        }
    }
    const bool endsOpen = !before.empty() && !isLineEnd(before.back()) && before != "\xEF\xBB\xBF";
    // ...after a last line that had no line end,
    if (endsOpen && after == before + eol + line)
        return std::nullopt;
    // ...or in a new section at the end.
    const std::string added = "[" + trimmed(lineSafe(section)) + "]" + eol + line;
    if (after == before + (endsOpen ? eol : "") + added)
        return std::nullopt;
    return "bytes other than the key's line changed";
}

/// Splits the input into a section, a key, a value and a file, writes the value
/// into the file and checks that it reads back as the write rules say while
/// every other key keeps its value.
inline std::optional<std::string> checkReadModifyWrite(std::string_view input)
{
    // Three length bytes, then the names and value, then the file.
    if (input.size() < 3)
        return std::nullopt;
    const std::size_t sectionLength = static_cast<unsigned char>(input[0]) % 16;
    const std::size_t keyLength = static_cast<unsigned char>(input[1]) % 16;
    const std::size_t valueLength = static_cast<unsigned char>(input[2]);
    input.remove_prefix(3);
    const auto take = [&input](std::size_t n) {
        const std::string_view part = input.substr(0, n);
        input.remove_prefix(part.size());
        return std::string(part);
    };
    const std::string section = take(sectionLength);
    const std::string key = take(keyLength);
    const std::string value = take(valueLength);
    const std::string bytes(input);

    // Key names are the program's own. One holding "=" or starting with "["
    // cannot be read back (its line reads as another key or as a section
    // header), so such writes are not checked.
    const std::string safeKey = lineSafe(key);
    const std::string safeSection = lineSafe(section);
    const std::string keyName = trimmed(safeKey);
    if (keyName.find('=') != std::string::npos || keyName.starts_with('['))
        return std::nullopt;

    profile::Document document{bytes};
    std::vector<std::pair<std::pair<std::string, std::string>, std::optional<std::string>>> others;
    for (const auto &name : namesIn(bytes)) {
        if (maybeSameName(name.first, safeSection) && maybeSameName(name.second, safeKey))
            continue;
        others.push_back({name, document.lookup(name.first, name.second)});
    }

    document.set(section, key, value);
    if (const auto changed = checkOnlyTheKeyChanged(bytes, document.bytes(), section, key, value))
        return changed;

    const std::string expected =
        trimmed(lineSafe(value)).substr(0, profile::Document::maxValueLength);
    if (document.lookup(section, key) != expected)
        return "the written value does not read back";
    for (const auto &[name, before] : others) {
        if (document.lookup(name.first, name.second) != before)
            return "another key changed: [" + name.first + "] " + name.second;
    }
    return std::nullopt;
}

} // namespace velturine::fuzz
