#pragma once

#include <cstdint>

namespace tovrik {

// value * numerator / denominator, rounded to the nearest integer, halves away from zero. The
// product cannot overflow and the result saturates. A share of nothing is nothing: a zero
// denominator gives 0.
std::int64_t MulDiv(std::int64_t value, std::int64_t numerator, std::int64_t denominator);

}  // namespace tovrik
