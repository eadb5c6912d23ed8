#pragma once

// Pictures from host paths. None of these throws.

#include <string>

#include "html/document/memory_account.h"
#include "html/document/picture.h"

namespace tovrik::html {

// The extension chooses the reader: ".bmp", ".gif", ".jpg" or ".png", in any case. Nothing for any
// other, and for a file that is missing, damaged or too large, or a picture for which the account
// has no room. A PNG keeps its alpha, and a GIF comes opaque and, where its file says, transparent.
LoadedPicture LoadImageAndMask(const std::string& path, const MemoryAccountPtr& account = nullptr);

// The opaque picture alone.
PicturePtr LoadImageFile(const std::string& path);

}  // namespace tovrik::html
