#pragma once

#include <optional>
#include <vector>

#include "html/document/table_grid.h"
#include "html/document/table_widths.h"

namespace tovrik::html {

// A grid of cells with a caption above or below it. Each cell is measured once and laid out once
// per layout, however deep tables nest.
class ThtmlTable final : public TSectionBase {
public:
    ThtmlTable(const TAttributeList& attributes, Alignment justify);

    std::unique_ptr<TSectionBase> CreateClone() const override;
    void Finish() override { Grid.NormalizeSpans(); }
    void RefreshFonts(FontTable& fonts) override;
    // Both throw EProcessError for a table of too many columns, or one that holds such a table.
    WidthLimits WidthRange(const LayoutContext& context) override;
    Coord Layout(const LayoutContext& context, IndentManager& indents, Coord y) override;
    void Paint(Painter& painter, Coord paintWidth) const override;
    std::optional<TUrlTarget> UrlAt(Point point, const MapList& maps) const override;
    std::optional<TextPosition> CursorAt(Point point) const override;
    std::optional<Point> PositionToXY(TextPosition position) const override;
    std::optional<TextPosition> SearchText(const SearchQuery& query) const override;
    void CopySelection(TextRange selection, SelTextBuf& target) const override;

    TableGrid Grid;
    TCell Caption;
    bool TopCaption = true;

private:
    struct Measurements {
        ColumnLimits Columns;
        Coord CaptionMinWidth;
    };

    void TakeAttribute(const TAttribute& attribute);

    const Measurements& Measure(const LayoutContext& context);
    WidthMode Mode() const;
    void SetColumnWidths(const LayoutContext& context, Coord available);
    void PlaceContent(Placement& placement) override;

    void PaintGrid(Painter& painter) const;
    void PaintCell(Painter& painter, const TCellObj& cell, const Rect& box) const;
    bool BelongsOnNextPage(const Painter& painter) const;

    // The first answer that `ask` gets from the caption and the cells, in reading order.
    template <typename Ask>
    auto AskInOrder(Ask ask) const;
    const TCell* ContentAt(Point point) const;

    // What a cell's box takes beside its content, across and down.
    Coord Pad() const { return 2 * CellPadding + CellSpacing - 1; }
    Coord TableWidth() const { return ColumnLefts.back() + CellSpacing; }
    Coord TableHeight() const { return Grid.Height() + CellSpacing; }
    Coord CellWidth(const TCellObj& cell) const;
    // These three are in document coordinates. A slot includes the spacing left of and above its
    // cell.
    Rect GridRect() const;
    Rect CaptionRect() const;
    Rect Slot(const TCellObj& cell) const;

    Alignment Justify;
    WidthAttribute WidthAttr;
    bool Border = false;
    int CellPadding = 2;  // includes the line of a border
    int CellSpacing = 3;
    std::optional<TColor> BgColor;
    std::optional<TColor> BorderColor;

    std::optional<Measurements> Measured;  // from the first width query until the next layout ends
    std::vector<Coord> ColumnLefts;        // and the right edge of the last column
    Coord TotalWidth = 0;                  // of the grid or the caption, whichever is wider
    Coord AlignIndent = 0;                 // of that width, from the edge of the cell around
    Coord CaptionHeight = 0;
};

}  // namespace tovrik::html
