// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velturine
{

/// The structure of a compiled translation catalogue (a .qm file), checked
/// before Qt's translator takes it: that translator trusts every offset and
/// length in the file, so a damaged one can make it read far outside. A
/// catalogue is sound when it starts with the format's magic number, its
/// sections (each a tag, a length and that many bytes) fill the file exactly,
/// each known and at most once, its messages section is a row of whole
/// records that end within it, its hash table lists each record's start in
/// the order of the hashes, and its table of contexts, when it has one, leads
/// only to names within it. A catalogue that would have Qt open others beside
/// it is refused: the game's never do, and those would go unchecked.
class CatalogueCheck
{
  public:
    /// One text of the catalogue, as the code asks for it.
    struct Message {
        std::string context;
        std::string source;
        std::string comment;
    };

    /// The largest catalogue taken, in bytes.
    static constexpr std::size_t kMaxBytes = 16 * 1024 * 1024;

    /// The texts of the catalogue `bytes`, or nothing when it is not sound.
    static std::optional<std::vector<Message>> messages(std::string_view bytes);
    /// Whether the catalogue `bytes` is sound.
    static bool isSound(std::string_view bytes);

  private:
    /// Whether `bytes` is sound; its texts go to `found` where given.
    static bool check(std::string_view bytes, std::vector<Message> *found);
};

} // namespace velturine
