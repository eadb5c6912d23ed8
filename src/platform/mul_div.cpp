/*
 * Scales a 64-bit integer by a ratio, with a 128-bit product in between.
 */
#include "platform/mul_div.h"

#include <algorithm>
#include <limits>

namespace tovrik {

std::int64_t MulDiv(std::int64_t value, std::int64_t numerator, std::int64_t denominator) {
    if (denominator == 0) {
        return 0;
    }
    using Wide = __int128_t;
    using Limits = std::numeric_limits<std::int64_t>;
    const Wide product = Wide{value} * numerator;
    const Wide half = denominator / 2;
    // Division truncates, so the product is first moved half a divisor away from zero: -7 / 2
    // becomes -8 / 2, which is -4.
    const Wide rounded = (product < 0) == (denominator < 0) ? product + half : product - half;
    return static_cast<std::int64_t>(
        std::clamp<Wide>(rounded / denominator, Limits::min(), Limits::max()));
}

}  // namespace tovrik
