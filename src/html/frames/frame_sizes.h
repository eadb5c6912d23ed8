#pragma once

// The arithmetic of a frame set, along the axis on which it stacks its children.

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace tovrik::html {

constexpr std::size_t kMaxSetChildren = 20;
// A border, and the edge of a set, reach this many pixels to either side.
constexpr int kBorderReach = 4;

// One item of a ROWS or COLS list.
struct Dimension {
    enum class Unit { Pixels, Percent, Weight };

    int Amount = 1;
    Unit Kind = Unit::Weight;

    bool operator==(const Dimension&) const = default;
};

// Any text is a list of 1 to kMaxSetChildren dimensions. Amounts are brought within limits.
std::vector<Dimension> ReadDimensions(std::string_view text);

// Pixels are served first, then percentages, then weights. The sizes need not add up to `extent`.
std::vector<int> ShareExtent(const std::vector<Dimension>& dims, int extent);

// Where the borders lie when the sizes are scaled to `extent`: 0, then the end of each child. Sizes
// that are all 0 count as equal.
std::vector<int> PlaceLines(const std::vector<int>& sizes, int extent);

// The index of the inner line within reach of `position`. Of several that coincide, it is the one
// on the side of the position, so that a child without room can be opened again.
std::optional<std::size_t> NearestLine(const std::vector<int>& lines, int position);

// The nearest place to `position` that keeps an inner line between its neighbours.
int ConfineLine(const std::vector<int>& lines, std::size_t index, int position);

}  // namespace tovrik::html
