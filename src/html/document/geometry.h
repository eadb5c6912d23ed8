#pragma once

#include <cstdint>

namespace tovrik::html {

// A length or place in pixels, wide enough that no page can overflow a sum of them.
using Coord = std::int64_t;

// The most that an attribute may ask for.
constexpr int kMaxAttributePixels = 32767;

struct Point {
    Coord X = 0;
    Coord Y = 0;

    bool operator==(const Point&) const = default;
    Point operator+(Point other) const { return {X + other.X, Y + other.Y}; }
    Point operator-(Point other) const { return {X - other.X, Y - other.Y}; }
};

struct Size {
    int Width = 0;
    int Height = 0;

    bool operator==(const Size&) const = default;
};

struct PageExtent {
    Coord Width = 0;  // of the widest block
    Coord Height = 0;
};

// Right and Bottom lie just outside.
struct Rect {
    Coord Left = 0;
    Coord Top = 0;
    Coord Right = 0;
    Coord Bottom = 0;

    static Rect At(Point corner, Size size) {
        return {corner.X, corner.Y, corner.X + size.Width, corner.Y + size.Height};
    }

    bool operator==(const Rect&) const = default;
    Coord Width() const { return Right - Left; }
    Coord Height() const { return Bottom - Top; }
    bool Empty() const { return Right <= Left || Bottom <= Top; }
    bool Contains(Point p) const {
        return Left <= p.X && p.X < Right && Top <= p.Y && p.Y < Bottom;
    }
    bool Meets(const Rect& other) const {
        return Left < other.Right && other.Left < Right && Top < other.Bottom && other.Top < Bottom;
    }
    Rect Moved(Point by) const { return {Left + by.X, Top + by.Y, Right + by.X, Bottom + by.Y}; }
};

}  // namespace tovrik::html
