/*
 * Checks by fixed tables that scaling rounds and saturates at its edges, and that colors turn to
 * RGB and back.
 */
#include <gtest/gtest.h>

#include "platform/color.h"
#include "platform/mul_div.h"

namespace tovrik {
namespace {

TEST(MulDiv, RoundsHalvesAwayFromZeroAndNeverOverflows) {
    const struct {
        std::int64_t Value, Numerator, Denominator, Result;
    } cases[] = {
        {5, 1, 2, 3},
        {-5, 1, 2, -3},
        {5, 1, -2, -3},
        {-5, 1, -2, 3},
        {4, 1, 3, 1},
        {-5, 1, 3, -2},
        {7, 7, 0, 0},
        {INT64_MAX, 1000, 1000, INT64_MAX},
        {INT64_MIN, -1, 1, INT64_MAX},
        {INT64_MAX, -3, 2, INT64_MIN},
    };
    // 5 * 1 / 2 is 2.5 and becomes 3, a zero denominator gives 0, and INT64_MAX * 1000 / 1000 has
    // to survive a product that does not fit in 64 bits.
    for (const auto& c : cases) {
        EXPECT_EQ(MulDiv(c.Value, c.Numerator, c.Denominator), c.Result)
            << c.Value << " * " << c.Numerator << " / " << c.Denominator;
    }
}

TEST(Colors, BecomeRgbWhateverTheirKind) {
    EXPECT_EQ(ColorToRgb(kPaletteRelative | 0x112233), 0x332211U);
    // The top byte is dropped, and red and blue trade places.
    EXPECT_EQ(RgbToColor(0xFF332211), 0x112233);
    EXPECT_EQ(ColorToRgb(clBackground), 0x008080U);
    EXPECT_EQ(ColorToRgb(clWindow), 0xFFFFFFU);
    EXPECT_EQ(ColorToRgb(clBtnFace), 0xC0C0C0U);
    EXPECT_EQ(ColorToRgb(clBtnShadow), 0x808080U);
    EXPECT_EQ(ColorToRgb(clBtnText), 0U);
    EXPECT_EQ(ColorToRgb(clBtnHighlight), 0xFFFFFFU);
    EXPECT_EQ(ColorToRgb(INT32_MIN), 0U);
}

}  // namespace
}  // namespace tovrik
