#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "html/document/attributes.h"
#include "html/document/geometry.h"
#include "html/document/url.h"

namespace tovrik::html {

// A client-side image map: shapes with links, in the pixels of the image.
class TMapItem {
public:
    // Takes an AREA. One with too few coordinates for its shape is left out.
    void AddShape(const TAttributeList& attributes);

    // The first area that holds the point decides, also when it has no link.
    std::optional<TUrlTarget> UrlAt(Point point) const;

private:
    enum class Shape { Rectangle, Circle, Polygon };

    struct Area {
        bool Contains(Point point) const;

        Shape Kind = Shape::Rectangle;
        std::vector<Coord> Coords;
        TUrlTarget Link;
    };

    std::vector<Area> Areas;
};

// The maps of a document, by their names in upper case.
using MapList = std::unordered_map<std::string, TMapItem>;

}  // namespace tovrik::html
