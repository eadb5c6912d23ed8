#include "engine/directory.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "platform/text.h"

namespace tovrik {
namespace {

// A search reads at most four records of the book beyond the sample.
constexpr std::size_t kSampleStep = 16;
// Of each entry while the directory is made: a rank to sort, and its place in the result.
constexpr std::uint64_t kSortingBytes = sizeof(std::uint32_t) + sizeof(std::uint64_t);
constexpr std::uint64_t kMaxNameBytes = std::numeric_limits<std::uint32_t>::max();
// What the hash map spends on one name listed as another's, near enough.
constexpr std::uint64_t kListedAsBytes = 48;

// Ignoring case, then with case.
bool NameBefore(std::string_view a, std::string_view b) {
    const int order = CompareText(a, b);
    return order < 0 || (order == 0 && a < b);
}

}  // namespace

DirectoryDraft::DirectoryDraft(std::uint64_t bound, std::uint64_t bookSize) : Bound(bound) {
    // Without a bound, room for a book of gigabytes could be more than the machine lends: the
    // entries grow as they come.
    if (bound == kUnboundedDirectory) {
        return;
    }
    // A packed byte unpacks to two letters at most.
    const std::uint64_t nameBytes = std::min({bound, 2 * bookSize, kMaxNameBytes});
    const std::uint64_t entries = std::min(bound / CostOf(1, 0), bookSize / kMinHeaderSize + 1);
    Offsets.reserve(entries);
    NameEnds.reserve(entries);
    Names.reserve(nameBytes);
}

bool DirectoryDraft::Add(std::uint64_t offset, std::string_view name) {
    const std::uint64_t nameBytes = Names.size() + name.size();
    if (nameBytes > kMaxNameBytes || CostOf(Size() + 1, nameBytes) > Bound) {
        return false;
    }
    Offsets.push_back(offset);
    Names.insert(Names.end(), name.begin(), name.end());
    NameEnds.push_back(static_cast<std::uint32_t>(nameBytes));
    return true;
}

std::string_view DirectoryDraft::Name(std::size_t index) const {
    const std::uint32_t start = index == 0 ? 0 : NameEnds[index - 1];
    return {Names.data() + start, NameEnds[index] - start};
}

std::uint64_t DirectoryDraft::Bytes() const {
    return CostOf(Size(), Names.size());
}

std::uint64_t DirectoryDraft::CostOf(std::uint64_t entries, std::uint64_t nameBytes) {
    return entries * (sizeof(std::uint64_t) + sizeof(std::uint32_t) + kSortingBytes) + nameBytes;
}

BookDirectory::BookDirectory(const DirectoryDraft& draft, DirectoryOrder order, RecordSource read)
    : Read(std::move(read)) {
    std::vector<std::uint32_t> ranks(draft.Size());
    std::iota(ranks.begin(), ranks.end(), 0);
    // A tie goes to the earlier record, as a stable sort would have it.
    if (order == DirectoryOrder::AsInFile) {
        std::ranges::sort(ranks, [&draft](std::uint32_t a, std::uint32_t b) {
            const std::string_view x = draft.Name(a);
            const std::string_view y = draft.Name(b);
            return NameBefore(x, y) || (x == y && a < b);
        });
    } else {
        std::ranges::sort(ranks, [&draft](std::uint32_t a, std::uint32_t b) {
            const int compared = CompareText(draft.Name(a), draft.Name(b));
            return compared < 0 || (compared == 0 && a < b);
        });
        MergeSpellings(draft, ranks);
    }
    TakeSample(draft, ranks);
    Offsets.reserve(draft.Size());
    if (order == DirectoryOrder::AsInFile) {
        for (std::size_t record = 0; record < draft.Size(); ++record) {
            Offsets.push_back(draft.Offset(record));
        }
        ByName = std::move(ranks);
    } else {
        for (const std::uint32_t record : ranks) {
            Offsets.push_back(draft.Offset(record));
        }
        Offsets.shrink_to_fit();
    }
}

// Of each run of spellings, the last record stays, under the name of the first.
void BookDirectory::MergeSpellings(const DirectoryDraft& draft, std::vector<std::uint32_t>& ranks) {
    std::size_t kept = 0;
    for (const std::uint32_t record : ranks) {
        if (kept > 0 && SameText(draft.Name(ranks[kept - 1]), draft.Name(record))) {
            const auto earliest = static_cast<std::uint32_t>(kept - 1);
            ListedAs.try_emplace(earliest, draft.Offset(ranks[earliest]));
            ranks[earliest] = record;
        } else {
            ranks[kept++] = record;
        }
    }
    ranks.resize(kept);
}

void BookDirectory::TakeSample(const DirectoryDraft& draft,
                               const std::vector<std::uint32_t>& ranks) {
    SampleEnds.reserve((ranks.size() + kSampleStep - 1) / kSampleStep);
    std::size_t nameBytes = 0;
    for (std::size_t rank = 0; rank < ranks.size(); rank += kSampleStep) {
        nameBytes += draft.Name(ranks[rank]).size();
    }
    SampleNames.reserve(nameBytes);
    for (std::size_t rank = 0; rank < ranks.size(); rank += kSampleStep) {
        const std::string_view name = draft.Name(ranks[rank]);
        SampleNames.insert(SampleNames.end(), name.begin(), name.end());
        SampleEnds.push_back(static_cast<std::uint32_t>(SampleNames.size()));
    }
}

std::optional<DirectoryEntry> BookDirectory::At(std::size_t index) const {
    return index < Size() ? std::optional(Entry(index)) : std::nullopt;
}

std::optional<DirectoryEntry> BookDirectory::Find(std::string_view name) const {
    const std::size_t rank =
        FirstRankNotBefore([name](std::string_view other) { return NameBefore(other, name); });
    if (rank >= Size()) {
        return std::nullopt;
    }
    auto entry = Entry(RecordOf(rank));
    return entry.Name == name ? std::optional(std::move(entry)) : std::nullopt;
}

std::optional<DirectoryEntry> BookDirectory::FindIgnoringCase(std::string_view name) const {
    const std::size_t first =
        FirstRankNotBefore([name](std::string_view other) { return CompareText(other, name) < 0; });
    const std::size_t last = FirstRankNotBefore(
        [name](std::string_view other) { return CompareText(other, name) <= 0; });
    if (first >= last) {
        return std::nullopt;
    }
    // Of the spellings, the first in the listing.
    const std::size_t record =
        ByName.empty() ? first : *std::min_element(ByName.begin() + first, ByName.begin() + last);
    auto entry = Entry(record);
    return SameText(entry.Name, name) ? std::optional(std::move(entry)) : std::nullopt;
}

std::uint64_t BookDirectory::Bytes() const {
    return Offsets.capacity() * sizeof(std::uint64_t) + ByName.capacity() * sizeof(std::uint32_t) +
           SampleNames.capacity() + SampleEnds.capacity() * sizeof(std::uint32_t) +
           (ListedAs.empty()
                ? 0
                : ListedAs.size() * kListedAsBytes + ListedAs.bucket_count() * sizeof(void*));
}

std::string BookDirectory::NameOfRank(std::size_t rank) const {
    return Entry(RecordOf(rank)).Name;
}

std::string_view BookDirectory::SampleName(std::size_t sample) const {
    const std::uint32_t start = sample == 0 ? 0 : SampleEnds[sample - 1];
    return {SampleNames.data() + start, SampleEnds[sample] - start};
}

std::size_t BookDirectory::FirstRankNotBefore(
    const std::function<bool(std::string_view name)>& before) const {
    // The sample says between which two of its names the answer lies, and the book the rest.
    std::size_t samples = 0;
    std::size_t count = SampleEnds.size();
    while (count > 0) {
        const std::size_t half = count / 2;
        if (before(SampleName(samples + half))) {
            samples += half + 1;
            count -= half + 1;
        } else {
            count = half;
        }
    }
    std::size_t first = samples == 0 ? 0 : (samples - 1) * kSampleStep + 1;
    std::size_t last = std::min(samples * kSampleStep, Size());
    while (first < last) {
        const std::size_t middle = first + (last - first) / 2;
        if (before(NameOfRank(middle))) {
            first = middle + 1;
        } else {
            last = middle;
        }
    }
    return first;
}

DirectoryEntry BookDirectory::Entry(std::size_t record) const {
    DirectoryEntry entry = Read(Offsets[record]);
    if (const auto listed = ListedAs.find(static_cast<std::uint32_t>(record));
        listed != ListedAs.end()) {
        entry.ListedName = Read(listed->second).Name;
    }
    return entry;
}

}  // namespace tovrik
