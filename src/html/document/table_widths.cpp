#include "html/document/table_widths.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <span>

#include "platform/mul_div.h"

namespace tovrik::html {
namespace {

using Column = ColumnLimits::Column;
using Columns = std::span<Column>;
using Field = Coord Column::*;

// Percentages above 100 multiply from one nested table to the next; this ends the growth.
constexpr Coord kMaxColumnWidth = 1 << 24;

// The width that stands for "no table is wide enough".
constexpr Coord kOutOfReach = 30000;

Coord Sum(std::span<const Column> columns, Field field) {
    Coord sum = 0;
    for (const Column& column : columns) {
        sum += column.*field;
    }
    return sum;
}

Coord CountWithoutPercent(std::span<const Column> columns) {
    return std::ranges::count(columns, 0, &Column::Percent);
}

// The part of `amount` that goes to one of `count` takers: by weight, or evenly if none has any.
Coord Share(Coord amount, Coord weight, Coord totalWeight, Coord count) {
    return totalWeight > 0 ? MulDiv(weight, amount, totalWeight) : amount / count;
}

// Widens the columns, in proportion to their widths, until together they hold `needed`.
void ShareShortfall(Columns columns, Field field, Coord needed) {
    const Coord sum = Sum(columns, field);
    if (sum >= needed) {
        return;
    }
    for (Column& column : columns) {
        column.*field += Share(needed - sum, column.*field, sum, std::ssize(columns));
    }
}

void Raise(Column& column, Coord min, Coord max) {
    column.Min = std::max(column.Min, min);
    column.Max = std::max(column.Max, max);
}

void AddPixelCell(Columns columns, const CellLimits& cell) {
    const auto [min, max] = cell.Content;
    if (cell.ColSpan == 1) {
        Raise(columns[0], std::max<Coord>(min, cell.SpecWd), std::max<Coord>(max, cell.SpecWd));
    } else {
        ShareShortfall(columns, &Column::Min, min);
        ShareShortfall(columns, &Column::Max, max);
    }
}

// The cell's percentage goes to the columns that have none, and its content follows the shares.
void SpreadByPercent(Columns columns, const CellLimits& cell) {
    const Coord given = Sum(columns, &Column::Percent);
    const Coord open = CountWithoutPercent(columns);
    const Coord total = std::max<Coord>(cell.SpecWd, given);
    for (Column& column : columns) {
        if (open == 0) {
            column.Percent = MulDiv(column.Percent, total, given);
        } else if (column.Percent == 0) {
            column.Percent = (total - given) / open;
        }
        Raise(column, MulDiv(cell.Content.Min, column.Percent, total),
              MulDiv(cell.Content.Max, column.Percent, total));
    }
}

void SpreadByWidth(Columns columns, const CellLimits& cell) {
    const auto [min, max] = cell.Content;
    const Coord sumMin = Sum(columns, &Column::Min);
    const Coord sumMax = Sum(columns, &Column::Max);
    for (Column& column : columns) {
        if (sumMin == 0 || sumMax == 0) {
            column = {min / cell.ColSpan, max / cell.ColSpan};
        } else {
            Raise(column, MulDiv(column.Min, min, sumMin), MulDiv(column.Max, max, sumMax));
        }
    }
}

void AddPercentCell(Columns columns, const CellLimits& cell) {
    if (cell.ColSpan == 1) {
        Raise(columns[0], cell.Content.Min, cell.Content.Max);
        columns[0].Percent = std::max<Coord>(columns[0].Percent, cell.SpecWd);
    } else if (cell.SpecWd > 0 || Sum(columns, &Column::Percent) > 0) {
        SpreadByPercent(columns, cell);
    } else {
        SpreadByWidth(columns, cell);
    }
}

template <typename Function>
std::vector<Coord> WidthsBy(std::span<const Column> columns, Function width) {
    std::vector<Coord> widths;
    widths.reserve(columns.size());
    for (const Column& column : columns) {
        widths.push_back(std::clamp<Coord>(std::invoke(width, column), 0, kMaxColumnWidth));
    }
    return widths;
}

// Every column goes the same fraction of the way from its least to its greatest width.
std::vector<Coord> Distribute(std::span<const Column> columns, Coord width) {
    const Coord min = Sum(columns, &Column::Min);
    const Coord max = Sum(columns, &Column::Max);
    if (max <= width || max == min) {
        return WidthsBy(columns, &Column::Max);
    }
    return WidthsBy(columns, [&](const Column& column) {
        return column.Min + MulDiv(column.Max - column.Min, width - min, max - min);
    });
}

// The widths that meet every percentage without wrapping any text, if `width` allows that.
std::optional<std::vector<Coord>> HonourPercents(std::span<const Column> columns, Coord width,
                                                 ColumnLimits::Width kind) {
    Coord needed = 0;
    Coord others = 0;
    for (const Column& column : columns) {
        if (column.Percent > 0) {
            needed = std::max(needed, MulDiv(column.Max, 100, column.Percent));
        } else {
            others += column.Max;
        }
    }
    const Coord spare = 100 - Sum(columns, &Column::Percent);
    if (others > 0) {
        needed = std::max(needed, spare > 0 ? MulDiv(others, 100, spare) : kOutOfReach);
    }
    if (needed > width) {
        return std::nullopt;
    }

    const Coord total = kind == ColumnLimits::Width::Requested ? width : needed;
    const Coord rest = MulDiv(total, spare, 100);
    return WidthsBy(columns, [&](const Column& column) {
        return column.Percent > 0 ? MulDiv(total, column.Percent, 100)
                                  : Share(rest, column.Max, others, CountWithoutPercent(columns));
    });
}

// Lowers the percentages until they leave the other columns their least widths, and fixes the
// columns that still have one. The least widths must fit `width`.
void SqueezePercents(Columns columns, Coord width) {
    for (;;) {
        Coord claimed = 0;
        Coord reserved = 0;
        for (Column& column : columns) {
            const Coord claim = MulDiv(width, column.Percent, 100) - 1;
            if (claim < column.Min) {
                column.Percent = 0;
                reserved += column.Min;
            } else {
                claimed += claim;
            }
        }
        if (claimed + reserved <= width) {
            break;
        }
        for (Column& column : columns) {
            column.Percent = column.Percent * (width - reserved) / claimed;
        }
    }
    for (Column& column : columns) {
        if (column.Percent > 0) {
            column.Min = column.Max = MulDiv(width, column.Percent, 100);
        }
    }
}

}  // namespace

ColumnLimits::ColumnLimits(WidthMode mode, int columns, std::vector<CellLimits> cells)
    : Mode(mode), Columns(columns) {
    // Single columns are settled before the cells that span them.
    if (!std::ranges::is_sorted(cells, {}, &CellLimits::ColSpan)) {
        std::ranges::stable_sort(cells, {}, &CellLimits::ColSpan);
    }
    for (const CellLimits& cell : cells) {
        const std::span covered = std::span(Columns).subspan(cell.Column, cell.ColSpan);
        if (Mode == WidthMode::Pixels) {
            AddPixelCell(covered, cell);
        } else {
            AddPercentCell(covered, cell);
        }
    }
}

WidthLimits ColumnLimits::Total() const {
    return {Sum(Columns, &Column::Min), Sum(Columns, &Column::Max)};
}

std::vector<Coord> ColumnLimits::Fit(Coord width, Width kind) const {
    if (Total().Min >= width) {
        return WidthsBy(Columns, &Column::Min);
    }
    const Coord percent = Sum(Columns, &Column::Percent);
    const bool honoured = (percent > 0 && percent <= 100) || kind == Width::Requested;
    if (Mode == WidthMode::Pixels || !honoured) {
        return Distribute(Columns, width);
    }
    if (auto widths = HonourPercents(Columns, width, kind)) {
        return *std::move(widths);
    }
    std::vector<Column> squeezed = Columns;
    SqueezePercents(squeezed, width);
    return Distribute(squeezed, width);
}

}  // namespace tovrik::html
