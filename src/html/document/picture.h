#pragma once

#include <memory>

#include "html/document/geometry.h"

namespace tovrik::html {

class Picture;
using PicturePtr = std::shared_ptr<const Picture>;

// A decoded picture, at least one pixel each way. It never changes, so all who show it share it.
class Picture {
public:
    virtual ~Picture() = default;

    virtual Size Extent() const = 0;

    // The same pixels, transparent besides wherever they have the colour of the bottom-left one.
    virtual PicturePtr WithoutCornerColor() const = 0;
};

// The answer to a request for a picture. Without a bitmap the placeholder shows.
struct LoadedPicture {
    // Opaque but for an alpha channel of its own: pixels that the file marks transparent show
    // the colour that they carry.
    PicturePtr Bitmap;
    // The same, transparent where the file marks it so; null for a file that marks nothing.
    PicturePtr Transparent;
    // No bitmap, for want of memory and not for a fault of the file.
    bool LeftOut = false;
};

struct Placeholders {
    PicturePtr ImagesOff;  // 32 by 32
    PicturePtr Failed;     // 27 by 30
};

}  // namespace tovrik::html
