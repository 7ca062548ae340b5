// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velturine::profile
{

/// The bytes of one record file, read and changed in memory.
///
/// Lines end at LF, CRLF or a lone CR. A line "[name]" opens a section (the
/// name runs to the last "]" of the line; text after it is ignored). Other
/// non-blank lines are key lines: the key is the text before the first "=",
/// the value the text after it; a line without "=" is a key with no value.
/// Lines before the first section belong to the section "". Only the first
/// section of a name is searched, and in it the first line of a key.
/// Blanks are space, tab and ^Z. A UTF-8 byte order mark is skipped.
///
/// Names are compared without their surrounding blanks and without regard to
/// letter case; CR, LF and NUL in a name count as blanks, as they cannot stand
/// in a line. Names are UTF-8: ASCII letters and the letters of the Western
/// European (Windows-1252) set in their UTF-8 form (À-Þ, Š, Œ, Ž, Ÿ and their
/// small forms) compare equal to their other case. Other characters, and bytes
/// that are not UTF-8, compare as they are: a file written in Windows-1252 by
/// an older copy is still read, with its ASCII names matched as before.
///
/// Changes touch only the line of the key, or add lines; every other byte
/// stays as it was.
class Document
{
  public:
    /// The longest value a read returns, in bytes, unless asked for more.
    static constexpr std::size_t maxValueLength = 2047;
    /// A limit that keeps every value whole.
    static constexpr std::size_t wholeValue = std::string::npos;

    /// An empty document, as for a file that does not exist.
    Document() = default;
    /// A document holding these file bytes.
    explicit Document(std::string bytes) : m_bytes(std::move(bytes)) {}

    /// Reads a file; a file that is missing or cannot be read gives an empty document.
    static Document readFile(const std::filesystem::path &file);

    /// The value of a key by the read rules (trimmed, one quote pair removed,
    /// at most `limit` bytes), or nothing if the section or key is missing. A
    /// UTF-8 value is cut at a character boundary, never inside a character.
    std::optional<std::string> lookup(std::string_view section, std::string_view key,
                                      std::size_t limit = maxValueLength) const;
    /// The key's value as UTF-8 text (see textFromFile), or the default exactly as given.
    std::string readString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) const;
    /// The key's value read as a whole number, or the default.
    std::int32_t readInteger(std::string_view section, std::string_view key,
                             std::int32_t defaultValue) const;

    /// Stores a value by the write rules (see encodeValue), replacing the key's
    /// line where it stands or adding one at the end of the section or file.
    void set(std::string_view section, std::string_view key, std::string_view value);
    /// Takes the key's line out, the one a lookup reads; every other byte stays.
    void remove(std::string_view section, std::string_view key);

    /// The file bytes as they are now.
    const std::string &bytes() const { return m_bytes; }

    /// The text a value is stored as: CR, LF and NUL become blanks, surrounding
    /// blanks go (reading drops them anyway), and a value that begins and ends
    /// with the same quote character gets one double quote added at each end.
    static std::string encodeValue(std::string_view value);

    /// Values are stored as UTF-8. Older files hold 8-bit Western text
    /// (Windows-1252): a value that is not valid UTF-8 is read as that and
    /// returned as UTF-8, so that a name written so keeps its letters.
    static std::string textFromFile(std::string_view value);
    /// Whether the bytes are valid UTF-8 (no overlong forms, no surrogates).
    static bool isUtf8(std::string_view bytes);

  private:
    std::string m_bytes;
};

} // namespace velturine::profile
