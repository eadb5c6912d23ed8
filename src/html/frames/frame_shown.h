#pragma once

#include <optional>
#include <string>

#include "html/document/document.h"

namespace tovrik::html {

enum class PanelKind { Frame, Set };

// What one panel on screen shows, and where its reader stands. Sets that lie between frames are
// panels too, since a link may put a page in place of one.
struct FrameShown {
    // As FrameForLink names it.
    std::string Name;
    // The panel that made this one: a frame that shows a frame document, or a set that a page took
    // over. Empty for the panels of the top document.
    std::string Holder;
    PanelKind Kind = PanelKind::Frame;
    // A frame's file. For a set the page that took it over, if one has; else empty.
    std::string File;
    // Nothing for a set, for a frame that shows one, and for an empty frame.
    std::optional<ReadingPosition> Position;
};

}  // namespace tovrik::html
