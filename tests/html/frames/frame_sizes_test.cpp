/*
 * Checks the arithmetic of frame layout without a window: the text of a list becomes dimensions,
 * these share an extent, and the shares become line positions from 0 to that extent. The last
 * tests pick a line by position and keep a moved one between its neighbours.
 */
#include "html/frames/frame_sizes.h"

#include <string>

#include <gtest/gtest.h>

namespace tovrik::html {
namespace {

Dimension Pixels(int amount) {
    return {amount, Dimension::Unit::Pixels};
}

Dimension Percent(int amount) {
    return {amount, Dimension::Unit::Percent};
}

Dimension Weight(int amount) {
    return {amount, Dimension::Unit::Weight};
}

TEST(FrameSizes, ReadsDimensionLists) {
    // Missing entries count as *, zero counts as 1, and a sign or fraction is dropped. The limits
    // are 5000 pixels, 900%, a weight of 99 and 20 entries.
    const struct {
        std::string Text;
        std::vector<Dimension> Dims;
    } cases[] = {
        {"100,*,3*,25%", {Pixels(100), Weight(1), Weight(3), Percent(25)}},
        {"", {Weight(1)}},
        {"10,,20,", {Pixels(10), Weight(1), Pixels(20), Weight(1)}},
        {"0,0%,0*", {Pixels(1), Percent(1), Weight(1)}},
        {" -30 px , 33.9 %, *5, %7, 2*%",
         {Pixels(30), Percent(33), Weight(1), Pixels(7), Weight(2)}},
        {"5001,901%,100*", {Pixels(5000), Percent(900), Weight(99)}},
        {"99999999999999999999999999,4294967297%", {Pixels(5000), Percent(900)}},
        {std::string(40, ','), std::vector(20, Weight(1))},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadDimensions(c.Text), c.Dims) << c.Text;
    }
}

TEST(FrameSizes, SharesTheExtentAndScalesToFillIt) {
    // Pixels are served before percentages and these before weights: 300,50%,* in 400 gives 300,
    // 100 and 0. Sizes need not fill the extent, but the lines do: 50,150 puts the inner line at
    // 100, and two shares of 0 in 150 are spread evenly, at 75 and 150.
    const struct {
        const char* Text;
        int Extent;
        std::vector<int> Sizes;
        std::vector<int> Lines;
    } cases[] = {
        {"100,*,2*", 400, {100, 100, 200}, {0, 100, 200, 400}},
        {"25%,*", 400, {100, 300}, {0, 100, 400}},
        {"60%,60%", 400, {200, 200}, {0, 200, 400}},
        {"300,300,*,10%", 400, {200, 200, 0, 0}, {0, 200, 400, 400, 400}},
        {"300,50%,*", 400, {300, 100, 0}, {0, 300, 400, 400}},
        {"50,150", 400, {50, 150}, {0, 100, 400}},
        {"*,*,*", 400, {133, 133, 133}, {0, 133, 267, 400}},
        {"99*,99*", 150, {0, 0}, {0, 75, 150}},
        {"10,50%,*", 0, {0, 0, 0}, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const std::vector<int> sizes = ShareExtent(ReadDimensions(c.Text), c.Extent);
        EXPECT_EQ(sizes, c.Sizes) << c.Text;
        EXPECT_EQ(PlaceLines(sizes, c.Extent), c.Lines) << c.Text;
    }
}

TEST(FrameSizes, FindsTheInnerLineWithinReach) {
    const std::vector<int> lines = {0, 100, 200, 200, 400};
    const struct {
        int Position;
        std::optional<std::size_t> Line;
    } cases[] = {{0, {}}, {95, {}}, {96, 1}, {104, 1}, {105, {}}, {199, 2}, {200, 3}, {400, {}}};
    for (const auto& c : cases) {
        EXPECT_EQ(NearestLine(lines, c.Position), c.Line) << c.Position;
    }
    EXPECT_EQ(NearestLine({}, 0), std::nullopt);
}

TEST(FrameSizes, ALineWithoutRoomStays) {
    EXPECT_EQ(ConfineLine({0, 50, 50, 50, 90}, 2, 70), 50);
}

}  // namespace
}  // namespace tovrik::html
