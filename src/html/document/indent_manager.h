#pragma once

#include <vector>

#include "html/document/geometry.h"

namespace tovrik::html {

constexpr int kListIndent = 35;

enum class Side { Left, Right };

// Keeps the bands that floats and list levels take from the width of one cell while it is laid out.
// Coordinates count from the cell's corner. Layout only moves down, and the manager relies on it:
// no call may name a Y above that of the call before.
class IndentManager {
public:
    explicit IndentManager(Coord width) : Width(width) {}

    Coord LeftEdgeAt(Coord y) { return L.DepthAt(y); }
    Coord RightEdgeAt(Coord y) { return Width - R.DepthAt(y); }

    // Reserves a band for a floating box with `space` beside it, and returns the box's X.
    Coord PlaceFloat(Coord y, Side side, Size box, int space);

    // Opens or closes list levels until `level` is the innermost.
    void EnterListLevel(Coord y, int level);

    // The last row that any float covers; 0 without floats.
    Coord FloatsBottom() const;
    // The first row that is free of one side's floats; 0 without any.
    Coord SideFloatBottom(Side side) const;
    // The first row below the left floats that reach further in than the current list level.
    Coord WiderLeftBottom() const;

    const Coord Width;

private:
    struct IndentRec {
        Coord X;   // how far the band reaches in from its edge
        Coord YB;  // its last row
    };

    // A band always starts inside those in force, so the newest one that has not ended sets the
    // edge, and a page of many floats costs no more for each than a page of few.
    struct BandStack {
        Coord DepthAt(Coord y);

        std::vector<IndentRec> Bands;
        Coord FreeRow = 0;  // below all floats so far
    };

    struct ListLevel {
        std::size_t Band;
        Coord FreeRow = 0;  // below the left floats placed inside this level
    };

    BandStack L;
    BandStack R;
    std::vector<ListLevel> Levels;
};

}  // namespace tovrik::html
