/*
 * Holds decoded pictures and makes masks and masked, stretched parts of them. Decoded keeps the
 * exact colours, from which masks are made, and FImage is what gets painted: a dithered copy on a
 * screen of 8 bits, otherwise the same pixels. A picture with a new mask shares the pixels and the
 * memory charge of the one it came from, so making one costs little more than the mask.
 */
#include "html/view/qt_picture.h"

#include <new>
#include <utility>
#include <vector>

#include <QGuiApplication>
#include <QScreen>

#include "html/view/halftone.h"

namespace tovrik::html {
namespace {

// The two formats that Qt paints without converting.
QImage Paintable(QImage image) {
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                            : QImage::Format_RGB32);
    return image;
}

bool ScreenHasPalette() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr && screen->depth() == 8;
}

bool IsSet(const QImage& mask, int x, int y) {
    // The lowest bit of a byte is the leftmost pixel: x = 10 is bit 2 of byte 1.
    return ((mask.constScanLine(y)[x >> 3] >> (x & 7)) & 1) != 0;
}

// Where pixel `to` of `drawn` pixels falls among `own` pixels.
int SourceOf(int to, int drawn, int own) {
    // Takes the own pixel under the centre of the drawn one. Two pixels drawn as four give 0, 0,
    // 1, 1, and four drawn as two give 1, 3. The result stays below `own` while `to` is below
    // `drawn`, and 64 bits keep the product from overflowing.
    return static_cast<int>((2 * std::int64_t{to} + 1) * own / (2 * std::int64_t{drawn}));
}

}  // namespace

std::int64_t QtPicture::CostOf(QSize size) {
    const std::int64_t pixels = std::int64_t{size.width()} * size.height();
    // Mask rows are padded to 32 bits, so a width of 100 takes 16 bytes a row. A picture of 100 by
    // 50 costs 20000 + 800 bytes, or 40000 + 800 with a dithered copy.
    const std::int64_t mask = std::int64_t{(size.width() + 31) / 32 * 4} * size.height();
    return pixels * 4 * (ScreenHasPalette() ? 2 : 1) + mask;
}

// FImage is made from Decoded, which must therefore stay declared before it.
QtPicture::QtPicture(QImage image, MemoryCharge charge)
    : Decoded(Paintable(std::move(image))),
      FImage(ScreenHasPalette() ? DitherToHalftone(Decoded) : Decoded),
      Charge(std::make_shared<MemoryCharge>(std::move(charge))) {}

QtPicture::QtPicture(const QtPicture& pixels, QImage mask)
    : Decoded(pixels.Decoded),
      FImage(pixels.FImage),
      Mask(std::move(mask)),
      Charge(pixels.Charge) {}

PicturePtr QtPicture::WithoutCornerColor() const {
    // The bottom-left pixel is always cleared, so the mask is never null.
    const QRgb key = Decoded.pixel(0, Decoded.height() - 1);
    const bool masked = HasMask();
    return std::make_shared<QtPicture>(*this, MaskWhere(Decoded, [&](QRgb pixel, int x, int y) {
        // Pixels that were transparent already stay so, whatever their colour.
        return pixel == key || (masked && IsSet(Mask, x, y));
    }));
}

// The part must lie within `drawn`, or SourceOf would point outside the image and the mask.
QImage QtPicture::MaskedPart(QSize drawn, const QRect& part) const {
    QImage masked(part.size(), QImage::Format_ARGB32_Premultiplied);
    if (masked.isNull()) {
        throw std::bad_alloc();
    }
    // The halftone picture alone is not premultiplied.
    const bool premultiply = FImage.format() == QImage::Format_ARGB32;
    // Every row takes its pixels from the same columns.
    std::vector<int> columns(static_cast<std::size_t>(part.width()));
    for (int x = 0; x < part.width(); ++x) {
        // Offsets count from the whole stretched picture. With 100 columns drawn as 200, a part
        // that starts at 50 begins with source column 10100 / 400 = 25.
        columns[x] = SourceOf(part.left() + x, drawn.width(), FImage.width());
    }
    for (int y = 0; y < part.height(); ++y) {
        const int from = SourceOf(part.top() + y, drawn.height(), FImage.height());
        const auto* pixels = reinterpret_cast<const QRgb*>(FImage.constScanLine(from));
        auto* row = reinterpret_cast<QRgb*>(masked.scanLine(y));
        for (int x = 0; x < part.width(); ++x) {
            const int column = columns[x];
            const QRgb pixel = premultiply ? qPremultiply(pixels[column]) : pixels[column];
            row[x] = IsSet(Mask, column, from) ? 0 : pixel;
        }
    }
    return masked;
}

}  // namespace tovrik::html
