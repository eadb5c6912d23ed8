#include "html/document/fonts.h"

namespace tovrik::html {
namespace {

constexpr std::size_t kMaxFaces = 64;

// All of a font that decides its typeface.
std::uint32_t KeyOf(const TMyFont& font) {
    std::uint32_t key = font.Face << 8U | font.NormalSize;
    for (const bool flag : {font.Fixed, font.Style.Bold, font.Style.Italic, font.Style.Underline}) {
        key = key << 1U | (flag ? 1U : 0U);
    }
    return key;
}

}  // namespace

FontTable::FontTable(FontSource& source, const PageDefaults& defaults)
    : Defaults(defaults), Source(source) {}

std::uint8_t FontTable::AddFace(const std::string& name) {
    const std::size_t index = std::ranges::find(FaceNames, name) - FaceNames.begin();
    if (index == kMaxFaces) {
        return TMyFont::kDefaultFace;
    }
    if (index == FaceNames.size()) {
        FaceNames.push_back(name);
    }
    return static_cast<std::uint8_t>(index + 1);
}

const Typeface& FontTable::TypefaceOf(const TMyFont& font) {
    const Typeface*& face = Known[KeyOf(font)];
    if (face == nullptr) {
        const int points = std::max(1, Defaults.FontSize * font.NormalSize / kBaseFontSize);
        face = &Source.Font(NameOf(font), points, font.Style);
    }
    return *face;
}

void FontTable::Reset() {
    FaceNames.clear();
    Known.clear();
}

const std::string& FontTable::NameOf(const TMyFont& font) const {
    if (font.Face != TMyFont::kDefaultFace) {
        return FaceNames[font.Face - 1];
    }
    return font.Fixed ? Defaults.PreFontName : Defaults.FontName;
}

void TFontObj::RefreshFont(FontTable& fonts) {
    TheFont.Face = TMyFont::kDefaultFace;
    TheFont.Color = UrlTarget != nullptr ? fonts.Defaults.HotSpotColor : fonts.Defaults.FontColor;
    Face = &fonts.TypefaceOf(TheFont);
}

void TFontList::Start(const TFontObj& run) {
    if (Runs.back().Pos == run.Pos) {
        Runs.back() = run;
    } else {
        Runs.push_back(run);
    }
}

void TFontList::RefreshFonts(FontTable& fonts) {
    for (TFontObj& run : Runs) {
        run.RefreshFont(fonts);
    }
}

std::size_t TFontList::IndexAt(int position) const {
    return std::ranges::upper_bound(Runs, position, {}, &TFontObj::Pos) - Runs.begin() - 1;
}

}  // namespace tovrik::html
