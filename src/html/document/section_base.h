#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "html/document/document_host.h"
#include "html/document/image_map.h"
#include "html/document/text_position.h"

namespace tovrik::html {

class FontTable;
class IndentManager;
class Painter;
class SelTextBuf;
class TFormControlObj;
class TStringBitmapList;

// A block cannot be laid out. Its cell reports that and drops it.
class EProcessError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Alignment : std::uint8_t { Left, Center, Right };

// What blocks need from their document while they are measured and laid out.
struct LayoutContext {
    const DocumentHost& Host;
    TStringBitmapList& Pictures;
    int FontSize;
    bool ShowImages;
    // The page's share of memory, which pays for lines beyond the first of each block.
    MemoryCharge& Memory;
};

struct WidthLimits {
    Coord Min = 0;  // the least that the content can be wrapped to
    Coord Max = 0;  // what it takes without wrapping
};

// What the pass that follows layout collects, in reading order.
struct Placement {
    struct Control {
        const TFormControlObj* Object;
        Point Corner;
    };

    TextPosition Curs = 0;
    std::vector<std::optional<Coord>> AnchorTops;  // by anchor number
    std::vector<Control> Controls;

    // Kept by the document as it shows the controls, so that a scroll looks only at those near the
    // window: the controls in the order of their tops, from the first showing on, the height of
    // the tallest, and those that are shown now.
    std::vector<std::size_t> ByTop;
    Coord Tallest = 0;
    std::vector<std::size_t> InSight;
};

struct SearchQuery {
    TextPosition From;
    std::string_view Text;  // page text, not empty
    LetterCase Case;
};

// A block of a cell: text, a table, a rule or a space.
//
// Layout works relative to the cell, so a table cell is laid out once, before its place is known.
// Place then gives every block its document coordinates, in which all later calls work.
class TSectionBase {
public:
    virtual ~TSectionBase() = default;

    virtual std::unique_ptr<TSectionBase> CreateClone() const = 0;

    // Called once, when the block is complete.
    virtual void Finish() {}
    // Whether the block would change nothing by following `previous`.
    virtual bool Repeats(const TSectionBase& /*previous*/) const { return false; }
    virtual void RefreshFonts(FontTable& /*fonts*/) {}

    // Both may throw EProcessError. Layout puts the block's top at `y`, sets both heights and
    // returns the width that the block wants.
    virtual WidthLimits WidthRange(const LayoutContext& /*context*/) { return {}; }
    virtual Coord Layout(const LayoutContext& context, IndentManager& indents, Coord y) = 0;

    // `corner` is the cell's left edge at the block's top.
    void Place(Point corner, Placement& placement) {
        DrawLeft = corner.X;
        DrawTop = corner.Y;
        StartCurs = placement.Curs;
        PlaceContent(placement);
        Len = placement.Curs - StartCurs;
    }

    // Preformatted text is cut off `paintWidth` right of the cell's edge.
    virtual void Paint(Painter& /*painter*/, Coord /*paintWidth*/) const {}

    virtual std::optional<TUrlTarget> UrlAt(Point /*point*/, const MapList& /*maps*/) const {
        return std::nullopt;
    }
    virtual std::optional<TextPosition> CursorAt(Point /*point*/) const { return std::nullopt; }
    // For a position within the block.
    virtual std::optional<Point> PositionToXY(TextPosition /*position*/) const {
        return std::nullopt;
    }
    virtual std::optional<TextPosition> SearchText(const SearchQuery& /*query*/) const {
        return std::nullopt;
    }
    // For a selection that meets the block.
    virtual void CopySelection(TextRange /*selection*/, SelTextBuf& /*target*/) const {}

    Coord SectionHeight = 0;  // the next block starts this far down
    Coord DrawHeight = 0;     // floats may hang further
    Coord DrawLeft = 0;
    Coord DrawTop = 0;
    TextPosition StartCurs = 0;
    TextPosition Len = 0;

protected:
    TSectionBase() = default;
    TSectionBase(const TSectionBase&) = default;

    // Places what lies inside and moves `placement.Curs` past the block's characters.
    virtual void PlaceContent(Placement& /*placement*/) {}

    Point Corner() const { return {DrawLeft, DrawTop}; }
};

}  // namespace tovrik::html
