/*
 * Tracks how much of a cell's width is taken at each row, with one stack of bands for each side.
 * Floats and list levels push bands, and a lookup drops those that ended above the row asked for,
 * so asking changes state. List levels share the left stack with left floats, which therefore
 * start from the level's indent.
 */
#include "html/document/indent_manager.h"

#include <algorithm>
#include <limits>

namespace tovrik::html {

Coord IndentManager::BandStack::DepthAt(Coord y) {
    while (!Bands.empty() && Bands.back().YB < y) {
        Bands.pop_back();
    }
    return Bands.empty() ? 0 : Bands.back().X;
}

Coord IndentManager::PlaceFloat(Coord y, Side side, Size box, int space) {
    BandStack& stack = side == Side::Left ? L : R;
    const Coord depth = stack.DepthAt(y);
    const Coord lastRow = y + box.Height;
    // At depth 35, a box 100 wide with space 5 makes a band of depth 140.
    stack.Bands.push_back({depth + box.Width + space, lastRow});
    stack.FreeRow = std::max(stack.FreeRow, lastRow + 1);

    if (side == Side::Right) {
        return Width - depth - box.Width;
    }
    if (!Levels.empty()) {
        Levels.back().FreeRow = std::max(Levels.back().FreeRow, lastRow + 1);
    }
    return depth;
}

void IndentManager::EnterListLevel(Coord y, int level) {
    while (std::ssize(Levels) < level) {
        const Coord depth = L.DepthAt(y) + kListIndent;
        // The index stays valid while the level is open, because its band has no end and DepthAt
        // stops at it.
        Levels.push_back({L.Bands.size()});
        L.Bands.push_back({depth, std::numeric_limits<Coord>::max()});
    }
    while (std::ssize(Levels) > level) {
        const ListLevel closed = Levels.back();
        Levels.pop_back();
        // Floats may still lie above this band, so it is only marked as ended and the lookups drop
        // it later.
        L.Bands[closed.Band].YB = y - 1;
        if (!Levels.empty()) {
            Levels.back().FreeRow = std::max(Levels.back().FreeRow, closed.FreeRow);
        }
    }
}

Coord IndentManager::FloatsBottom() const {
    return std::max({L.FreeRow, R.FreeRow, Coord{1}}) - 1;
}

Coord IndentManager::SideFloatBottom(Side side) const {
    return side == Side::Left ? L.FreeRow : R.FreeRow;
}

Coord IndentManager::WiderLeftBottom() const {
    return Levels.empty() ? 0 : Levels.back().FreeRow;
}

}  // namespace tovrik::html
