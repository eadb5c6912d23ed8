#include "engine/directory.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "platform/text.h"

namespace tovrik {

BookDirectory::BookDirectory(std::vector<DirectoryEntry> records, DirectoryOrder order)
    : Records(std::move(records)), Listed(Records.size()) {
    std::iota(Listed.begin(), Listed.end(), 0);
    ByName = Listed;
    const auto nameOf = [this](std::size_t index) { return NameOf(index); };
    if (order == DirectoryOrder::AsInFile) {
        std::ranges::stable_sort(ByName, {}, nameOf);
    }
    std::ranges::stable_sort(ByName, TextLess(), nameOf);
    if (order == DirectoryOrder::Sorted) {
        ByName = Listed = MergeSpellings();
    }
}

std::vector<std::size_t> BookDirectory::MergeSpellings() {
    std::vector<std::size_t> merged;
    for (const std::size_t index : ByName) {
        if (!merged.empty() && SameText(NameOf(merged.back()), NameOf(index))) {
            Records[index].ListedName = Records[merged.back()].ListedName;
            merged.pop_back();
        }
        merged.push_back(index);
    }
    return merged;
}

const DirectoryEntry* BookDirectory::At(std::size_t index) const {
    return index < Listed.size() ? &Records[Listed[index]] : nullptr;
}

const DirectoryEntry* BookDirectory::Find(std::string_view name) const {
    const auto spellings = Spellings(name);
    const auto found = std::ranges::lower_bound(
        spellings, name, {}, [this](std::size_t index) { return NameOf(index); });
    return found != spellings.end() && NameOf(*found) == name ? &Records[*found] : nullptr;
}

const DirectoryEntry* BookDirectory::FindIgnoringCase(std::string_view name) const {
    const auto spellings = Spellings(name);
    return spellings.empty() ? nullptr : &Records[std::ranges::min(spellings)];
}

std::span<const std::size_t> BookDirectory::Spellings(std::string_view name) const {
    const auto nameOf = [this](std::size_t index) { return NameOf(index); };
    return {std::ranges::lower_bound(ByName, name, TextLess(), nameOf),
            std::ranges::upper_bound(ByName, name, TextLess(), nameOf)};
}

}  // namespace tovrik
