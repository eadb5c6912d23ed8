#pragma once

#include <vector>

#include <QPainter>

#include "html/document/canvas.h"

namespace tovrik::html {

// Paints the typefaces of QtFonts and QtPictures through a painter that outlives it.
class QtCanvas : public Canvas {
public:
    // What lies outside `visible` need not be painted, and costs next to nothing.
    QtCanvas(QPainter& painter, const Rect& visible) : Painter(painter), Visible(visible) {}

    void FillRect(const Rect& rect, TColor color) override;
    void DrawEllipse(const Rect& box, TColor outline, std::optional<TColor> fill) override;
    void DrawText(Point origin, std::string_view text, const Typeface& face, TColor color,
                  const std::optional<Rect>& clip) override;
    void DrawPicture(const Rect& box, const Picture& picture) override;

private:
    void DrawGlyphs(Point origin, std::string_view text, const Typeface& face, TColor color);
    void UsePen(TColor color);

    QPainter& Painter;
    Rect Visible;
    // Kept between calls for their memory.
    std::vector<quint32> Glyphs;
    std::vector<QPointF> Places;
};

}  // namespace tovrik::html
