/*
 * Makes icons that are drawn on demand from vector glyphs. The QIcon owns a GlyphEngine, whose
 * paint asks pixmap for an image in device pixels; pixmap calls Render unless the last result
 * still fits.
 */
#include "ui/icons.h"

#include <algorithm>

#include <QIconEngine>
#include <QImage>

#include "ui/glyphs.h"

namespace tovrik {

namespace {

void GreyOut(QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const int grey = qGray(pixel);
            // Colours keep their brightness and lose two fifths to spare: an alpha of 255 becomes
            // 102, so disabled icons also look faint.
            image.setPixel(x, y, qRgba(grey, grey, grey, qAlpha(pixel) * 2 / 5));
        }
    }
}

class GlyphEngine final : public QIconEngine {
public:
    explicit GlyphEngine(Glyph glyph) : Shown(glyph) {}

    QIconEngine* clone() const override { return new GlyphEngine(Shown); }

    // What a window manager is offered.
    QList<QSize> availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        return {{16, 16}, {48, 48}};
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State /*state*/) override {
        // One picture is remembered, for the latest size and mode. Last starts out null, so the
        // first request for a real size draws.
        if (Last.size() != size || LastMode != mode) {
            Last = QPixmap::fromImage(Render(size, mode));
            LastMode = mode;
        }
        return Last;
    }

    void paint(QPainter* painter, const QRect& area, QIcon::Mode mode,
               QIcon::State state) override {
        // The area is in logical units: 24 by 24 at a ratio of 2 asks for 48 by 48 pixels, which
        // keeps the picture sharp.
        const QSize size = area.size() * painter->device()->devicePixelRatioF();
        painter->drawPixmap(area, pixmap(size, mode, state));
    }

private:
    QImage Render(QSize size, QIcon::Mode mode) const {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        {
            // The glyph fills the largest centred square. For 48 by 32 the side is 32, starting at
            // (8, 0), and the window maps 24 glyph units onto it. The block ends the painter
            // before the image is changed or returned.
            const int side = std::min(size.width(), size.height());
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setViewport((size.width() - side) / 2, (size.height() - side) / 2, side, side);
            painter.setWindow(0, 0, kGlyphSize, kGlyphSize);
            DrawGlyph(painter, Shown);
        }
        if (mode == QIcon::Disabled) {
            GreyOut(image);
        }
        return image;
    }

    Glyph Shown;
    QPixmap Last;
    QIcon::Mode LastMode = QIcon::Normal;
};

}  // namespace

QIcon MakeIcon(Glyph glyph) {
    return QIcon(new GlyphEngine(glyph));
}

}  // namespace tovrik
