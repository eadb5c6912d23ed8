#pragma once

#include <string>

#include "platform/color.h"

namespace tovrik::html {

// What a page looks like where it says nothing itself.
struct PageDefaults {
    std::string FontName = "Times New Roman";
    std::string PreFontName = "Courier New";
    int FontSize = 12;
    TColor FontColor = clBtnText;
    TColor HotSpotColor = clBlue;
    TColor Background = clBtnFace;

    bool operator==(const PageDefaults&) const = default;
};

// Pages state sizes and spaces as if the default font had this size.
constexpr int kBaseFontSize = 12;

}  // namespace tovrik::html
