#pragma once

#include <QRect>

#include "html/document/document.h"

namespace tovrik::html {

enum class TPageBorderStyle { htFocused, htNone, htSingle };
enum class TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

// The blank strip on each side of the page.
constexpr int kPageMargin = 10;
// The pixels of one step of each scroll bar. The vertical one counts steps, the other pixels.
constexpr int kLineStep = 16;
constexpr int kColumnStep = 15;

struct BarGeometry {
    bool Visible = false;
    QRect Bounds;
    int Maximum = 0;
    int LargeChange = 1;
};

struct ScrollGeometry {
    QRect Panel;
    BarGeometry Horizontal;
    BarGeometry Vertical;
};

// The room that a control has, and how it may spend it.
struct ViewShape {
    QSize Extent;
    int BarWidth = 0;
    TScrollStyle ScrollBars = TScrollStyle::ssBoth;
    TPageBorderStyle BorderStyle = TPageBorderStyle::htFocused;

    // Room for a vertical bar is kept whether or not the page will need one.
    Coord LayoutWidth() const;
    ScrollGeometry Arrange(PageExtent page) const;
};

}  // namespace tovrik::html
