#pragma once

// Pictures from host paths. None of these throws.

#include <optional>
#include <string>

#include "html/document/picture.h"

namespace tovrik::html {

// The extension chooses the reader: ".bmp", ".gif", ".jpg" or ".png", in any case. Null for any
// other, and for a file that is missing, damaged or too large. A GIF comes opaque; a PNG keeps its
// alpha.
PicturePtr LoadImageFile(const std::string& path);

// The transparent colour of a GIF 89a that declares one right behind its colour table.
std::optional<TColor> GifTransparentColor(const std::string& path);

// Both of the above: the whole answer to a picture request. The document makes the mask.
LoadedPicture LoadImageAndMask(const std::string& path);

}  // namespace tovrik::html
