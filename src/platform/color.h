#pragma once

#include <cstdint>

namespace tovrik {

// 0x00BBGGRR, as settings files store it. A negative value names a system colour.
using TColor = std::int32_t;

// Asks a screen with a palette for its nearest entry; it does not change the colour meant.
constexpr TColor kPaletteRelative = 0x02000000;
constexpr TColor kRgbBits = 0x00FFFFFF;

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;

constexpr TColor clBackground = -2;
constexpr TColor clWindow = -6;
constexpr TColor clBtnFace = -16;
constexpr TColor clBtnShadow = -17;
constexpr TColor clBtnText = -19;
constexpr TColor clBtnHighlight = -21;

struct NamedColor {
    const char* Name;
    TColor Value;
};

inline constexpr NamedColor kStandardColors[] = {
    {"Black", clBlack},   {"Maroon", clMaroon},   {"Green", clGreen}, {"Olive", clOlive},
    {"Navy", clNavy},     {"Purple", clPurple},   {"Teal", clTeal},   {"Gray", clGray},
    {"Silver", clSilver}, {"Red", clRed},         {"Lime", clLime},   {"Yellow", clYellow},
    {"Blue", clBlue},     {"Fuchsia", clFuchsia}, {"Aqua", clAqua},   {"White", clWhite},
};

// The colour as 0xRRGGBB. System colours are the classic light ones whatever the desktop's theme,
// so that a page's black text stays readable.
std::uint32_t ColorToRgb(TColor color);

// From 0xRRGGBB; the top byte is ignored.
TColor RgbToColor(std::uint32_t rgb);

}  // namespace tovrik
