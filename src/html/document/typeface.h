#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "html/document/geometry.h"

namespace tovrik::html {

struct FontStyle {
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;

    // NOLINTNEXTLINE(modernize-use-nullptr): it takes the 0 of the comparison for a pointer.
    auto operator<=>(const FontStyle&) const = default;
};

// A font as layout knows it. A back end derives from it to keep what it paints with.
class Typeface {
public:
    virtual ~Typeface() = default;

    int Advance(char c) const { return Advances[static_cast<unsigned char>(c)]; }

    Coord TextWidth(std::string_view text) const {
        Coord width = 0;
        for (const char c : text) {
            width += Advance(c);
        }
        return width;
    }

    int TextHeight = 0;  // ascent and descent
    int FontHeight = 0;  // the same with the leading: the height of a line
    int Descent = 0;
    std::array<std::uint16_t, 256> Advances{};
};

class FontSource {
public:
    virtual ~FontSource() = default;

    // Each distinct font is made once and lives as long as the source. The name is UTF-8 and may
    // come from a page.
    virtual const Typeface& Font(const std::string& name, int points, FontStyle style) = 0;
};

}  // namespace tovrik::html
