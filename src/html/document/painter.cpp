/*
 * Turns drawing in document coordinates into calls on the surface, leaving out what lies clear of
 * the clip and ending a printed page early where a block asks for it. Each shape is tested by
 * Shows and then moved by the origin; fills and text clips are also clamped. The end of the page
 * is the only state that changes: it can only move up, and later drawing is tested against the new
 * end.
 */
#include "html/document/painter.h"

#include <algorithm>

namespace tovrik::html {
namespace {

// Scripts, slanted glyphs and centred images stick out of their lines by less than this.
constexpr Coord kOverdraw = 64;

// Further out than any surface reaches, and within what every surface can take.
constexpr Coord kSurfaceLimit = 30000;

}  // namespace

// With a clip from row 0 to 600 and an origin Y of -1000, a screen paint covers rows 936 to 1664
// and a printed page exactly 1000 to 1600. The defaults are held by reference and must outlive the
// painter.
Painter::Painter(const PaintSetup& setup, const PageDefaults& defaults)
    : Defaults(defaults),
      Setup(setup),
      FTop(setup.Printing ? -setup.Origin.Y : setup.Clip.Top - setup.Origin.Y - kOverdraw),
      PageBottom(setup.Clip.Bottom - setup.Origin.Y + (setup.Printing ? 0 : kOverdraw)) {}

bool Painter::EndPageAt(Coord y) {
    if (y <= FTop) {
        return false;
    }
    PageBottom = std::min(PageBottom, y);
    return true;
}

bool Painter::WouldSplit(Coord top, Coord height) const {
    // Rows taller than the page are left to be cut, since the next page could not hold them whole
    // either.
    return Setup.Printing && top + height > PageBottom && height < Setup.Clip.Height();
}

void Painter::FillRect(const Rect& rect, TColor color) const {
    if (!rect.Empty() && Shows(rect)) {
        Setup.Surface->FillRect(Clamped(rect), color);
    }
}

void Painter::DrawRect(const Rect& rect, TColor color) const {
    const auto [left, top, right, bottom] = rect;
    FillRect({left, top, right, top + 1}, color);
    FillRect({left, bottom - 1, right, bottom}, color);
    FillRect({left, top, left + 1, bottom}, color);
    FillRect({right - 1, top, right, bottom}, color);
}

void Painter::DrawBevelRect(const Rect& rect, Bevel bevel) const {
    // A white highlight would not show on a white page.
    const bool white =
        Setup.Printing || ((Defaults.Background & kRgbBits) == clWhite && !Setup.Tiled);
    const TColor light = white ? clSilver : clBtnHighlight;
    const TColor upper = bevel == Bevel::Raised ? light : clBtnShadow;
    const TColor lower = bevel == Bevel::Raised ? clBtnShadow : light;

    const auto [left, top, right, bottom] = rect;
    // The sides do not overlap: both left corners get the upper colour and both right corners the
    // lower one.
    FillRect({left, top + 1, left + 1, bottom + 1}, upper);
    FillRect({left, top, right, top + 1}, upper);
    FillRect({right, top, right + 1, bottom}, lower);
    FillRect({left + 1, bottom, right + 1, bottom + 1}, lower);
}

void Painter::DrawEllipse(const Rect& box, TColor outline, std::optional<TColor> fill) const {
    if (Shows(box)) {
        Setup.Surface->DrawEllipse(box.Moved(Setup.Origin), outline, fill);
    }
}

void Painter::DrawText(Point origin, std::string_view text, const Typeface& face, TColor color,
                       const std::optional<Rect>& clip) const {
    // The origin is on the baseline, so the box to test starts at the descent below it and reaches
    // up by the text height.
    const Coord bottom = origin.Y + face.Descent;
    if (!Shows({origin.X, bottom - face.TextHeight, origin.X + face.TextWidth(text), bottom})) {
        return;
    }
    Setup.Surface->DrawText(origin + Setup.Origin, text, face, Setup.Printing ? clBlack : color,
                            clip ? std::optional(Clamped(*clip)) : std::nullopt);
}

void Painter::DrawPicture(const Rect& box, const Picture& picture) const {
    if (Shows(box)) {
        Setup.Surface->DrawPicture(box.Moved(Setup.Origin), picture);
    }
}

bool Painter::Shows(const Rect& rect) const {
    const Rect moved = rect.Moved(Setup.Origin);
    // Testing for a null surface here lets every drawing method use the surface without a test of
    // its own.
    return Setup.Surface != nullptr && rect.Bottom > FTop && rect.Top < PageBottom + kOverdraw &&
           moved.Right > Setup.Clip.Left - kOverdraw && moved.Left < Setup.Clip.Right + kOverdraw;
}

Rect Painter::Clamped(const Rect& rect) const {
    const auto clamp = [](Coord value) { return std::clamp(value, -kSurfaceLimit, kSurfaceLimit); };
    // A fill of rows 0 to 100000 with an origin Y of -40000 becomes -30000 to 30000, which still
    // covers the whole surface.
    const Rect moved = rect.Moved(Setup.Origin);
    return {clamp(moved.Left), clamp(moved.Top), clamp(moved.Right), clamp(moved.Bottom)};
}

}  // namespace tovrik::html
