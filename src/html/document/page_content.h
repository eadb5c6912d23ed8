#pragma once

#include <deque>
#include <string>
#include <unordered_map>

#include "html/document/cell.h"
#include "html/document/fonts.h"
#include "html/document/form.h"
#include "html/document/image_map.h"

namespace tovrik::html {

// All that belongs to one page and goes with it. Blocks point into the links and the forms, which
// therefore never move. Nothing here points to a block, so a block can be dropped at any time.
struct PageContent {
    // Both outlive the page.
    PageContent(const DocumentHost& host, PageDefaults& defaults)
        : Host(host), Defaults(defaults), Fonts(host.Fonts, defaults) {}

    const DocumentHost& Host;
    PageDefaults& Defaults;
    // What the page's blocks hold of the host's memory, given back with them.
    MemoryCharge Memory{Host.Memory};
    FontTable Fonts;

    std::deque<TUrlTarget> Links;
    std::deque<ThtmlForm> HtmlFormList;
    MapList Maps;
    // From a name in upper case to the number that its block carries.
    std::unordered_map<std::string, int> AnchorList;
    TCell Body;

    std::string BackgroundName;  // until the picture has been asked for
    PicturePtr BackgroundBitmap;

    // What the last layout found.
    Placement Placed;
    Coord Height = 0;
};

}  // namespace tovrik::html
