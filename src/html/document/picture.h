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

// Why a picture that could be read is not shown.
enum class Refusal {
    None,
    Memory,      // it would take more memory than is left
    Size,        // it has more pixels than any picture may
    Work,        // decoding it would take too long
    Extraction,  // its page has taken as much out of the book as one load may
};

// The answer to a request for a picture. Without a bitmap the placeholder shows.
struct LoadedPicture {
    // Opaque but for an alpha channel of its own: pixels that the file marks transparent show
    // the colour that they carry.
    PicturePtr Bitmap;
    // The same, transparent where the file marks it so; null for a file that marks nothing.
    PicturePtr Transparent;
    // Why there is no bitmap, when it is not for a fault of the file.
    Refusal LeftOut = Refusal::None;
};

struct Placeholders {
    PicturePtr ImagesOff;  // 32 by 32
    PicturePtr Failed;     // 27 by 30
};

}  // namespace tovrik::html
