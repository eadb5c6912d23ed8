#pragma once

#include <memory>
#include <optional>

#include "html/document/geometry.h"
#include "platform/color.h"

namespace tovrik::html {

class Picture;
using PicturePtr = std::shared_ptr<const Picture>;

// A decoded picture, at least one pixel each way. It never changes, so all who show it share it.
class Picture {
public:
    virtual ~Picture() = default;

    virtual Size Extent() const = 0;

    // A copy that is transparent where this one has `color`, or without one, the colour of its
    // bottom-left pixel.
    virtual PicturePtr MakeMask(std::optional<TColor> color) const = 0;
};

// The answer to a request for a picture. Without a bitmap the placeholder shows.
struct LoadedPicture {
    PicturePtr Bitmap;
    std::optional<TColor> TransparentColor;
};

struct Placeholders {
    PicturePtr ImagesOff;  // 32 by 32
    PicturePtr Failed;     // 27 by 30
};

}  // namespace tovrik::html
