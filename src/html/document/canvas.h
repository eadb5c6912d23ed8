#pragma once

#include <optional>
#include <string_view>

#include "html/document/geometry.h"
#include "html/document/picture.h"
#include "html/document/typeface.h"
#include "platform/color.h"

namespace tovrik::html {

// The window or sheet of paper that a document paints on, in that surface's own pixels. All that
// arrives here fits an int. Typefaces and pictures are those of the canvas's own back end.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void FillRect(const Rect& rect, TColor color) = 0;

    // An outline of one pixel, just inside `box`.
    virtual void DrawEllipse(const Rect& box, TColor outline, std::optional<TColor> fill) = 0;

    // Page text from a point on its baseline, each character taking exactly its advance.
    virtual void DrawText(Point origin, std::string_view text, const Typeface& face, TColor color,
                          const std::optional<Rect>& clip) = 0;

    // Stretches the picture over `box`.
    virtual void DrawPicture(const Rect& box, const Picture& picture) = 0;
};

}  // namespace tovrik::html
