#pragma once

#include <memory>
#include <optional>
#include <string>

#include "html/document/document.h"
#include "html/parser/document_head.h"
#include "html/view/history_list.h"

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

// An entry keeps its set alive.
using FrameHistory = HistoryList<FrameHistoryEntry>;

}  // namespace tovrik::html
