#pragma once

#include <cstdint>

namespace tovrik::html {

// The number of a character in a document, from 0 in reading order.
using TextPosition = std::int64_t;

// End lies just behind the last character.
struct TextRange {
    TextPosition Begin = 0;
    TextPosition End = 0;
};

enum class LetterCase { Match, Ignore };

// In a block's text these two bytes stand for a form control and an image.
constexpr char kControlMarker = 2;
constexpr char kImageMarker = 4;

constexpr bool IsMarker(char c) {
    return c == kControlMarker || c == kImageMarker;
}

}  // namespace tovrik::html
