/*
 * Keeps visited places newest first, with FIndex at the current one, and never more than FMaxCount
 * of them.
 */
#include "html/view/page_history.h"

namespace tovrik::html {

bool PageHistory::Push(const HistoryEntry& left, const HistoryEntry& reached) {
    const bool moved = !left.SameDocument(reached) || left.Position != reached.Position;
    if (FMaxCount == 0 || reached.File.empty() || !moved) {
        return false;
    }
    if (!FEntries.empty() && !left.File.empty()) {
        FEntries[FIndex] = left;
        // With C, B, A and the reader at B, going to D drops C and gives D, B, A.
        FEntries.erase(FEntries.begin(), FEntries.begin() + FIndex);
    }
    FIndex = 0;
    FEntries.insert(FEntries.begin(), reached);
    if (std::ssize(FEntries) > FMaxCount) {
        FEntries.pop_back();
    }
    return true;
}

void PageHistory::MoveTo(int index, const HistoryEntry& left) {
    if (!Has(index)) {
        return;
    }
    if (!left.File.empty()) {
        FEntries[FIndex] = left;
    }
    FIndex = index;
}

bool PageHistory::SetMaxCount(int count) {
    if (count < 0) {
        return false;
    }
    // Lowering the limit empties even a list that would still fit, so Push never has more than one
    // entry to remove.
    const bool lowered = count < FMaxCount;
    FMaxCount = count;
    return lowered && Clear();
}

bool PageHistory::Clear() {
    const bool hadEntries = !FEntries.empty();
    FEntries.clear();
    FIndex = 0;
    return hadEntries;
}

}  // namespace tovrik::html
