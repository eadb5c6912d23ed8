#pragma once

#include <cstdint>
#include <memory>
#include <new>

#include <QImage>

#include "html/document/memory_account.h"
#include "html/document/picture.h"

namespace tovrik::html {

class QtPicture : public Picture {
public:
    // What a picture of this size holds of memory, with the mask that it may be given.
    static std::int64_t CostOf(QSize size);

    // The image is not null. The charge is given back when this picture and all that share its
    // pixels are gone.
    explicit QtPicture(QImage image, MemoryCharge charge = MemoryCharge());
    // These pixels, transparent where the mask, one bit for each of them, holds a 1.
    QtPicture(const QtPicture& pixels, QImage mask);

    Size Extent() const override { return {Decoded.width(), Decoded.height()}; }
    PicturePtr WithoutCornerColor() const override;

    // What to paint: on a screen with a palette, the picture in that palette's colours.
    const QImage& Image() const { return FImage; }
    bool HasMask() const { return !Mask.isNull(); }
    // The picture stretched to `drawn`, pixel by pixel, and the `part` of that: transparent where
    // the mask is. Only so much is ever made of it as is painted.
    QImage MaskedPart(QSize drawn, const QRect& part) const;

private:
    QImage Decoded;  // masks are made from the exact colours
    QImage FImage;
    QImage Mask;
    std::shared_ptr<MemoryCharge> Charge;
};

// A mask of one bit for each pixel of an image of 32 bits a pixel, set where `clear(pixel, x, y)`
// holds: a null image where it holds for none.
template <typename Test>
QImage MaskWhere(const QImage& image, Test clear) {
    QImage mask(image.size(), QImage::Format_MonoLSB);
    if (mask.isNull()) {
        throw std::bad_alloc();
    }
    mask.fill(0);
    bool any = false;
    for (int y = 0; y < image.height(); ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uchar* bits = mask.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            if (clear(pixels[x], x, y)) {
                bits[x >> 3] |= static_cast<uchar>(1 << (x & 7));
                any = true;
            }
        }
    }
    return any ? mask : QImage();
}

// Of a picture of this back end.
inline const QtPicture& QtPictureOf(const Picture& picture) {
    return static_cast<const QtPicture&>(picture);
}
inline const QImage& ImageOf(const Picture& picture) {
    return QtPictureOf(picture).Image();
}

}  // namespace tovrik::html
