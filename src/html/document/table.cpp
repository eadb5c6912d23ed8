// The geometry of tables, and what is asked of it. table_paint.cpp paints them.

#include "html/document/table.h"

#include <algorithm>
#include <numeric>

#include "html/document/indent_manager.h"
#include "platform/mul_div.h"

namespace tovrik::html {
namespace {

using enum THtmlSymbol;

// The stored value is one above the attribute's pixels, and the cap applies after that step, so a
// spacing of 100 is stored as 40.
constexpr int kMaxCellSpacing = 40;
constexpr int kMaxCellPadding = 50;
// Keeps the width passed to Fit positive even when the indents leave no room.
constexpr Coord kMinGridWidth = 20;

Coord AlignOffset(Alignment align, Coord spare) {
    // Content wider than its space starts at the left edge. Centring it would push its beginning
    // out to the left.
    if (align == Alignment::Left || spare < 0) {
        return 0;
    }
    return align == Alignment::Center ? spare / 2 : spare;
}

// Needs no check for a negative spare, because SetRowHeights makes the rows of a cell at least as
// high as its content and padding.
Coord AlignOffset(VerticalAlign align, Coord spare) {
    if (align == VerticalAlign::Top) {
        return 0;
    }
    return align == VerticalAlign::Middle ? spare / 2 : spare;
}

}  // namespace

ThtmlTable::ThtmlTable(const TAttributeList& attributes, Alignment justify) : Justify(justify) {
    for (const TAttribute& attribute : attributes) {
        TakeAttribute(attribute);
    }
    // Must wait for the whole list, since BORDER may come after CELLPADDING. The stored padding
    // counts the border's line, so without a border the default 2 becomes 1, and CELLPADDING=0,
    // stored as 1, becomes 0.
    if (!Border) {
        --CellPadding;
    }
}

void ThtmlTable::TakeAttribute(const TAttribute& attribute) {
    const THtmlSymbol sym = attribute.AttrSym;
    if (sym == SymBorder) {
        Border = attribute.AttrValue > 0;
    } else if (sym == SymAlign) {
        using enum Alignment;
        // Other keywords keep the justification that the constructor was given.
        Justify =
            attribute.Keyword<Alignment>({{"center", Center}, {"right", Right}}).value_or(Justify);
    } else if (sym == SymCellSpacing && attribute.AttrValue >= 0) {
        // The added pixel makes up for the one that PaintGrid counts to a bordered box on its
        // right and bottom, so the gap that remains is as wide as asked.
        CellSpacing = std::min(attribute.Pixels() + 1, kMaxCellSpacing);
    } else if (sym == SymCellPadding && attribute.AttrValue >= 0) {
        CellPadding = std::min(attribute.Pixels() + 1, kMaxCellPadding);
    } else if (sym == SymWidth) {
        WidthAttr.Take(attribute);
    } else if (sym == SymBgColor) {
        BgColor = ColorFromString(attribute.AttrText);
    } else if (sym == SymBorderColor) {
        BorderColor = ColorFromString(attribute.AttrText);
    }
}

std::unique_ptr<TSectionBase> ThtmlTable::CreateClone() const {
    return std::make_unique<ThtmlTable>(*this);
}

void ThtmlTable::RefreshFonts(FontTable& fonts) {
    Caption.RefreshFonts(fonts);
    for (TCellObj& cell : Grid.Cells()) {
        cell.Cell.RefreshFonts(fonts);
    }
}

const ThtmlTable::Measurements& ThtmlTable::Measure(const LayoutContext& context) {
    // NormalizeSpans stops at the first cell beyond the limit. The columns of such a grid are
    // unusable and must not reach ColumnLimits.
    if (Grid.NumCols() > kMaxColumns) {
        throw EProcessError("Table has too many Columns");
    }
    // WidthRange and then Layout both come here. Without the kept result, each level of nesting
    // would double the measuring of the level below.
    if (!Measured) {
        const WidthMode mode = Mode();
        // The limits passed on are those of a slot, not of its content. With padding 2 and spacing
        // 3, Pad() is 2 * 2 + 3 - 1 = 6, so content of 50 to 200 asks for 56 to 206, or one more
        // each in pixel mode.
        const Coord pad = mode == WidthMode::Pixels ? Pad() + 1 : Pad();
        std::vector<CellLimits> cells;
        cells.reserve(Grid.Cells().size());
        for (TCellObj& cell : Grid.Cells()) {
            const auto [min, max] = cell.Cell.WidthRange(context);
            cells.push_back({cell.Column, cell.ColSpan, cell.SpecWd.Value, {min + pad, max + pad}});
        }
        Measured = {ColumnLimits(mode, Grid.NumCols(), std::move(cells)),
                    Caption.WidthRange(context).Min};
    }
    return *Measured;
}

// A single percentage decides for the whole table, which is why a pixel width does not end the
// search. A table without widths counts as Percent too.
WidthMode ThtmlTable::Mode() const {
    WidthMode mode = WidthMode::Percent;
    for (const TCellObj& cell : Grid.Cells()) {
        if (cell.SpecWd.AsPercent) {
            return WidthMode::Percent;
        }
        if (cell.SpecWd.Value > 0) {
            mode = WidthMode::Pixels;
        }
    }
    return mode;
}

WidthLimits ThtmlTable::WidthRange(const LayoutContext& context) {
    const auto& [columns, captionMinWidth] = Measure(context);
    // A percentage cannot become pixels before the available space is known, so it sets no lower
    // bound here. A width in pixels raises both limits.
    const Coord least = std::max<Coord>(captionMinWidth, WidthAttr.AsPercent ? 0 : WidthAttr.Value);
    const auto [min, max] = columns.Total();
    return {std::max(min + CellSpacing, least), std::max(max + CellSpacing, least)};
}

Coord ThtmlTable::Layout(const LayoutContext& context, IndentManager& indents, Coord y) {
    const Coord left = indents.LeftEdgeAt(y);
    const Coord available = indents.RightEdgeAt(y) - left;
    // Comes first because the alignment, the caption and the cells all depend on the widths it
    // sets.
    SetColumnWidths(context, available);
    AlignIndent = left + AlignOffset(Justify, available - TotalWidth);

    CaptionHeight = Caption.Layout(context, TotalWidth).Height;
    for (TCellObj& cell : Grid.Cells()) {
        cell.Ht = cell.Cell.Layout(context, CellWidth(cell) - Pad()).Height;
    }
    // Reads the Ht values from the loop above. TableHeight() is out of date until this has run.
    Grid.SetRowHeights(Pad());
    SectionHeight = DrawHeight = TableHeight() + CaptionHeight;
    return TotalWidth;
}

void ThtmlTable::SetColumnWidths(const LayoutContext& context, Coord available) {
    Coord width = available;
    auto kind = ColumnLimits::Width::Available;
    if (WidthAttr.Value > 0) {
        width = WidthAttr.AsPercent ? MulDiv(available, WidthAttr.Value, 100) : WidthAttr.Value;
        // Makes Fit use up the width in a percent table, where Available lets it settle for less.
        kind = ColumnLimits::Width::Requested;
    }

    // Both names refer into Measured, so the reset must stay behind their last use. Fit deals with
    // columns only, hence the spacing is taken off here and added again by TableWidth().
    const auto& [columns, captionMinWidth] = Measure(context);
    const std::vector<Coord> widths =
        columns.Fit(std::max(width - CellSpacing, kMinGridWidth), kind);
    // Widths of 50 and 70 give the edges 0, 50 and 120. The extra entry serves lookups of Column +
    // ColSpan at the right edge, and keeps back() valid in a table without columns.
    ColumnLefts.assign(widths.size() + 1, 0);
    std::partial_sum(widths.begin(), widths.end(), ColumnLefts.begin() + 1);
    TotalWidth = std::max(TableWidth(), captionMinWidth);

    // Fonts and pictures may change before the next layout.
    Measured.reset();
}

// Places the caption before or after the cells, the same order in which AskInOrder visits them.
void ThtmlTable::PlaceContent(Placement& placement) {
    const Rect caption = CaptionRect();
    if (TopCaption) {
        Caption.Place({caption.Left, caption.Top}, placement);
    }
    const Coord inset = CellSpacing + CellPadding;
    for (TCellObj& cell : Grid.Cells()) {
        const Rect slot = Slot(cell);
        // A slot 60 high with a Pad() of 6 and content 20 high has 34 to spare, so Middle moves
        // the content down by 17.
        const Coord yIndent = AlignOffset(cell.VAlign, slot.Height() - Pad() - cell.Ht);
        cell.Cell.Place({slot.Left + inset, slot.Top + inset + yIndent}, placement);
    }
    if (!TopCaption) {
        Caption.Place({caption.Left, caption.Top}, placement);
    }
}

Coord ThtmlTable::CellWidth(const TCellObj& cell) const {
    return ColumnLefts[cell.Column + cell.ColSpan] - ColumnLefts[cell.Column];
}

Rect ThtmlTable::GridRect() const {
    // Centres the grid under a wider caption: a total of 200 and a grid of 120 give an inset of
    // 40.
    const Point corner{AlignIndent + (TotalWidth - TableWidth()) / 2,
                       TopCaption ? CaptionHeight : 0};
    return Rect{0, 0, TableWidth(), TableHeight()}.Moved(Corner() + corner);
}

Rect ThtmlTable::CaptionRect() const {
    const Point corner{AlignIndent, TopCaption ? 0 : TableHeight()};
    return Rect{0, 0, TotalWidth, CaptionHeight}.Moved(Corner() + corner);
}

Rect ThtmlTable::Slot(const TCellObj& cell) const {
    const Rect grid = GridRect();
    return Rect{ColumnLefts[cell.Column], Grid.RowTop(cell.Row),
                ColumnLefts[cell.Column + cell.ColSpan], Grid.RowTop(cell.Row + cell.RowSpan)}
        .Moved({grid.Left, grid.Top});
}

const TCell* ThtmlTable::ContentAt(Point point) const {
    // The padding of a cell around the table belongs to a caption that opens it.
    const Coord y = point.Y - GridRect().Top;
    if (TopCaption ? y < 0 : y >= TableHeight()) {
        const Rect caption = CaptionRect();
        return caption.Left <= point.X && point.X <= caption.Right ? &Caption : nullptr;
    }
    // Asks for a stretch one pixel high. A slot takes in spacing and padding, so a point beside
    // the content still finds the cell.
    for (const TCellObj* cell : Grid.CellsBetween(y, y + 1)) {
        if (Slot(*cell).Contains(point)) {
            return &cell->Cell;
        }
    }
    return nullptr;
}

std::optional<TUrlTarget> ThtmlTable::UrlAt(Point point, const MapList& maps) const {
    const TCell* content = ContentAt(point);
    return content != nullptr ? content->UrlAt(point, maps) : std::nullopt;
}

std::optional<TextPosition> ThtmlTable::CursorAt(Point point) const {
    const TCell* content = ContentAt(point);
    return content != nullptr ? content->CursorAt(point) : std::nullopt;
}

template <typename Ask>
auto ThtmlTable::AskInOrder(Ask ask) const {
    using Answer = decltype(ask(Caption));
    // A default Answer must mean "none" and convert to false, as an empty optional does. The loop
    // ends at the first answer that converts to true.
    Answer answer = TopCaption ? ask(Caption) : Answer();
    for (auto cell = Grid.Cells().begin(); !answer && cell != Grid.Cells().end(); ++cell) {
        answer = ask(cell->Cell);
    }
    // A bottom caption is asked only if no cell answered. A top caption has had its turn already.
    return answer || TopCaption ? answer : ask(Caption);
}

std::optional<Point> ThtmlTable::PositionToXY(TextPosition position) const {
    return AskInOrder([&](const TCell& content) { return content.PositionToXY(position); });
}

std::optional<TextPosition> ThtmlTable::SearchText(const SearchQuery& query) const {
    return AskInOrder([&](const TCell& content) { return content.SearchText(query); });
}

void ThtmlTable::CopySelection(TextRange selection, SelTextBuf& target) const {
    AskInOrder([&](const TCell& content) {
        content.CopySelection(selection, target);
        // Counts as no answer, so the walk goes on through all the cells and the caption.
        return false;
    });
}

}  // namespace tovrik::html
