#pragma once

#include <optional>
#include <string_view>

#include "html/document/canvas.h"
#include "html/document/page_defaults.h"
#include "html/document/text_position.h"

namespace tovrik::html {

enum class Bevel { Raised, Sunken };

// What one paint shows of a document, and how.
struct PaintSetup {
    Canvas* Surface = nullptr;  // null draws nothing, but still finds the end of a printed page
    Rect Clip;                  // in the surface's pixels
    Point Origin;               // where the document's corner lies on the surface
    TextRange Selection;
    bool Printing = false;
    bool Tiled = false;  // a background picture shows
};

// One paint of a document. Blocks draw through it in document coordinates, ask it which rows
// matter, and while printing tell it where the page has to end.
class Painter {
public:
    Painter(const PaintSetup& setup, const PageDefaults& defaults);

    // Blocks that lie wholly above Top or from Bottom on need not paint.
    Coord Top() const { return FTop; }
    Coord Bottom() const { return PageBottom; }

    bool Printing() const { return Setup.Printing; }
    TextRange Selection() const { return Setup.Selection; }
    const Rect& Clip() const { return Setup.Clip; }
    Coord SurfaceY(Coord y) const { return y + Setup.Origin.Y; }

    // Ends the printed page before `y`, unless that would leave the page empty. Returns whether the
    // page now ends at or above `y`.
    bool EndPageAt(Coord y);
    // Whether these rows would be cut by the end of a printed page although they fit on one.
    bool WouldSplit(Coord top, Coord height) const;

    void FillRect(const Rect& rect, TColor color) const;
    // An outline of one pixel, just inside `rect`.
    void DrawRect(const Rect& rect, TColor color) const;
    // A 3-D frame through the corners of `rect`, Right and Bottom included.
    void DrawBevelRect(const Rect& rect, Bevel bevel) const;
    void DrawEllipse(const Rect& box, TColor outline, std::optional<TColor> fill) const;
    // On paper all text is black.
    void DrawText(Point origin, std::string_view text, const Typeface& face, TColor color,
                  const std::optional<Rect>& clip = std::nullopt) const;
    void DrawPicture(const Rect& box, const Picture& picture) const;

    const PageDefaults& Defaults;

private:
    bool Shows(const Rect& rect) const;
    Rect Clamped(const Rect& rect) const;

    PaintSetup Setup;
    Coord FTop;
    Coord PageBottom;
};

}  // namespace tovrik::html
