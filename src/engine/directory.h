#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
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

// The record whose header starts at an offset of the book. It throws EInOutError when the record
// cannot be read, or is no longer what it was.
using RecordSource = std::function<DirectoryEntry(std::uint64_t offset)>;

constexpr std::uint64_t kUnboundedDirectory = std::numeric_limits<std::uint64_t>::max();

// The entries of a book as its scan meets them: where each record starts, and its name. It takes
// no more memory than its bound, counting what sorting it will need, and refuses what would pass
// it.
class DirectoryDraft {
public:
    DirectoryDraft() = default;
    // Under a bound, it sets aside room for as many entries as a book of that size can hold and the
    // bound lets in: what it does not fill costs nothing, and what it fills is never copied.
    DirectoryDraft(std::uint64_t bound, std::uint64_t bookSize);

    // False, and nothing added, when the entry does not fit.
    bool Add(std::uint64_t offset, std::string_view name);

    std::size_t Size() const { return Offsets.size(); }
    std::uint64_t Offset(std::size_t index) const { return Offsets[index]; }
    std::string_view Name(std::size_t index) const;

    // As the bound counts them.
    std::uint64_t Bytes() const;

private:
    static std::uint64_t CostOf(std::uint64_t entries, std::uint64_t nameBytes);

    std::uint64_t Bound = kUnboundedDirectory;
    std::vector<std::uint64_t> Offsets;
    std::vector<std::uint32_t> NameEnds;
    std::vector<char> Names;
};

// The entries of a book. It keeps where each record lies, in its order, and a few of the names for
// its searches: the rest is read from the book when it is asked for, a handful of records each
// time. Look-ups are binary searches, and answer with the first match in the directory's order, or
// nothing. What the source throws passes through: a book that cannot be read is not one that lacks
// the entry.
class BookDirectory {
public:
    BookDirectory() = default;
    // `read` must outlive the directory.
    BookDirectory(const DirectoryDraft& draft, DirectoryOrder order, RecordSource read);

    std::size_t Size() const { return Offsets.size(); }
    // Nothing past the end.
    std::optional<DirectoryEntry> At(std::size_t index) const;

    std::optional<DirectoryEntry> Find(std::string_view name) const;
    std::optional<DirectoryEntry> FindIgnoringCase(std::string_view name) const;

    // What it holds of memory.
    std::uint64_t Bytes() const;

private:
    // Ranks count in the order of the names: ignoring case, then with case, then as in the file.
    std::size_t RecordOf(std::size_t rank) const { return ByName.empty() ? rank : ByName[rank]; }
    std::string NameOfRank(std::size_t rank) const;
    std::string_view SampleName(std::size_t sample) const;
    // The first rank whose name is not `before` the key.
    std::size_t FirstRankNotBefore(const std::function<bool(std::string_view name)>& before) const;
    DirectoryEntry Entry(std::size_t record) const;
    void MergeSpellings(const DirectoryDraft& draft, std::vector<std::uint32_t>& ranks);
    void TakeSample(const DirectoryDraft& draft, const std::vector<std::uint32_t>& ranks);

    RecordSource Read;
    std::vector<std::uint64_t> Offsets;  // in the order of the listing
    // Empty when the listing is sorted, and is the order of the names itself.
    std::vector<std::uint32_t> ByName;
    // Of the records whose listed name is another's: where that other lies.
    std::unordered_map<std::uint32_t, std::uint64_t> ListedAs;
    // The name of every kSampleStep-th rank.
    std::vector<char> SampleNames;
    std::vector<std::uint32_t> SampleEnds;
};

}  // namespace tovrik
