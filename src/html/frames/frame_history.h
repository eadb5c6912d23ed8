#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "html/document/document.h"
#include "html/parser/document_head.h"

namespace tovrik::html {

class TFrameSet;

// A reading position and the file that it belongs to.
struct FramePlace {
    std::string File;
    ReadingPosition Position;
};

struct FrameHistoryEntry {
    // Several entries share a set whose only viewer went from one document to another.
    std::shared_ptr<TFrameSet> Set;
    std::string File;
    DocumentHead Head;
    // Where that only viewer stood. The frames of other sets remember their own places.
    std::optional<FramePlace> Place;
};

// The top sets that a frame viewer has shown, newest first. An entry keeps its set alive. A
// bool result tells whether the list changed.
class FrameHistory {
public:
    const std::vector<FrameHistoryEntry>& Entries() const { return FEntries; }
    int Index() const { return FIndex; }
    bool Has(int index) const;
    int MaxCount() const { return FMaxCount; }

    // Records a move. The entries that lay ahead of the one left are dropped.
    bool Add(FrameHistoryEntry left, FrameHistoryEntry reached);
    // Notes how the current entry was left, and makes another the current one if it still exists.
    void MoveTo(int index, FrameHistoryEntry left);
    // Clears the list.
    bool SetMaxCount(int count);
    bool Clear();

private:
    std::vector<FrameHistoryEntry> FEntries;
    int FIndex = 0;
    int FMaxCount = 0;
};

}  // namespace tovrik::html
