/*
 * Works out how wide a page may be laid out, and then, from the size it came to, which scroll bars
 * show, where they and the panel go, and how far they scroll. LayoutWidth comes before the layout
 * and Arrange after it. Nothing is kept between calls.
 */
#include "html/view/scroll_geometry.h"

#include <algorithm>
#include <limits>

namespace tovrik::html {
namespace {

bool Allows(TScrollStyle style, TScrollStyle bar) {
    return style == bar || style == TScrollStyle::ssBoth;
}

// Half the range of an int leaves room to add a page or a margin to any position.
int BarMaximum(Coord wanted) {
    return static_cast<int>(std::clamp<Coord>(wanted, 0, std::numeric_limits<int>::max() / 2));
}

}  // namespace

Coord ViewShape::LayoutWidth() const {
    const int bar = Allows(ScrollBars, TScrollStyle::ssVertical) ? BarWidth : 0;
    return std::max(0, Extent.width() - bar - 2 * kPageMargin);
}

ScrollGeometry ViewShape::Arrange(PageExtent page) const {
    const int width = Extent.width();
    const int height = Extent.height();
    const int border = BorderStyle == TPageBorderStyle::htNone ? 0 : 1;
    const Coord pageWidth = page.Width + 2 * kPageMargin;

    const bool tooTall = height - 2 <= page.Height;
    // A horizontal bar takes height and can force a vertical one. With a height of 300, bars of 16
    // and a page 290 high, 298 are enough, but the 282 left above a horizontal bar are not.
    const bool needsBoth = ScrollBars == TScrollStyle::ssBoth &&
                           height - 2 - BarWidth <= page.Height && pageWidth > width - BarWidth;
    const bool vertical = Allows(ScrollBars, TScrollStyle::ssVertical) && (tooTall || needsBoth);
    // The vertical bar is settled first, because it narrows the room by which the horizontal one
    // is judged.
    const int room = vertical ? width - BarWidth : width;
    const bool horizontal = Allows(ScrollBars, TScrollStyle::ssHorizontal) && pageWidth > room;
    const int panelHeight = std::max(0, height - 2 * border - (horizontal ? BarWidth : 0));

    return {
        .Panel = {border, border, std::max(0, room - 2 * border), panelHeight},
        .Horizontal = {.Visible = horizontal,
                       .Bounds = {border, height - BarWidth - border, room - border, BarWidth},
                       .Maximum = BarMaximum(pageWidth - room),
                       .LargeChange = std::max(1, room - 2 * kPageMargin)},
        .Vertical = {.Visible = vertical,
                     .Bounds = {width - BarWidth - border, border, BarWidth, panelHeight},
                     .Maximum = BarMaximum((page.Height - panelHeight) / kLineStep + 2),
                     .LargeChange = std::max(1, panelHeight / kLineStep - 1)},
    };
}

}  // namespace tovrik::html
