/*
 * Keeps the entries newest first, with FIndex at the current one, so going back raises the index.
 */
#include "html/frames/frame_history.h"

#include <utility>

namespace tovrik::html {

bool FrameHistory::Has(int index) const {
    return index >= 0 && std::cmp_less(index, FEntries.size());
}

bool FrameHistory::Add(FrameHistoryEntry left, FrameHistoryEntry reached) {
    if (FMaxCount == 0) {
        return false;
    }
    if (!FEntries.empty()) {
        FEntries[FIndex] = std::move(left);
    }
    // Drops the entries newer than the current one: with C, B, A and FIndex at B, adding D leaves
    // D, B, A.
    FEntries.erase(FEntries.begin(), FEntries.begin() + FIndex);
    FEntries.insert(FEntries.begin(), std::move(reached));
    FIndex = 0;
    // True only when the list is one entry too long.
    if (Has(FMaxCount)) {
        FEntries.pop_back();
    }
    return true;
}

void FrameHistory::MoveTo(int index, FrameHistoryEntry left) {
    if (Has(index)) {
        FEntries[FIndex] = std::move(left);
        FIndex = index;
    }
}

bool FrameHistory::SetMaxCount(int count) {
    FMaxCount = count;
    return Clear();
}

bool FrameHistory::Clear() {
    FIndex = 0;
    return !std::exchange(FEntries, {}).empty();
}

}  // namespace tovrik::html
