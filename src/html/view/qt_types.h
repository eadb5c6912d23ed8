/*
 * Converts colours and rectangles between the document's types and Qt's.
 */
#pragma once

#include <QColor>
#include <QRect>

#include "html/document/geometry.h"
#include "platform/color.h"

namespace tovrik::html {

// The colour comes out opaque.
inline QColor PageColor(TColor color) {
    return QColor::fromRgb(ColorToRgb(color));
}

inline Rect ToRect(const QRect& rect) {
    return Rect::At({rect.x(), rect.y()}, {rect.width(), rect.height()});
}

// Floating point spares the narrowing to int that a QRect would need for far-off coordinates.
inline QRectF ToQRectF(const Rect& rect) {
    return {static_cast<qreal>(rect.Left), static_cast<qreal>(rect.Top),
            static_cast<qreal>(rect.Width()), static_cast<qreal>(rect.Height())};
}

}  // namespace tovrik::html
