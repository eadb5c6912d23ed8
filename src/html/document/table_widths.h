#pragma once

// The arithmetic of column widths. It knows cells only by their measurements.

#include <vector>

#include "html/document/section_base.h"

namespace tovrik::html {

// A table whose cells give all their widths in pixels keeps to them. In any other table every
// width that a cell gives is a percentage.
enum class WidthMode { Pixels, Percent };

struct CellLimits {
    int Column = 0;
    int ColSpan = 1;
    int SpecWd = 0;       // its WIDTH; 0 without one
    WidthLimits Content;  // with the padding and the spacing before it
};

class ColumnLimits {
public:
    struct Column {
        Coord Min = 0;
        Coord Max = 0;
        Coord Percent = 0;
    };

    // The cells come in reading order.
    ColumnLimits(WidthMode mode, int columns, std::vector<CellLimits> cells);

    WidthLimits Total() const;

    // The widths for `width` pixels. They exceed it when the content cannot shrink that far, and
    // in percent mode they use all of it only if the table asked for that width.
    enum class Width { Available, Requested };
    std::vector<Coord> Fit(Coord width, Width kind) const;

private:
    WidthMode Mode;
    std::vector<Column> Columns;
};

}  // namespace tovrik::html
