#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "html/document/fonts.h"
#include "html/document/form.h"
#include "html/document/image.h"

namespace tovrik::html {

// A form control's place in a block's text.
struct InlineControl {
    int Pos = 0;
    const TFormControlObj* Object = nullptr;
    Size Box;
    Point Corner;  // relative to the block; the line builder sets it
};

// What a text block holds: its characters, their font runs, and an object for each marker among
// them. Positions count from the start of the block; a range ends just before `end`.
class InlineContent {
public:
    explicit InlineContent(const TFontObj& firstRun) : FFonts(firstRun) {}

    // The text must hold no markers.
    void Append(std::string_view text);
    void Append(TImageObj image);
    void Append(const TFormControlObj& control);
    // The run starts at the end of the text, whatever its Pos says.
    void StartRun(TFontObj run);
    void RefreshFonts(FontTable& fonts) { FFonts.RefreshFonts(fonts); }

    std::string_view Text() const { return Buffer; }
    int Length() const { return static_cast<int>(Buffer.size()); }
    const TFontList& Fonts() const { return FFonts; }
    // Also true while there is nothing at all.
    bool OnlyFloats() const { return FloatCount == Length(); }

    std::span<const TImageObj> Images() const { return FImages; }
    std::span<const InlineControl> Controls() const { return FormControls; }
    std::span<TImageObj> ImagesIn(int begin, int end);
    std::span<InlineControl> ControlsIn(int begin, int end);
    // Both need the position of such a marker.
    const TImageObj& ImageAt(int position) const;
    const InlineControl& ControlAt(int position) const;

    // Sizes the images and controls. Widths are only right after it.
    void Prepare(const LayoutContext& context);

    // Calls `visit(position, width)` for each character of the range until it returns false, and
    // returns where that was. A float has no width in its line.
    template <typename Visitor>
    int Walk(int begin, int end, Visitor visit) const {
        int position = begin;
        for (std::size_t run = FFonts.IndexAt(begin); position < end; ++run) {
            const Typeface& face = *FFonts[run].Face;
            for (const int runEnd = FFonts.EndOf(run, end); position < runEnd; ++position) {
                const char c = Buffer[position];
                if (!visit(position, IsMarker(c) ? ObjectWidth(position) : face.Advance(c))) {
                    return position;
                }
            }
        }
        return end;
    }

    Coord MeasureText(int begin, int end) const;
    // The end of the characters from `begin` on that lie wholly within `width`.
    int CharsUpToX(int begin, int end, Coord width) const;
    // The widest stretch that no line break can divide.
    Coord WidestWord() const;

private:
    int ObjectWidth(int position) const;

    std::string Buffer;
    TFontList FFonts;
    std::vector<TImageObj> FImages;
    std::vector<InlineControl> FormControls;
    int FloatCount = 0;
};

}  // namespace tovrik::html
