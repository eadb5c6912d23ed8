/*
 * Keeps a block's text as one string in which each image or control takes up one marker character,
 * so text and objects share the same positions. Appending fills the string and the object lists
 * together, Prepare then sizes the objects, and the measuring methods all go through Walk, which
 * takes a character's width from its font and a marker's from its object.
 */
#include "html/document/inline_content.h"

#include <algorithm>

namespace tovrik::html {
namespace {

// The binary search needs objects in order of Pos. Append ensures that, since the text only grows.
template <typename Objects>
auto FirstFrom(Objects& objects, int position) {
    return std::ranges::lower_bound(objects, position, {}, &Objects::value_type::Pos);
}

}  // namespace

void InlineContent::Append(std::string_view text) {
    Buffer += text;
}

void InlineContent::Append(TImageObj image) {
    // Taken before the marker is added, so that Pos is the marker's own index.
    image.Pos = Length();
    FloatCount += image.Floats() ? 1 : 0;
    FImages.push_back(std::move(image));
    Buffer += kImageMarker;
}

void InlineContent::Append(const TFormControlObj& control) {
    FormControls.push_back({Length(), &control});
    Buffer += kControlMarker;
}

void InlineContent::StartRun(TFontObj run) {
    run.Pos = Length();
    FFonts.Start(run);
}

std::span<TImageObj> InlineContent::ImagesIn(int begin, int end) {
    return {FirstFrom(FImages, begin), FirstFrom(FImages, end)};
}

std::span<InlineControl> InlineContent::ControlsIn(int begin, int end) {
    return {FirstFrom(FormControls, begin), FirstFrom(FormControls, end)};
}

const TImageObj& InlineContent::ImageAt(int position) const {
    // Nothing checks the result: past the last image this would read beyond the list.
    return *FirstFrom(FImages, position);
}

const InlineControl& InlineContent::ControlAt(int position) const {
    return *FirstFrom(FormControls, position);
}

void InlineContent::Prepare(const LayoutContext& context) {
    for (TImageObj& image : FImages) {
        image.PrepareImage(context, FFonts.RunAt(image.Pos));
    }
    for (InlineControl& control : FormControls) {
        control.Box = control.Object->TheControl()->Extent();
    }
}

Coord InlineContent::MeasureText(int begin, int end) const {
    Coord total = 0;
    Walk(begin, end, [&](int /*position*/, int width) {
        total += width;
        return true;
    });
    return total;
}

int InlineContent::CharsUpToX(int begin, int end, Coord width) const {
    // A width that is used up exactly still fits. With 20 to fill and characters 8 wide, 12 and
    // then 4 are left, the third gives -4, and the result is begin + 2.
    return Walk(begin, end, [&](int /*position*/, int advance) { return (width -= advance) >= 0; });
}

Coord InlineContent::WidestWord() const {
    Coord widest = 0;
    Coord word = 0;
    Walk(0, Length(), [&](int position, int width) {
        const char c = Buffer[position];
        // A blank or an image ends the word before it, and the image then counts as a stretch of
        // its own.
        word = c == ' ' || c == kImageMarker ? 0 : word + width;
        widest = std::max<Coord>(widest, c == kImageMarker ? width : word);
        return true;
    });
    return widest;
}

int InlineContent::ObjectWidth(int position) const {
    if (Buffer[position] == kControlMarker) {
        return ControlAt(position).Box.Width;
    }
    const TImageObj& image = ImageAt(position);
    return image.Floats() ? 0 : image.Box.Width;
}

}  // namespace tovrik::html
