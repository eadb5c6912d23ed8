#include "html/view/qt_picture.h"

#include <algorithm>
#include <new>
#include <utility>

#include <QGuiApplication>
#include <QScreen>

#include "html/view/halftone.h"
#include "html/view/qt_types.h"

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

}  // namespace

QtPicture::QtPicture(QImage image)
    : Decoded(Paintable(std::move(image))),
      FImage(ScreenHasPalette() ? DitherToHalftone(Decoded) : Decoded) {}

PicturePtr QtPicture::MakeMask(std::optional<TColor> color) const {
    QImage masked = Decoded.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    auto* pixels = reinterpret_cast<QRgb*>(masked.bits());
    if (pixels == nullptr) {
        throw std::bad_alloc();
    }
    const qsizetype count = qsizetype{masked.width()} * masked.height();
    const QRgb key = color ? PageColor(*color).rgb() : pixels[count - masked.width()];
    std::replace(pixels, pixels + count, key, qRgba(0, 0, 0, 0));
    return std::make_shared<QtPicture>(std::move(masked));
}

}  // namespace tovrik::html
