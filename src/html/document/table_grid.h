#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "html/document/attributes.h"
#include "html/document/cell.h"

namespace tovrik::html {

constexpr int kMaxColumns = 30;

enum class VerticalAlign : std::uint8_t { Top, Middle, Bottom };

// The WIDTH of a table or a cell.
struct WidthAttribute {
    void Take(const TAttribute& attribute);

    int Value = 0;  // 0 without a usable one
    bool AsPercent = false;
};

// A TD or TH.
struct TCellObj {
    TCellObj(VerticalAlign vAlign, const TAttributeList& attributes);

    TCell Cell;
    int Row = 0;
    int Column = 0;
    int ColSpan = 1;
    int RowSpan = 1;
    WidthAttribute SpecWd;
    std::optional<TColor> BgColor;
    VerticalAlign VAlign;
    Coord Ht = 0;  // of the content, at the last layout
};

// The cells of a table in their rows and columns, and the heights of the rows. Y counts from the
// top of the first row.
class TableGrid {
public:
    // The grid starts with one row.
    void AddRow() { RowStarts.push_back(FCells.size()); }
    // The reference holds until the next cell is added.
    TCellObj& AddCell(TCellObj cell);
    // Gives each cell its column once all are there. The columns mean nothing in a grid that turns
    // out wider than kMaxColumns.
    void NormalizeSpans();

    int NumCols() const { return FNumCols; }
    // In reading order.
    std::vector<TCellObj>& Cells() { return FCells; }
    const std::vector<TCellObj>& Cells() const { return FCells; }

    // Makes each row as high as its cells' content and `padding` need.
    void SetRowHeights(Coord padding);
    // Also for the row behind the last.
    Coord RowTop(int row) const { return RowTops[row]; }
    Coord Height() const { return RowTops.back(); }

    // The cells that meet the rows from `top` to just before `bottom`, in reading order.
    std::vector<const TCellObj*> CellsBetween(Coord top, Coord bottom) const;

private:
    int RowCount() const { return static_cast<int>(RowStarts.size()); }
    std::size_t RowStart(int row) const {
        return row < RowCount() ? RowStarts[row] : FCells.size();
    }

    std::vector<TCellObj> FCells;
    std::vector<std::size_t> RowStarts = {0};
    std::vector<Coord> RowTops;
    // For each column, the cells of several rows that start in it, from the top. They let a cell be
    // found from any row it covers without a walk through the rows above.
    std::vector<std::vector<std::size_t>> TallCells;
    int FNumCols = 0;
};

}  // namespace tovrik::html
