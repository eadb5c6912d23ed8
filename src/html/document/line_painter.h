#pragma once

#include <optional>

#include "html/document/line_builder.h"
#include "html/document/painter.h"

namespace tovrik::html {

// Paints the lines of one text block: text in its fonts, the selection, and the objects.
class LinePainter {
public:
    // `block` is the block's corner and `startCurs` its first position. With `clipWidth` the text
    // is preformatted: cut off that far from the corner, and never raised or lowered.
    LinePainter(const Painter& painter, const InlineContent& content, Point block,
                TextPosition startCurs, std::optional<Coord> clipWidth);

    void Paint(const LineRec& line) const;

private:
    int StretchEnd(int begin, int end) const;
    void PaintStretch(const LineRec& line, Coord x, int begin, int end) const;
    void PaintControlOutline(const InlineControl& control) const;

    const Painter& Out;
    const InlineContent& Content;
    Point Block;
    TextRange Selection;  // relative to the block
    std::optional<Coord> ClipWidth;
};

}  // namespace tovrik::html
