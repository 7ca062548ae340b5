// SPDX-License-Identifier: GPL-3.0-or-later
#include "process/catalogue_check.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace velturine
{

namespace
{

constexpr unsigned char kMagic[16] = {0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95,
                                      0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};

// The sections of the file.
enum Section : unsigned char {
    kContexts = 0x2f,
    kHashes = 0x42,
    kMessages = 0x69,
    kNumerusRules = 0x88,
    kDependencies = 0x96,
    kLanguage = 0xa7,
};

// The fields of a message record.
enum Field : unsigned char {
    kEnd = 1,
    kTranslation = 3,
    kObsolete = 5,
    kSource = 6,
    kContext = 7,
    kComment = 8,
};

// Big-endian reads within a block whose bounds the caller has checked.
std::uint32_t read32(std::string_view block, std::size_t at)
{
    const auto byte = [&](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(block[at + i]));
    };
    return (byte(0) << 24) | (byte(1) << 16) | (byte(2) << 8) | byte(3);
}

std::uint32_t read16(std::string_view block, std::size_t at)
{
    return (static_cast<std::uint32_t>(static_cast<unsigned char>(block[at])) << 8) |
           static_cast<unsigned char>(block[at + 1]);
}

// Reads the records of the messages section, each from its start to its end
// field, marks where each starts in `starts` (one flag a byte of the
// section), and keeps their texts in `messages` where given; false when one
// is damaged or runs out of the section.
bool readRecords(std::string_view block, std::vector<bool> &starts,
                 std::vector<CatalogueCheck::Message> *messages)
{
    starts.assign(block.size(), false);
    std::size_t at = 0;
    while (at < block.size()) {
        starts[at] = true;
        CatalogueCheck::Message message;
        for (;;) {
            if (at >= block.size())
                return false;
            const auto field = static_cast<unsigned char>(block[at++]);
            if (field == kEnd)
                break;
            if (block.size() - at < 4)
                return false;
            if (field == kObsolete) {
                at += 4;
                continue;
            }
            if (field != kTranslation && field != kSource && field != kContext && field != kComment)
                return false;
            const std::uint32_t length = read32(block, at);
            at += 4;
            if (length > block.size() - at)
                return false;
            // A translation is UTF-16: whole pairs of bytes.
            if (field == kTranslation && length % 2 != 0)
                return false;
            if (messages) {
                const std::string_view text = block.substr(at, length);
                if (field == kSource)
                    message.source = text;
                else if (field == kContext)
                    message.context = text;
                else if (field == kComment)
                    message.comment = text;
            }
            at += length;
        }
        if (messages)
            messages->push_back(std::move(message));
    }
    return true;
}

// The hash table: pairs of a hash and a record's start, in the order of the
// hashes, as the translator's binary search takes them.
bool hashesFit(std::string_view block, const std::vector<bool> &starts)
{
    if (block.empty() || block.size() % 8 != 0)
        return false;
    std::uint32_t previous = 0;
    for (std::size_t at = 0; at < block.size(); at += 8) {
        const std::uint32_t hash = read32(block, at);
        if (hash < previous)
            return false;
        previous = hash;
        const std::size_t start = read32(block, at + 4);
        if (start >= starts.size() || !starts[start])
            return false;
    }
    return true;
}

// The table of contexts: a count of buckets, for each a place (in pairs of
// bytes past the buckets) where a row of names begins, each a length byte
// and that many bytes, up to a zero length.
bool contextsFit(std::string_view block)
{
    if (block.size() < 2)
        return false;
    const std::size_t buckets = read16(block, 0);
    if (buckets == 0 || 2 + 2 * buckets > block.size())
        return false;
    for (std::size_t b = 0; b < buckets; ++b) {
        const std::size_t place = read16(block, 2 + 2 * b);
        if (place == 0)
            continue;
        std::size_t at = 2 + 2 * buckets + 2 * place;
        for (;;) {
            if (at >= block.size())
                return false;
            const auto length = static_cast<unsigned char>(block[at++]);
            if (length == 0)
                break;
            if (length > block.size() - at)
                return false;
            at += length;
        }
    }
    return true;
}

// The plural rules: conditions (an operator byte, then one number, two for a
// range) joined by "and" or "or", rules apart by a separator byte.
bool numerusRulesFit(std::string_view block)
{
    constexpr unsigned char kOperator = 0x07, kBetween = 0x04, kFlags = 0x78;
    constexpr unsigned char kAnd = 0xfd, kOr = 0xfe, kNewRule = 0xff;
    std::size_t at = 0;
    for (;;) {
        if (at >= block.size())
            return false;
        const auto code = static_cast<unsigned char>(block[at++]);
        const unsigned char op = code & kOperator;
        if (op == 0 || op > kBetween || (code & ~(kOperator | kFlags)) != 0)
            return false;
        const std::size_t numbers = op == kBetween ? 2 : 1;
        if (numbers > block.size() - at)
            return false;
        at += numbers;
        if (at == block.size())
            return true;
        const auto joint = static_cast<unsigned char>(block[at++]);
        if (joint != kAnd && joint != kOr && joint != kNewRule)
            return false;
    }
}

} // namespace

std::optional<std::vector<CatalogueCheck::Message>> CatalogueCheck::messages(std::string_view bytes)
{
    std::vector<Message> found;
    if (!check(bytes, &found))
        return std::nullopt;
    return found;
}

bool CatalogueCheck::isSound(std::string_view bytes)
{
    // Checked only: the texts are not copied out.
    return check(bytes, nullptr);
}

bool CatalogueCheck::check(std::string_view bytes, std::vector<Message> *found)
{
    if (bytes.size() > kMaxBytes || bytes.size() < sizeof kMagic ||
        std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
        return false;
    std::string_view contexts, hashes, records;
    bool seen[256] = {};
    for (std::size_t at = sizeof kMagic; at < bytes.size();) {
        if (bytes.size() - at < 5)
            return false;
        const auto tag = static_cast<unsigned char>(bytes[at]);
        const std::uint32_t length = read32(bytes, at + 1);
        at += 5;
        if (length == 0 || length > bytes.size() - at || seen[tag])
            return false;
        seen[tag] = true;
        const std::string_view block = bytes.substr(at, length);
        switch (tag) {
        case kContexts:
            contexts = block;
            break;
        case kHashes:
            hashes = block;
            break;
        case kMessages:
            records = block;
            break;
        case kNumerusRules:
            if (!numerusRulesFit(block))
                return false;
            break;
        case kLanguage:
            break;
        default: // other catalogues to open (kDependencies), or no section known
            return false;
        }
        at += length;
    }
    std::vector<bool> starts;
    if (!readRecords(records, starts, found) || records.empty() || !hashesFit(hashes, starts))
        return false;
    return !seen[kContexts] || contextsFit(contexts);
}

} // namespace velturine
