/*
 * Decides what an IMG shows, how big its box is and where a click on it leads. The constructor
 * gathers the attributes; PrepareImage then picks the picture or a placeholder and sets the sizes
 * and flags that all later steps read. It must therefore run before PlaceFloat, Paint, HitTest and
 * UrlAt. Paint and UrlAt both start from PictureArea, so drawing and clicking agree on where the
 * picture lies.
 */
#include "html/document/image.h"

#include <algorithm>
#include <cstdlib>

#include "html/document/painter.h"
#include "platform/text.h"

namespace tovrik::html {
namespace {

using enum THtmlSymbol;

constexpr int kMaxHSpace = 20;
constexpr int kAltMargin = 2;

ImageAlign AlignOf(const TAttribute& align) {
    using enum ImageAlign;
    return align
        .Keyword<ImageAlign>({{"top", Top}, {"middle", Middle}, {"left", Left}, {"right", Right}})
        .value_or(Bottom);
}

std::string MapNameFromText(std::string_view text) {
    text = TrimSpaces(text);
    // "#nav" becomes "NAV", in the upper case that MapList uses for its keys. A lone "#" is kept
    // as it is.
    if (text.size() > 1 && text.front() == '#') {
        text.remove_prefix(1);
    }
    return UpperCase(text);
}

}  // namespace

TImageObj::TImageObj(const TAttributeList& attributes) {
    for (const TAttribute& attribute : attributes) {
        TakeAttribute(attribute);
    }
    // Waits for the end of the loop, since the two may come in either order. WIDTH without HEIGHT
    // is dropped, and the picture then keeps its own size.
    if (SpecSize.Width == 0 || SpecSize.Height == 0) {
        SpecSize = {};
    }
}

void TImageObj::TakeAttribute(const TAttribute& attribute) {
    switch (attribute.AttrSym) {
        case SymSrc:
            Source = attribute.Utf8Text();
            break;
        case SymAlt:
            Alt = attribute.AttrText;
            break;
        case SymAlign:
            Align = AlignOf(attribute);
            break;
        case SymBorder:
            NoBorder = attribute.AttrValue == 0;
            break;
        case SymTransp:
            Transparent = Transparency::OwnOrCorner;
            break;
        case SymWidth:
            SpecSize.Width = attribute.Pixels();
            break;
        case SymHeight:
            SpecSize.Height = attribute.Pixels();
            break;
        case SymHSpace:
            // The sign is ignored: -8 gives 8, and 50 gives 20. Clamping first keeps abs away from
            // the smallest int, which it cannot negate.
            HSpace = std::abs(std::clamp(attribute.AttrValue, -kMaxHSpace, kMaxHSpace));
            break;
        case SymIsMap:
            IsMap = true;
            break;
        case SymUseMap:
            MapName = MapNameFromText(attribute.AttrText);
            break;
        default:
            break;
    }
}

void TImageObj::PrepareImage(const LayoutContext& context, const TFontObj& run) {
    // An empty Bitmap means not asked yet, and one that holds null means that it failed. A failure
    // is thus not tried again by this object, while an image laid out with pictures off can still
    // be fetched later.
    if (context.ShowImages && !Bitmap) {
        Bitmap = Source.empty() ? nullptr
                                : context.Pictures.FetchImage(Source, Transparent, &context.Memory);
    }

    const bool linked = run.UrlTarget != nullptr;
    if (context.ShowImages && *Bitmap) {
        Shown = Bitmap->get();
        ObjSize = SpecSize.Width > 0 ? SpecSize : Shown->Extent();
        ShowsAlt = false;
        HasBorder = linked && !NoBorder;
    } else {
        const Placeholders& placeholder = context.Host.Placeholder;
        Shown = (context.ShowImages ? placeholder.Failed : placeholder.ImagesOff).get();
        ObjSize = Shown->Extent();
        ShowsAlt = !Alt.empty();
        // BORDER=0 is not consulted here, so a placeholder keeps its frame when it is linked or
        // has text.
        HasBorder = linked || ShowsAlt;
    }

    // One pixel on each side.
    const int border = HasBorder ? 2 : 0;
    Box = {ObjSize.Width + border, ObjSize.Height + border};
    if (ShowsAlt) {
        Box.Width += static_cast<int>(run.Face->TextWidth(Alt)) + 2 * kAltMargin;
        Box.Height = std::max(Box.Height, run.Face->TextHeight);
    }
}

void TImageObj::PlaceFloat(IndentManager& indents, Coord y) {
    // Anything but Left counts as Right, so call this only when Floats() is true.
    const Side side = Align == ImageAlign::Left ? Side::Left : Side::Right;
    Corner.X = indents.PlaceFloat(y, side, Box, HSpace);
}

void TImageObj::Paint(const Painter& painter, Point block, const TFontObj& run) const {
    const Rect area = PictureArea().Moved(block);
    // Drawn at ObjSize and not over the whole area, which is wider when alternative text stands
    // beside the picture.
    painter.DrawPicture(Rect::At({area.Left, area.Top}, ObjSize), *Shown);

    Rect outline = Rect::At(block + Corner, Box);
    if (ShowsAlt) {
        const Typeface& face = *run.Face;
        // Centres the text in the box. With a box of 32, a text height of 16 and a descent of 4,
        // the baseline lies 16 + 4 - 8 = 12 above the bottom, which leaves 8 pixels above and
        // below the text.
        const Coord baseline =
            outline.Bottom - (Box.Height / 2 + face.Descent - face.TextHeight / 2);
        painter.DrawText({area.Left + ObjSize.Width + kAltMargin, baseline}, Alt, face,
                         run.TheFont.Color);
        if (Align == ImageAlign::Bottom) {
            outline = outline.Moved({0, 1});
        }
    }
    if (HasBorder) {
        painter.DrawRect(outline, run.TheFont.Color);
    }
}

std::optional<TUrlTarget> TImageObj::UrlAt(Point point, const TFontObj& run,
                                           const MapList& maps) const {
    const Rect area = PictureArea();
    const Point inside = point - Point{area.Left, area.Top};
    // A map that is found has the last word: where it gives no link, the link around the image is
    // not used either. An unknown map name falls through to that link.
    if (const auto map = MapName ? maps.find(*MapName) : maps.end(); map != maps.end()) {
        return map->second.UrlAt(inside);
    }
    if (run.UrlTarget == nullptr) {
        return std::nullopt;
    }
    TUrlTarget link = *run.UrlTarget;
    // A click at 12, 7 in the picture adds "?12,7" to the link.
    if (IsMap) {
        link.Url += '?' + std::to_string(inside.X) + ',' + std::to_string(inside.Y);
    }
    return link;
}

Rect TImageObj::PictureArea() const {
    const int border = HasBorder ? 1 : 0;
    return Rect::At(Corner + Point{border, border},
                    {Box.Width - 2 * border, Box.Height - 2 * border});
}

}  // namespace tovrik::html
