#pragma once

#include <optional>
#include <string>

#include "html/document/attributes.h"
#include "html/document/fonts.h"
#include "html/document/image_cache.h"
#include "html/document/indent_manager.h"
#include "html/document/section_base.h"

namespace tovrik::html {

enum class ImageAlign { Top, Middle, Bottom, Left, Right };

// An IMG in a block's text. Its box is the picture with any border and alternative text. The run
// that its operations take is the font run at its place.
class TImageObj {
public:
    explicit TImageObj(const TAttributeList& attributes);
    // A plain image of the picture with this name (UTF-8).
    explicit TImageObj(std::string source) : Source(std::move(source)) {}

    // Fetches the picture, once, and sizes the box.
    void PrepareImage(const LayoutContext& context, const TFontObj& run);

    bool Floats() const { return Align == ImageAlign::Left || Align == ImageAlign::Right; }
    void PlaceFloat(IndentManager& indents, Coord y);

    // `block` is the corner of the block that holds the image.
    void Paint(const Painter& painter, Point block, const TFontObj& run) const;

    // Both take a point relative to the block. The border is not part of the picture.
    bool HitTest(Point point) const { return PictureArea().Contains(point); }
    std::optional<TUrlTarget> UrlAt(Point point, const TFontObj& run, const MapList& maps) const;

    int Pos = 0;  // of its marker in the block's text
    ImageAlign Align = ImageAlign::Bottom;
    int HSpace = 5;  // between a float and the text
    Size Box;
    Point Corner;  // of the box, relative to the block; the line builder sets it

private:
    void TakeAttribute(const TAttribute& attribute);
    Rect PictureArea() const;

    std::string Source;
    std::string Alt;                     // page text
    std::optional<std::string> MapName;  // USEMAP
    Size SpecSize;                       // both or neither are 0
    Transparency Transparent = Transparency::Own;
    bool NoBorder = false;
    bool IsMap = false;

    std::optional<PicturePtr> Bitmap;  // once fetched; null when that failed
    const Picture* Shown = nullptr;    // that, or one of the host's placeholders
    Size ObjSize;
    bool HasBorder = false;
    bool ShowsAlt = false;
};

}  // namespace tovrik::html
