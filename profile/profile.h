// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "profile_document.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The record file: reads and writes of single keys in an INI-style text file.
/// Reads never fail: whatever is missing or unreadable gives the default.
/// Writes change only the key's line, and replace the file atomically.
namespace velturine::profile
{

/// A write to the record file could not be done; the file is as it was.
class WriteError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

/// The key's text, or the default exactly as given if the file, section or key is missing.
std::string readString(const std::filesystem::path &file, std::string_view section,
                       std::string_view key, std::string_view defaultValue);
/// The key's text read as a whole number, or the default if it is missing or not a number.
std::int32_t readInteger(const std::filesystem::path &file, std::string_view section,
                         std::string_view key, std::int32_t defaultValue);

/// Stores a text under the key (see Document::encodeValue); throws WriteError.
void writeString(const std::filesystem::path &file, std::string_view section, std::string_view key,
                 std::string_view value);
/// Stores several keys of one section in one atomic replacement of the file:
/// either all of them reach the file or none does. Throws WriteError.
void writeStrings(const std::filesystem::path &file, std::string_view section,
                  const std::vector<std::pair<std::string, std::string>> &values);
/// Applies any changes to the file's document as one atomic read-modify-write. Throws WriteError.
void update(const std::filesystem::path &file, const std::function<void(Document &)> &edit);

} // namespace velturine::profile
