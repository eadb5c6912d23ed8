#pragma once

#include <iterator>
#include <optional>
#include <utility>
#include <vector>

namespace tovrik::html {

// What a control has shown, newest first. A bool result tells whether the list changed.
//
// `left` is the current entry as the reader leaves it. Without one, as when the control shows
// something that cannot come back, the entries stay as they were recorded.
template <typename Entry>
class HistoryList {
public:
    const std::vector<Entry>& Entries() const { return FEntries; }
    int Index() const { return FIndex; }
    bool Has(int index) const { return index >= 0 && index < std::ssize(FEntries); }

    int MaxCount() const { return FMaxCount; }
    // A list that is longer must be cleared.
    void SetMaxCount(int count) { FMaxCount = count; }

    // Records a move. The entries that lay ahead of `left` are dropped.
    bool Add(std::optional<Entry> left, Entry reached) {
        if (FMaxCount == 0) {
            return false;
        }
        if (left && !FEntries.empty()) {
            FEntries[FIndex] = std::move(*left);
            FEntries.erase(FEntries.begin(), FEntries.begin() + FIndex);
        }
        FEntries.insert(FEntries.begin(), std::move(reached));
        FIndex = 0;
        if (Has(FMaxCount)) {
            FEntries.pop_back();
        }
        return true;
    }

    // Makes another entry the current one, if it still exists.
    void MoveTo(int index, std::optional<Entry> left) {
        if (!Has(index)) {
            return;
        }
        if (left) {
            FEntries[FIndex] = std::move(*left);
        }
        FIndex = index;
    }

    bool Clear() {
        FIndex = 0;
        return !std::exchange(FEntries, {}).empty();
    }

private:
    std::vector<Entry> FEntries;
    int FIndex = 0;
    int FMaxCount = 0;
};

}  // namespace tovrik::html
