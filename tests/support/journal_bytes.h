// The write journal's bytes as the file layer lays them out, for tests that
// build a damaged journal whose checks still hold (re-sealed entries) or cut
// one at the start of an entry.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace kvtest {

/// The kinds of journal entry.
enum JournalKind : uint8_t {
    kJournalSize = 1,    ///< the file had `offset` bytes
    kJournalAbsent = 2,  ///< the file did not exist
    kJournalBytes = 3,   ///< `length` bytes at `offset` follow
    kJournalZeros = 4,   ///< `length` zero bytes at `offset`
    kJournalKept = 5,    ///< the file as it was is at "<name>.undo<offset>"
};

/// The bytes of a head: magic, kind, 3 reserved, name length, offset,
/// length, the head's check, the name and bytes' check.
constexpr size_t kJournalHead = 36;

/// CRC-32 (the polynomial of zlib's `crc32`) of `size` bytes, from `c`.
inline uint32_t journal_crc(uint32_t c, const void* data, size_t size) {
    const auto* p = static_cast<const uint8_t*>(data);
    c = ~c;
    for (size_t i = 0; i < size; ++i) {
        c ^= p[i];
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
    }
    return ~c;
}

/// One entry with both of its checks sealed, as the layer writes it.
inline std::vector<uint8_t> sealed_entry(JournalKind kind, const std::string& name, int64_t offset,
                                         int64_t length, const std::vector<uint8_t>& bytes = {}) {
    std::vector<uint8_t> e(kJournalHead);
    const uint32_t magic = 0x324e524a;
    const auto name_length = static_cast<uint32_t>(name.size());
    std::memcpy(&e[0], &magic, 4);
    e[4] = kind;
    std::memcpy(&e[8], &name_length, 4);
    std::memcpy(&e[12], &offset, 8);
    std::memcpy(&e[20], &length, 8);
    const uint32_t head_check = journal_crc(0, e.data(), e.size());
    const uint32_t body_check =
        journal_crc(journal_crc(0, name.data(), name.size()), bytes.data(), bytes.size());
    std::memcpy(&e[28], &head_check, 4);
    std::memcpy(&e[32], &body_check, 4);
    e.insert(e.end(), name.begin(), name.end());
    e.insert(e.end(), bytes.begin(), bytes.end());
    return e;
}

/// One entry of a journal: where it starts, its kind and its file's name.
struct JournalEntry {
    size_t at;
    uint8_t kind;
    std::string name;
};

/// The whole entries of a journal the layer wrote, in order.
inline std::vector<JournalEntry> journal_entries(const std::vector<uint8_t>& journal) {
    std::vector<JournalEntry> out;
    size_t at = 0;
    while (journal.size() - at >= kJournalHead) {
        uint32_t name_length = 0;
        int64_t length = 0;
        std::memcpy(&name_length, &journal[at + 8], 4);
        std::memcpy(&length, &journal[at + 20], 8);
        const uint8_t kind = journal[at + 4];
        const size_t body = name_length + (kind == kJournalBytes ? static_cast<size_t>(length) : 0);
        if (journal.size() - at - kJournalHead < body) break;
        out.push_back(
            {at, kind,
             std::string(journal.begin() + static_cast<long>(at + kJournalHead),
                         journal.begin() + static_cast<long>(at + kJournalHead) + name_length)});
        at += kJournalHead + body;
    }
    return out;
}

}  // namespace kvtest
