#pragma once

#include <QPainter>

#include "ui/icons.h"

namespace tovrik {

constexpr int kGlyphSize = 24;

// Draws into the square from (0, 0) to (kGlyphSize, kGlyphSize) of the painter's coordinates.
void DrawGlyph(QPainter& painter, Glyph glyph);

}  // namespace tovrik
