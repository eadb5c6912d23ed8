#include "html/document/cell.h"

#include <algorithm>

#include "html/document/indent_manager.h"
#include "html/document/painter.h"

namespace tovrik::html {

TCell::TCell(const TCell& other) {
    Blocks.reserve(other.Blocks.size());
    for (const Block& block : other.Blocks) {
        Blocks.push_back({block.Section->CreateClone()});
    }
}

void TCell::AddSection(std::unique_ptr<TSectionBase> block) {
    if (!block) {
        return;
    }
    block->Finish();
    // The white space between a table's tags would otherwise leave an empty block for every cell.
    if (Blocks.empty() || !block->Repeats(*Blocks.back().Section)) {
        Blocks.push_back({std::move(block)});
    }
}

void TCell::RefreshFonts(FontTable& fonts) {
    for (Block& block : Blocks) {
        block.Section->RefreshFonts(fonts);
    }
}

WidthLimits TCell::WidthRange(const LayoutContext& context) {
    WidthLimits widest;
    for (Block& block : Blocks) {
        const WidthLimits limits = block.Section->WidthRange(context);
        widest = {std::max(widest.Min, limits.Min), std::max(widest.Max, limits.Max)};
    }
    return widest;
}

PageExtent TCell::Layout(const LayoutContext& context, Coord width) {
    IndentManager indents(std::max<Coord>(width, 0));
    PageExtent extent;
    for (Block& block : Blocks) {
        try {
            const Coord wanted = block.Section->Layout(context, indents, extent.Height);
            extent = {std::max(extent.Width, wanted), extent.Height + block.Section->SectionHeight};
        } catch (const EProcessError& error) {
            if (context.Host.ReportError) {
                context.Host.ReportError(error.what());
            }
            block.Section.reset();
        }
    }
    std::erase_if(Blocks, [](const Block& block) { return !block.Section; });

    extent.Height = std::max(extent.Height, indents.FloatsBottom());
    return extent;
}

void TCell::Place(Point corner, Placement& placement) {
    Coord reach = corner.Y;
    for (Block& block : Blocks) {
        block.Section->Place(corner, placement);
        reach = std::max(reach, corner.Y + block.Section->DrawHeight);
        block.Reach = reach;
        corner.Y += block.Section->SectionHeight;
    }
}

void TCell::Paint(Painter& painter, Coord paintWidth) const {
    for (auto block = FirstReaching(painter.Top());
         block != Blocks.end() && block->Section->DrawTop < painter.Bottom(); ++block) {
        block->Section->Paint(painter, paintWidth);
    }
}

std::size_t TCell::SectionAtY(Coord y) const {
    const auto endsAbove = [y](const Block& block) {
        return block.Section->DrawTop + block.Section->SectionHeight <= y;
    };
    return std::ranges::partition_point(Blocks, endsAbove) - Blocks.begin();
}

std::optional<TUrlTarget> TCell::UrlAt(Point point, const MapList& maps) const {
    for (auto block = FirstReaching(point.Y);
         block != Blocks.end() && block->Section->DrawTop <= point.Y; ++block) {
        const TSectionBase& section = *block->Section;
        if (point.Y >= section.DrawTop + section.DrawHeight) {
            continue;
        }
        if (auto link = section.UrlAt(point, maps)) {
            return link;
        }
    }
    return std::nullopt;
}

std::optional<TextPosition> TCell::CursorAt(Point point) const {
    const std::size_t index = SectionAtY(point.Y);
    return index < Count() ? (*this)[index].CursorAt(point) : std::nullopt;
}

std::optional<Point> TCell::PositionToXY(TextPosition position) const {
    const auto block = FirstEndingAfter(position);
    if (block == Blocks.end() || position < block->Section->StartCurs) {
        return std::nullopt;
    }
    return block->Section->PositionToXY(position);
}

std::optional<TextPosition> TCell::SearchText(const SearchQuery& query) const {
    for (auto block = FirstEndingAfter(query.From); block != Blocks.end(); ++block) {
        if (const auto found = block->Section->SearchText(query)) {
            return found;
        }
    }
    return std::nullopt;
}

void TCell::CopySelection(TextRange selection, SelTextBuf& target) const {
    for (auto block = FirstEndingAfter(selection.Begin);
         block != Blocks.end() && block->Section->StartCurs < selection.End; ++block) {
        block->Section->CopySelection(selection, target);
    }
}

TCell::Iterator TCell::FirstReaching(Coord y) const {
    return std::ranges::lower_bound(Blocks, y, {}, &Block::Reach);
}

TCell::Iterator TCell::FirstEndingAfter(TextPosition position) const {
    return std::ranges::partition_point(Blocks, [position](const Block& block) {
        return block.Section->StartCurs + block.Section->Len <= position;
    });
}

}  // namespace tovrik::html
