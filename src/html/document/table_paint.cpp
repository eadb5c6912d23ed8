/*
 * Paints a laid out table: the caption and the grid from top to bottom, or nothing yet if the
 * table moves to the next printed page. Only cells that meet the painter's stretch are visited.
 * Their boxes are collected on the way, so that the border colour can then fill what lies between
 * them. The positions come from the last layout and placement.
 */
#include <algorithm>

#include "html/document/painter.h"
#include "html/document/table.h"

namespace tovrik::html {
namespace {

// Fills `area` but for the holes, in bands that no hole starts or ends in.
void FillAround(const Painter& painter, const Rect& area, std::vector<Rect> holes, TColor color) {
    std::vector<Coord> edges = {area.Top, area.Bottom};
    for (const Rect& hole : holes) {
        // Holes may reach beyond the shown area, so their edges are brought back into it.
        edges.push_back(std::clamp(hole.Top, area.Top, area.Bottom));
        edges.push_back(std::clamp(hole.Bottom, area.Top, area.Bottom));
    }
    std::ranges::sort(edges);
    // Equal edges would make bands without height.
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::ranges::sort(holes, {}, &Rect::Left);

    // Within a band a hole either spans the full height or is absent, so one sweep from left to
    // right is enough. In an area from 0 to 100, holes at 10 to 40 and 43 to 90 leave 0 to 10, 40
    // to 43 and 90 to 100 to fill.
    for (std::size_t band = 1; band < edges.size(); ++band) {
        const Coord top = edges[band - 1];
        const Coord bottom = edges[band];
        Coord left = area.Left;
        for (const Rect& hole : holes) {
            if (hole.Top <= top && bottom <= hole.Bottom && !hole.Empty()) {
                painter.FillRect({left, top, hole.Left, bottom}, color);
                left = std::max(left, hole.Right);
            }
        }
        painter.FillRect({left, top, area.Right, bottom}, color);
    }
}

}  // namespace

void ThtmlTable::Paint(Painter& painter, Coord /*paintWidth*/) const {
    // The page is asked to end only if the table belongs on the next one, and a table that is
    // entirely above the painter's top is skipped before that.
    if (DrawTop + SectionHeight <= painter.Top() ||
        (BelongsOnNextPage(painter) && painter.EndPageAt(DrawTop))) {
        return;
    }
    if (TopCaption) {
        Caption.Paint(painter, TotalWidth);
    }
    PaintGrid(painter);
    if (!TopCaption) {
        Caption.Paint(painter, TotalWidth);
    }
}

// A table is kept whole unless that would leave more than half a page empty.
bool ThtmlTable::BelongsOnNextPage(const Painter& painter) const {
    const Rect& page = painter.Clip();
    return painter.WouldSplit(DrawTop, SectionHeight) &&
           painter.SurfaceY(DrawTop) > (page.Top + page.Bottom) / 2 + page.Top;
}

void ThtmlTable::PaintGrid(Painter& painter) const {
    const Rect grid = GridRect();
    const int line = Border ? 1 : 0;
    std::vector<Rect> painted;
    for (const TCellObj* cell :
         Grid.CellsBetween(painter.Top() - grid.Top, painter.Bottom() - grid.Top)) {
        const Rect slot = Slot(*cell);
        // A cell before this one may have ended the printed page.
        if (cell->Cell.Empty() || slot.Top >= painter.Bottom()) {
            // An empty cell gets no background or bevel and is not listed as a hole, so the border
            // colour covers its place.
            continue;
        }
        const Rect box{slot.Left + CellSpacing, slot.Top + CellSpacing, slot.Right, slot.Bottom};
        PaintCell(painter, *cell, box);
        // With a border the hole is one pixel larger to the right and below, which keeps the fill
        // off the bevel's line.
        painted.push_back({box.Left, box.Top, box.Right + line, box.Bottom + line});
    }

    // Worked out after the cells, because painting them can change where the page ends.
    const Rect shown{grid.Left, std::max(grid.Top, painter.Top()), grid.Right,
                     std::min(grid.Bottom, painter.Bottom())};
    if (BorderColor && !painter.Printing() && !shown.Empty()) {
        FillAround(painter, shown, std::move(painted), *BorderColor);
    }
    if (Border) {
        painter.DrawBevelRect(grid, Bevel::Raised);
    }
}

void ThtmlTable::PaintCell(Painter& painter, const TCellObj& cell, const Rect& box) const {
    // The cell's own colour wins over the table's.
    const std::optional<TColor> background = cell.BgColor ? cell.BgColor : BgColor;
    if (background && !painter.Printing()) {
        painter.FillRect(box, *background);
    }
    cell.Cell.Paint(painter, box.Width() - 2 * CellPadding);
    // Drawn last, so that neither background nor content covers the line.
    if (Border) {
        painter.DrawBevelRect(box, Bevel::Sunken);
    }
}

}  // namespace tovrik::html
