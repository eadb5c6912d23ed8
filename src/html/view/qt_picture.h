#pragma once

#include <optional>

#include <QImage>

#include "html/document/picture.h"

namespace tovrik::html {

class QtPicture : public Picture {
public:
    // The image is not null.
    explicit QtPicture(QImage image);

    Size Extent() const override { return {Decoded.width(), Decoded.height()}; }
    PicturePtr MakeMask(std::optional<TColor> color) const override;

    // What to paint: on a screen with a palette, the picture in that palette's colours.
    const QImage& Image() const { return FImage; }

private:
    QImage Decoded;  // masks are made from the exact colours
    QImage FImage;
};

// The image of a picture of this back end.
inline const QImage& ImageOf(const Picture& picture) {
    return static_cast<const QtPicture&>(picture).Image();
}

}  // namespace tovrik::html
