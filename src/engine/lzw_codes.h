#pragma once

// An LZW stream is a clear code, data codes, an end code, padding to a whole byte and a zero byte.
// Codes are 9 to 12 bits wide and packed lowest bit first. Codes below 256 are single bytes.

#include <bit>

namespace tovrik {

constexpr unsigned kClearCode = 256;
constexpr unsigned kEndCode = 257;
constexpr unsigned kFirstFreeCode = 258;

constexpr unsigned kMinCodeWidth = 9;
constexpr unsigned kMaxCodeWidth = 12;
constexpr unsigned kCodeLimit = 1U << kMaxCodeWidth;

static_assert(std::endian::native == std::endian::little,
              "Both coders move their bits through memory a word at a time");

}  // namespace tovrik
