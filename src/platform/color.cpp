#include "platform/color.h"

#include <iterator>

namespace tovrik {
namespace {

// For the colours -1, -2 and so on.
constexpr TColor kSystemColors[] = {
    clSilver,  // scroll bar
    clTeal,    // desktop
    clNavy,    // active caption
    clGray,    // inactive caption
    clSilver,  // menu
    clWhite,   // window
    clBlack,   // window frame
    clBlack,   // menu text
    clBlack,   // window text
    clWhite,   // caption text
    clSilver,  // active border
    clSilver,  // inactive border
    clGray,    // workspace
    clNavy,    // selection
    clWhite,   // selected text
    clSilver,  // button face
    clGray,    // button shadow
    clGray,    // disabled text
    clBlack,   // button text
    clSilver,  // inactive caption text
    clWhite,   // button highlight
};

std::uint32_t SwapRedAndBlue(std::uint32_t color) {
    return (color & 0xFF) << 16 | (color & 0xFF00) | (color >> 16 & 0xFF);
}

}  // namespace

std::uint32_t ColorToRgb(TColor color) {
    if (color < 0) {
        const int index = -(color + 1);
        color = index < std::ssize(kSystemColors) ? kSystemColors[index] : clBlack;
    }
    return SwapRedAndBlue(color);
}

TColor RgbToColor(std::uint32_t rgb) {
    return static_cast<TColor>(SwapRedAndBlue(rgb));
}

}  // namespace tovrik
