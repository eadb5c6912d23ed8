#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "html/document/section_base.h"

namespace tovrik::html {

// Blocks one below the other: the body of a document, a table cell or a caption. The operations are
// those of TSectionBase, and find their block by bisection.
class TCell {
public:
    TCell() = default;
    // Clones the blocks.
    TCell(const TCell& other);
    TCell(TCell&&) = default;
    TCell& operator=(TCell&&) = default;

    // A null block is ignored.
    void AddSection(std::unique_ptr<TSectionBase> block);
    void RefreshFonts(FontTable& fonts);

    bool Empty() const { return Blocks.empty(); }
    std::size_t Count() const { return Blocks.size(); }
    const TSectionBase& operator[](std::size_t index) const { return *Blocks[index].Section; }

    // Lets an EProcessError through, to the cell that is laying out the table around this one.
    WidthLimits WidthRange(const LayoutContext& context);
    // A block that cannot be laid out is reported and dropped for good.
    PageExtent Layout(const LayoutContext& context, Coord width);
    void Place(Point corner, Placement& placement);

    void Paint(Painter& painter, Coord paintWidth) const;

    // The index of the first block that ends below `y`; Count() when there is none.
    std::size_t SectionAtY(Coord y) const;
    std::optional<TUrlTarget> UrlAt(Point point, const MapList& maps) const;
    std::optional<TextPosition> CursorAt(Point point) const;
    std::optional<Point> PositionToXY(TextPosition position) const;
    std::optional<TextPosition> SearchText(const SearchQuery& query) const;
    void CopySelection(TextRange selection, SelTextBuf& target) const;

private:
    struct Block {
        std::unique_ptr<TSectionBase> Section;
        Coord Reach = 0;  // how far down this block or any before it paints
    };
    using Iterator = std::vector<Block>::const_iterator;

    Iterator FirstReaching(Coord y) const;
    Iterator FirstEndingAfter(TextPosition position) const;

    std::vector<Block> Blocks;
};

}  // namespace tovrik::html
