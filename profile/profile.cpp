// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile.h"

#include "profile_file_access.h"

#include "common/texts.h"

#include <new>

namespace velturine::profile
{

// Reads and writes keys of a record file, keeping nothing between calls. Each read loads the whole
// file into a new Document and turns a standard exception into the default. Both writers go
// through update(), which hands the edit to updateFile().
std::string readString(const std::filesystem::path &file, std::string_view section,
                       std::string_view key, std::string_view defaultValue)
{
    try {
        return Document::readFile(file).readString(section, key, defaultValue);
    } catch (const std::exception &) {
        // A file too big to hold in memory reads like a missing one.
        return std::string(defaultValue);
    }
}

std::int32_t readInteger(const std::filesystem::path &file, std::string_view section,
                         std::string_view key, std::int32_t defaultValue)
{
    try {
        return Document::readFile(file).readInteger(section, key, defaultValue);
    } catch (const std::exception &) {
        return defaultValue;
    }
}

void update(const std::filesystem::path &file, const std::function<void(Document &)> &edit)
{
    try {
        updateFile(file, edit, SaveCalls{});
    } catch (const std::bad_alloc &) {
        // Only lack of memory is translated here; other exceptions from updateFile() pass on
        // unchanged.
        throw WriteError(
            fillIn(translate("Files", "Not enough memory to rewrite %1"), {file.string()}));
    }
}

void writeStrings(const std::filesystem::path &file, std::string_view section,
                  const std::vector<std::pair<std::string, std::string>> &values)
{
    update(file, [&](Document &document) {
        // Applied in order, so a repeated key ends with its last value: a=1 then A=2 leaves "a=2"
        // if the key was new, since names match regardless of case.
        for (const auto &[key, value] : values)
            document.set(section, key, value);
    });
}

void writeString(const std::filesystem::path &file, std::string_view section, std::string_view key,
                 std::string_view value)
{
    update(file, [&](Document &document) { document.set(section, key, value); });
}

} // namespace velturine::profile
