/*
 * Keeps the AREA shapes of an image map and finds the link under a point. AddShape parses the
 * attributes and stores a shape only if it has the coordinates that its kind needs. Area::Contains
 * relies on that and indexes them unchecked. UrlAt tries the shapes in the order they were added.
 */
#include "html/document/image_map.h"

#include <algorithm>

#include "platform/text.h"

namespace tovrik::html {
namespace {

using enum THtmlSymbol;

// Stops at the first empty place; what is no number counts as 0.
std::vector<Coord> SplitCoords(std::string_view text) {
    constexpr std::size_t kMaxTokenLength = 15;
    std::vector<Coord> coords;
    // "10,x,30" gives 10, 0, 30, while "10,20,,40" ends after 20.
    while (!text.empty() && text.front() != ',') {
        const std::size_t comma = std::min(text.find(','), text.size());
        const int value =
            ParseInteger(text.substr(0, std::min(comma, kMaxTokenLength))).value_or(0);
        coords.push_back(std::clamp(value, -kMaxAttributePixels, kMaxAttributePixels));
        // The last number has no comma after it, and the bound keeps the prefix within the text.
        text.remove_prefix(std::min(comma + 1, text.size()));
    }
    return coords;
}

bool Between(Coord value, Coord a, Coord b) {
    // The corners of a rectangle may come in either order, and both edges count as inside.
    return std::min(a, b) <= value && value <= std::max(a, b);
}

// How often the outline winds around the point. Top and left edges belong to the inside.
int WindingNumber(const std::vector<Coord>& coords, Point point) {
    // An odd coordinate at the end is ignored: 7 numbers make 3 corners.
    const std::size_t corners = coords.size() / 2;
    const auto corner = [&](std::size_t i) { return Point{coords[2 * i], coords[2 * i + 1]}; };
    int winding = 0;
    for (std::size_t i = 0; i < corners; ++i) {
        const Point from = corner(i) - point;
        // The remainder joins the last corner to the first, so the outline is closed.
        const Point to = corner((i + 1) % corners) - point;
        const Coord turn = from.X * to.Y - from.Y * to.X;
        // Counts edges that cross the point's row on one side of it, which the sign of `turn`
        // tells. For the square 0,0 10,0 10,10 0,10 and the point 5,5, the right edge has turn 50
        // and adds one; the left edge also has 50, but runs the other way and adds nothing. The
        // result is 1. Pairing <= with > counts a corner on the row once.
        if (from.Y <= 0 && to.Y > 0 && turn > 0) {
            ++winding;
        } else if (to.Y <= 0 && from.Y > 0 && turn < 0) {
            --winding;
        }
    }
    return winding;
}

}  // namespace

void TMapItem::AddShape(const TAttributeList& attributes) {
    Area area;
    for (const TAttribute& attribute : attributes) {
        switch (attribute.AttrSym) {
            case SymHref:
                area.Link.Url = attribute.Utf8Text();
                break;
            case SymNoHref:
                area.Link.Url.clear();
                break;
            case SymTarget:
                area.Link.Target = attribute.Utf8Text();
                break;
            case SymCoords:
                area.Coords = SplitCoords(attribute.AttrText);
                break;
            default:
                break;
        }
    }

    std::size_t needed = 4;
    // Four letters decide, so "circ" and "circle" are the same. Any other shape, or none, is a
    // rectangle.
    const std::string_view shape = attributes.TextOf(SymShape).substr(0, 4);
    if (SameText(shape, "circ")) {
        area.Kind = Shape::Circle;
        needed = 3;
    } else if (SameText(shape, "poly")) {
        area.Kind = Shape::Polygon;
        needed = 6;
    }
    if (area.Coords.size() >= needed) {
        Areas.push_back(std::move(area));
    }
}

std::optional<TUrlTarget> TMapItem::UrlAt(Point point) const {
    const auto hit =
        std::ranges::find_if(Areas, [&](const Area& area) { return area.Contains(point); });
    if (hit == Areas.end() || hit->Link.Url.empty()) {
        return std::nullopt;
    }
    return hit->Link;
}

bool TMapItem::Area::Contains(Point point) const {
    if (Kind == Shape::Rectangle) {
        return Between(point.X, Coords[0], Coords[2]) && Between(point.Y, Coords[1], Coords[3]);
    }
    if (Kind == Shape::Circle) {
        // The outline runs half a pixel outside the radius.
        const Point off = point - Point{Coords[0], Coords[1]};
        const Coord radius = Coords[2];
        // For a radius of 10 the limit is 110, close to 10.5 squared: an offset of 10, 3 gives 109
        // and is inside, 10, 4 gives 116 and is not.
        return off.X * off.X + off.Y * off.Y <= radius * (radius + 1);
    }
    // The sign only tells which way the corners run, so either direction works.
    return WindingNumber(Coords, point) != 0;
}

}  // namespace tovrik::html
