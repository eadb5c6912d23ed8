/*
 * Gives the cells of a table their columns, works out row heights and finds the cells in a
 * vertical stretch. Cells are added row by row, then NormalizeSpans runs once, since a second run
 * would list the tall cells twice. SetRowHeights needs each cell's Ht and fills RowTops, which
 * CellsBetween searches. TallCells holds indices instead of pointers, so it stays valid in a copy
 * of the grid.
 */
#include "html/document/table_grid.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <tuple>

namespace tovrik::html {

using enum THtmlSymbol;

void WidthAttribute::Take(const TAttribute& attribute) {
    if (!attribute.IsPercent()) {
        Value = attribute.Pixels();
        return;
    }
    // A percentage outside 1 to 100 still marks the width as a percentage but leaves Value alone,
    // so 150% on a fresh object gives 0.
    AsPercent = true;
    if (attribute.AttrValue > 0 && attribute.AttrValue <= 100) {
        Value = attribute.AttrValue;
    }
}

TCellObj::TCellObj(VerticalAlign vAlign, const TAttributeList& attributes) : VAlign(vAlign) {
    for (const TAttribute& attribute : attributes) {
        // Spans of zero or less keep the default 1. SetRowHeights divides by RowSpan.
        if (attribute.AttrSym == SymColSpan && attribute.AttrValue > 1) {
            ColSpan = attribute.AttrValue;
        } else if (attribute.AttrSym == SymRowSpan && attribute.AttrValue > 1) {
            RowSpan = attribute.AttrValue;
        } else if (attribute.AttrSym == SymWidth) {
            SpecWd.Take(attribute);
        } else if (attribute.AttrSym == SymBgColor) {
            BgColor = ColorFromString(attribute.AttrText);
        }
    }
}

TCellObj& TableGrid::AddCell(TCellObj cell) {
    // The cell joins the last row, whatever Row it came with.
    cell.Row = RowCount() - 1;
    return FCells.emplace_back(std::move(cell));
}

void TableGrid::NormalizeSpans() {
    // For each column, the first row in which it is free again. If a cell in row 0 covers two rows
    // of column 0, the entry is 2, and the first cell of row 1 moves on to column 1.
    std::array<int, kMaxColumns> freeFromRow{};
    int row = 0;
    int column = 0;
    for (std::size_t index = 0; index < FCells.size(); ++index) {
        TCellObj& cell = FCells[index];
        if (cell.Row != row) {
            row = cell.Row;
            column = 0;
        }
        // Cuts a span at the last row: 5 in the second of three rows becomes 2. Otherwise RowTop
        // and the row heights would be indexed past their ends.
        cell.RowSpan = std::min(cell.RowSpan, RowCount() - row);
        for (int span = 0; span < cell.ColSpan; ++span) {
            while (column < kMaxColumns && freeFromRow[column] > row) {
                ++column;
            }
            // Counted before the limit is tested, so that a grid too wide ends with kMaxColumns +
            // 1, which Measure rejects.
            FNumCols = std::max(FNumCols, column + 1);
            if (column == kMaxColumns) {
                return;
            }
            if (span == 0) {
                cell.Column = column;
            }
            freeFromRow[column++] = row + cell.RowSpan;
        }
        if (cell.RowSpan > 1) {
            TallCells.resize(FNumCols);
            TallCells[cell.Column].push_back(index);
        }
    }
}

void TableGrid::SetRowHeights(Coord padding) {
    // A row without cells still gets the height of the padding.
    std::vector<Coord> heights(RowCount(), padding);
    std::vector<const TCellObj*> tall;
    for (const TCellObj& cell : FCells) {
        if (cell.RowSpan == 1) {
            heights[cell.Row] = std::max(heights[cell.Row], cell.Ht + padding);
        } else {
            tall.push_back(&cell);
        }
    }

    // Short spans are settled first, and of those over the same rows the tallest.
    std::ranges::sort(tall, {}, [](const TCellObj* cell) {
        return std::tuple(cell->RowSpan, cell->Row, -cell->Ht);
    });
    for (const TCellObj* cell : tall) {
        const auto first = heights.begin() + cell->Row;
        const auto last = first + cell->RowSpan;
        const Coord lacking = cell->Ht + padding - std::accumulate(first, last, Coord{0});
        if (lacking > 0) {
            // The added 1 covers the remainder of the division. If 10 are lacking over 3 rows,
            // each grows by 4, which makes 12.
            std::for_each(first, last, [&](Coord& row) { row += lacking / cell->RowSpan + 1; });
        }
    }

    RowTops.assign(heights.size() + 1, 0);
    std::partial_sum(heights.begin(), heights.end(), RowTops.begin() + 1);
}

std::vector<const TCellObj*> TableGrid::CellsBetween(Coord top, Coord bottom) const {
    // Finds the first row that ends below `top`, then the first that starts at or below `bottom`.
    // With row tops 0, 20, 50 and 90, the stretch from 20 to 50 gives firstRow 1 and endRow 2, so
    // just row 1.
    const auto firstRow = static_cast<int>(
        std::upper_bound(RowTops.begin() + 1, RowTops.end(), top) - (RowTops.begin() + 1));
    const auto endRow = static_cast<int>(
        std::lower_bound(RowTops.begin(), RowTops.end() - 1, bottom) - RowTops.begin());

    std::vector<const TCellObj*> cells;
    for (const std::vector<std::size_t>& column : TallCells) {
        const auto below = std::ranges::partition_point(
            column, [&](std::size_t index) { return FCells[index].Row < firstRow; });
        if (below != column.begin()) {
            // Checking the nearest one above is enough, because cells that start in the same
            // column do not share rows.
            const TCellObj& above = FCells[*std::prev(below)];
            if (above.Row + above.RowSpan > firstRow) {
                cells.push_back(&above);
            }
        }
    }
    // The pointers lead into one vector, so their order is reading order. All of them come before
    // the cells of firstRow.
    std::ranges::sort(cells);
    for (std::size_t index = RowStart(firstRow); index < RowStart(endRow); ++index) {
        cells.push_back(&FCells[index]);
    }
    return cells;
}

}  // namespace tovrik::html
