/*
 * Converts text and colours between Qt's types and those used below the widgets.
 */
#pragma once

#include <string>
#include <string_view>

#include <QColor>
#include <QString>

#include "platform/color.h"

namespace tovrik {

// Text below the widgets is UTF-8.
inline QString ToQString(std::string_view text) {
    // The length is passed along because a string_view need not end in a zero byte.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string ToString(const QString& text) {
    return text.toStdString();
}

inline QColor ToQColor(TColor color) {
    return QColor::fromRgb(ColorToRgb(color));
}

inline TColor ToTColor(const QColor& color) {
    // `rgb` leaves out the alpha value, so transparency does not survive the way to TColor.
    return RgbToColor(color.rgb());
}

}  // namespace tovrik
