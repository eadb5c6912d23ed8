#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "html/document/page_defaults.h"
#include "html/document/typeface.h"
#include "html/document/url.h"

namespace tovrik::html {

// A font as a page asks for it: relative to the defaults, so that it can follow them.
struct TMyFont {
    static constexpr std::uint8_t kDefaultFace = 0;

    TColor Color = clBlack;
    std::uint8_t NormalSize = kBaseFontSize;  // in points, at the base font size
    std::uint8_t Face = kDefaultFace;         // or a number from FontTable::AddFace
    bool Fixed = false;                       // which of the two default faces
    FontStyle Style;
};

// Finds the typefaces for the fonts of one document.
class FontTable {
public:
    FontTable(FontSource& source, const PageDefaults& defaults);

    // The number for a face that the page names. Each face costs fonts to make, so past a limit
    // the default face stands in.
    std::uint8_t AddFace(const std::string& name);

    const Typeface& TypefaceOf(const TMyFont& font);

    // Due when the defaults change. The numbers of all faces lapse.
    void Reset();

    const PageDefaults& Defaults;

private:
    const std::string& NameOf(const TMyFont& font) const;

    FontSource& Source;
    std::vector<std::string> FaceNames;
    std::unordered_map<std::uint32_t, const Typeface*> Known;
};

enum class ScriptState : std::uint8_t { Normal, Subscript, Superscript };

// A font run: how a block's text looks from one character on.
struct TFontObj {
    int Pos = 0;
    ScriptState SScript = ScriptState::Normal;
    TMyFont TheFont;
    const Typeface* Face = nullptr;
    const TUrlTarget* UrlTarget = nullptr;  // the document's; null when the run is no link

    // Trades the face and colour that the page asked for against the defaults.
    void RefreshFont(FontTable& fonts);
};

// The runs of one block: never none, the first at 0, the others in rising order.
class TFontList {
public:
    explicit TFontList(const TFontObj& first) : Runs{first} {}

    // Replaces the last run if that starts at the same place.
    void Start(const TFontObj& run);
    void RefreshFonts(FontTable& fonts);

    const TFontObj& operator[](std::size_t index) const { return Runs[index]; }
    const TFontObj& Last() const { return Runs.back(); }
    const TFontObj& RunAt(int position) const { return Runs[IndexAt(position)]; }
    std::size_t IndexAt(int position) const;

    // Where a run ends, or `limit` if that comes first.
    int EndOf(std::size_t index, int limit) const {
        return index + 1 < Runs.size() ? std::min(Runs[index + 1].Pos, limit) : limit;
    }

private:
    std::vector<TFontObj> Runs;
};

}  // namespace tovrik::html
