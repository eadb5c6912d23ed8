#pragma once

#include "html/document/picture.h"

namespace tovrik::html {

// A small landscape in a raised frame for pictures that are switched off, and a sheet of paper with
// a red cross for those that failed.
Placeholders DrawPlaceholders();

}  // namespace tovrik::html
