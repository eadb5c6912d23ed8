#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/record_header.h"

namespace tovrik {

enum class DirectoryOrder {
    // Every entry, duplicates included.
    AsInFile,
    // By TextLess. Of names that differ only in case, the last record is the one that is kept.
    Sorted,
};

struct DirectoryEntry {
    tRecordHeader Header;
    std::uint64_t BodyOffset = 0;  // of the first byte after the header
    std::string Name;              // as the header unpacks
    std::string ListedName;        // Name, or that of the earliest record that this one replaced
};

// The entries of a book. Look-ups are binary searches, and answer with the first match in the
// directory's order, or null.
class BookDirectory {
public:
    BookDirectory() = default;
    // `records` are in the order of the file.
    BookDirectory(std::vector<DirectoryEntry> records, DirectoryOrder order);

    // Null past the end.
    const DirectoryEntry* At(std::size_t index) const;

    const DirectoryEntry* Find(std::string_view name) const;
    const DirectoryEntry* FindIgnoringCase(std::string_view name) const;

private:
    std::string_view NameOf(std::size_t index) const { return Records[index].Name; }
    std::vector<std::size_t> MergeSpellings();
    // The part of ByName that matches ignoring case.
    std::span<const std::size_t> Spellings(std::string_view name) const;

    std::vector<DirectoryEntry> Records;
    // Both hold indexes into Records.
    std::vector<std::size_t> Listed;
    std::vector<std::size_t> ByName;  // ignoring case, then with case, then as in the file
};

}  // namespace tovrik
