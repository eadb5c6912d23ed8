/*
 * Paints fills, ellipses, text and pictures for the document, first cutting or dropping what lies
 * outside the visible rectangle. Text goes through DrawGlyphs, which places each glyph itself by
 * the advances of its typeface. Pictures with a mask are built pixel by pixel for the visible part
 * alone, while the others are stretched by Qt. The painter's pen is shared by text and outlines,
 * and its state is read back rather than remembered.
 */
#include "html/view/qt_canvas.h"

#include <algorithm>
#include <limits>

#include <QGlyphRun>

#include "html/view/qt_fonts.h"
#include "html/view/qt_picture.h"
#include "html/view/qt_types.h"

namespace tovrik::html {
namespace {

// Rectangles that do not meet give a Right or Bottom no greater than Left or Top, so callers test
// the result with Empty() before they use it.
Rect Intersection(const Rect& a, const Rect& b) {
    return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
            std::min(a.Bottom, b.Bottom)};
}

}  // namespace

void QtCanvas::FillRect(const Rect& rect, TColor color) {
    const Rect shown = Intersection(rect, Visible);
    if (!shown.Empty()) {
        Painter.fillRect(ToQRectF(shown), PageColor(color));
    }
}

void QtCanvas::DrawEllipse(const Rect& box, TColor outline, std::optional<TColor> fill) {
    if (Intersection(box, Visible).Empty()) {
        return;
    }
    UsePen(outline);
    Painter.setBrush(fill ? QBrush(PageColor(*fill)) : QBrush());
    Painter.setRenderHint(QPainter::Antialiasing, true);
    // The pen is one unit wide and centred on its path. Half a unit inwards, the outline of a box
    // from 0 to 10 runs from 0.5 to 9.5 and so stays inside the box.
    Painter.drawEllipse(ToQRectF(box).adjusted(0.5, 0.5, -0.5, -0.5));
    Painter.setRenderHint(QPainter::Antialiasing, false);
}

void QtCanvas::DrawText(Point origin, std::string_view text, const Typeface& face, TColor color,
                        const std::optional<Rect>& clip) {
    // Clipping is dear, and most text lies well inside its clip.
    const Rect cell{origin.X, origin.Y + face.Descent - face.TextHeight,
                    origin.X + (clip ? face.TextWidth(text) : 0), origin.Y + face.Descent};
    if (!clip || Intersection(cell, *clip) == cell) {
        DrawGlyphs(origin, text, face, color);
    } else if (const Rect shown = Intersection(*clip, Visible); !shown.Empty()) {
        Painter.save();
        // The clip is narrowed, not replaced, so a clip already set on the painter still holds.
        // Restoring also brings back the old pen, which UsePen copes with because it asks the
        // painter.
        Painter.setClipRect(ToQRectF(shown), Qt::IntersectClip);
        DrawGlyphs(origin, text, face, color);
        Painter.restore();
    }
}

void QtCanvas::DrawGlyphs(Point origin, std::string_view text, const Typeface& face, TColor color) {
    const auto& font = static_cast<const QtTypeface&>(face);
    // No glyph reaches further than this from its place.
    const Coord reach = 2 * Coord{font.TextHeight};
    if (origin.Y + reach < Visible.Top || origin.Y - reach > Visible.Bottom) {
        return;
    }

    Glyphs.clear();
    Places.clear();
    Coord x = origin.X;
    for (const char c : text) {
        // The rest of the text lies to the right of what is visible. The underline then stops at
        // this x, which is already past the visible edge.
        if (x - reach > Visible.Right) {
            break;
        }
        // Glyphs to the left are left out, but their advances still count towards the place of the
        // next one.
        if (x + reach >= Visible.Left && font.Glyph(c) != QtTypeface::kNoGlyph) {
            Glyphs.push_back(font.Glyph(c));
            Places.emplace_back(static_cast<qreal>(x), static_cast<qreal>(origin.Y));
        }
        x += font.Advance(c);
    }
    if (Glyphs.empty()) {
        return;
    }

    QGlyphRun run;
    run.setRawFont(font.RawFont);
    // The run only points into the two vectors, so they must not change until it has been drawn.
    run.setRawData(Glyphs.data(), Places.data(), static_cast<int>(Glyphs.size()));
    UsePen(color);
    Painter.drawGlyphRun({}, run);
    const Coord underline = origin.Y + font.UnderlineTop;
    FillRect({origin.X, underline, x, underline + font.UnderlineThickness}, color);
}

void QtCanvas::DrawPicture(const Rect& box, const Picture& picture) {
    const Rect shown = Intersection(box, Visible);
    if (shown.Empty()) {
        return;
    }
    if (const QtPicture& masked = QtPictureOf(picture); masked.HasMask()) {
        // What is shown lies in the window, and so do its sizes; the box may reach far beyond.
        const auto narrow = [](Coord value) {
            return static_cast<int>(std::clamp<Coord>(value, 0, std::numeric_limits<int>::max()));
        };
        // With box.Left at -100 and the visible area starting at 0, the part starts at column 100
        // of the stretched picture.
        const QRect part(narrow(shown.Left - box.Left), narrow(shown.Top - box.Top),
                         narrow(shown.Width()), narrow(shown.Height()));
        Painter.drawImage(ToQRectF(shown).topLeft(),
                          masked.MaskedPart({narrow(box.Width()), narrow(box.Height())}, part));
        return;
    }
    const QImage& image = ImageOf(picture);
    // Smoothing is for shrinking, where pixels would otherwise drop out. An enlarged picture keeps
    // its hard pixel edges.
    const bool shrinks = box.Width() < image.width() || box.Height() < image.height();
    Painter.setRenderHint(QPainter::SmoothPixmapTransform, shrinks);
    Painter.drawImage(ToQRectF(box), image);
}

void QtCanvas::UsePen(TColor color) {
    const QColor wanted = PageColor(color);
    if (Painter.pen().color() != wanted) {
        Painter.setPen(wanted);
    }
}

}  // namespace tovrik::html
