/*
 * Reduces a picture to a fixed palette by error diffusion. DitherToHalftone builds the palette
 * once per call, walks the pixels from left to right and top to bottom, and gives each the entry
 * that Nearest finds for its colour plus the error carried so far. The result keeps 32 bits a
 * pixel; only its colours are limited.
 */
#include "html/view/halftone.h"

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

namespace tovrik::html {
namespace {

using Channels = std::array<int, 3>;

Channels ChannelsOf(QRgb color) {
    return {qRed(color), qGreen(color), qBlue(color)};
}

QRgb Nearest(const QList<QRgb>& palette, const Channels& wanted) {
    return *std::ranges::min_element(palette, {}, [&wanted](QRgb entry) {
        const int red = qRed(entry) - wanted[0];
        const int green = qGreen(entry) - wanted[1];
        const int blue = qBlue(entry) - wanted[2];
        return red * red + green * green + blue * blue;
    });
}

}  // namespace

// 10 system colours, 6 * 6 * 6 = 216 cube colours, 24 greys from 135 to 250 and the last 6 system
// colours make 256.
QList<QRgb> HalftonePalette() {
    constexpr int kLevels[] = {55, 115, 165, 205, 235, 255};
    constexpr int kGreyCount = 24;

    QList<QRgb> palette = {0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080,
                           0xFF800080, 0xFF008080, 0xFFC0C0C0, 0xFFC0DCC0, 0xFFA6CAF0};
    for (const int blue : kLevels) {
        for (const int green : kLevels) {
            for (const int red : kLevels) {
                palette.append(qRgb(red, green, blue));
            }
        }
    }
    for (int step = 1; step <= kGreyCount; ++step) {
        const int level = 130 + 5 * step;
        palette.append(qRgb(level, level, level));
    }
    palette.append({0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00, 0xFF00FFFF, 0xFFFFFFFF});
    return palette;
}

QImage DitherToHalftone(const QImage& image) {
    const QList<QRgb> palette = HalftonePalette();
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    // Half of a pixel's error goes to the right and half down, so one row of errors is enough.
    std::vector<Channels> errors(result.width() + 1);
    for (int y = 0; y < result.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            Channels wanted = ChannelsOf(row[x]);
            for (std::size_t c = 0; c < wanted.size(); ++c) {
                // errors[x] is the left neighbour's, just written; errors[x + 1] still holds that
                // of the pixel above. Grey 100 is shown as 115, so the next pixel of a first row,
                // also 100, is sought as 100 + (-15 + 0) / 2 = 93. The clamp bounds the error that
                // is passed on.
                wanted[c] = std::clamp(wanted[c] + (errors[x][c] + errors[x + 1][c]) / 2, 0, 255);
            }
            const Channels shown = ChannelsOf(Nearest(palette, wanted));
            std::ranges::transform(wanted, shown, errors[x + 1].begin(), std::minus());
            row[x] = qRgba(shown[0], shown[1], shown[2], qAlpha(row[x]));
        }
    }
    return result;
}

}  // namespace tovrik::html
