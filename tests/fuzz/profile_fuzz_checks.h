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

/// Reads every name the text seems to hold; a read must never fail or return
/// more than the longest value. Returns a description of a broken property.
inline std::optional<std::string> checkReader(std::string_view bytes)
{
    const profile::Document document{std::string(bytes)};
    for (const auto &[section, key] : namesIn(bytes)) {
        const std::optional<std::string> value = document.lookup(section, key);
        if (value && value->size() > profile::Document::maxValueLength)
            return "a value longer than the limit came back";
        document.readInteger(section, key, 7);
    }
    return std::nullopt;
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
