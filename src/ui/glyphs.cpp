/*
 * Paints each glyph as a vector picture. DrawGlyph wraps the caller's painter in a Sketch and
 * picks the drawing; the Draw functions then place marks at fixed coordinates on a square grid of
 * side kGlyphSize, with y growing downwards. The caller must have fitted that grid to its picture,
 * since nothing here scales it. Later marks cover earlier ones, so the order of calls is part of a
 * picture. Several glyphs share a drawing and differ by colour, badge or mirroring.
 */
#include "ui/glyphs.h"

#include <initializer_list>

#include <QPainterPath>

namespace tovrik {

namespace {

constexpr QColor kInk(0x37, 0x47, 0x5A);
constexpr QColor kPaper(0xFF, 0xFF, 0xFF);
constexpr QColor kPrint(0x9A, 0xA8, 0xB8);
constexpr QColor kBlue(0x2B, 0x6C, 0xC4);
constexpr QColor kPaleBlue(0xD6, 0xE8, 0xFB);
constexpr QColor kGreen(0x2E, 0x9A, 0x4B);
constexpr QColor kRed(0xD2, 0x3F, 0x3A);
constexpr QColor kAmber(0xF6, 0xC1, 0x4E);
constexpr QColor kDarkAmber(0xDD, 0x9C, 0x2B);

using Points = std::initializer_list<QPointF>;

// The few kinds of mark that every glyph is made of.
class Sketch {
public:
    // The viewport is in device pixels, so its width tells how large the picture is, which the
    // grid's own units cannot.
    explicit Sketch(QPainter& painter)
        : Painter(painter), EdgeWidth(painter.viewport().width() > 2 * kGlyphSize ? 0.4 : 1) {}

    void Stroke(const QPainterPath& path, QColor color, qreal width) {
        Painter.strokePath(path, QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }

    // Filled, with a darker edge that stays thin in a large picture.
    void Fill(const QPainterPath& path, QColor color) {
        Painter.fillPath(path, color);
        // Light fills get an ink edge, as a darker white would hardly show. kPaper has lightness
        // 255 and takes kInk; kAmber has 162 and takes a darker amber.
        Stroke(path, color.lightness() > 200 ? kInk : color.darker(135), EdgeWidth);
    }

    void Line(Points points, QColor color, qreal width) { Stroke(Through(points), color, width); }

    void Shape(Points points, QColor color) {
        // `Through` leaves its path open, as `Line` needs it; an outline has to be closed, or its
        // last side would lack an edge.
        QPainterPath path = Through(points);
        path.closeSubpath();
        Fill(path, color);
    }

    void Box(const QRectF& area, QColor color) {
        QPainterPath path;
        path.addRoundedRect(area, 1.5, 1.5);
        Fill(path, color);
    }

    void Disc(QPointF center, qreal radius, QColor color) {
        QPainterPath path;
        path.addEllipse(center, radius, radius);
        Fill(path, color);
    }

    void Dot(QPointF center, QColor color, qreal width) {
        // A line of almost no length, whose round caps make a disc. So `width` is the diameter,
        // where `Disc` takes a radius, and there is no edge.
        Line({center, center + QPointF(0.01, 0)}, color, width);
    }

    // In degrees, counter-clockwise from three o'clock.
    void Arc(const QRectF& area, qreal from, qreal sweep, QColor color, qreal width) {
        QPainterPath path;
        // Without this move, arcTo would first draw a straight line from the origin to the start
        // of the arc.
        path.arcMoveTo(area, from);
        path.arcTo(area, from, sweep);
        Stroke(path, color, width);
    }

    // What follows is drawn left for right.
    Sketch& Mirrored() {
        // Together these map x to kGlyphSize - x. The flip stays in the painter's transform until
        // a second call undoes it.
        Painter.translate(kGlyphSize, 0);
        Painter.scale(-1, 1);
        return *this;
    }

private:
    static QPainterPath Through(Points points) {
        QPainterPath path;
        path.addPolygon(QPolygonF(QList<QPointF>(points)));
        return path;
    }

    QPainter& Painter;
    qreal EdgeWidth;
};

// The left page of the open book: its top and bottom edges curve from the spine at x = 12 to the
// outer edge at x = 2.8, and the lines of print bend with them.
void DrawLeaf(Sketch& s) {
    QPainterPath leaf({12, 6});
    leaf.cubicTo({10, 3.8}, {6, 3.4}, {2.8, 4.2});
    leaf.lineTo(2.8, 17.6);
    leaf.cubicTo({6, 16.8}, {10, 17.2}, {12, 19.2});
    leaf.closeSubpath();
    s.Fill(leaf, kPaper);
    for (const qreal y : {7.0, 9.5, 12.0, 14.5}) {
        QPainterPath line({4.6, y});
        line.quadTo({7.8, y - 0.5}, {10.2, y + 1});
        s.Stroke(line, kPrint, 0.7);
    }
}

void DrawOpenBook(Sketch& s) {
    s.Box({1, 5.8, 22, 14.4}, kBlue);
    DrawLeaf(s);
    // The right page is the left one flipped. The flip still holds for the ribbon below, which is
    // given at x 6 to 8 but lands on the right page.
    DrawLeaf(s.Mirrored());
    s.Shape({{6, 4}, {8, 4.2}, {8, 11.4}, {7, 10.2}, {6, 11.2}}, kRed);
}

void DrawClosedBook(Sketch& s) {
    s.Box({3.5, 2.5, 15, 19}, kBlue);
    // The paper stripe near the lower edge shows the pages between the covers.
    s.Line({{6, 19.5}, {17.5, 19.5}}, kPaper, 2);
    s.Line({{8, 7}, {15, 7}}, kPaleBlue, 2);
}

void DrawPage(Sketch& s) {
    s.Shape({{4.5, 2.5}, {14.5, 2.5}, {18.5, 6.5}, {18.5, 21.5}, {4.5, 21.5}}, kPaper);
    for (const qreal y : {8.5, 11.5, 14.5, 17.5}) {
        s.Line({{7.5, y}, {15.5, y}}, kPrint, 1);
    }
}

// The colour is a parameter because the Open glyph uses this as the darker back of its folder.
void DrawFolder(Sketch& s, QColor color) {
    s.Shape({{1.5, 4.5}, {8.5, 4.5}, {10.5, 6.5}, {20.5, 6.5}, {20.5, 19.5}, {1.5, 19.5}}, color);
}

void DrawArrow(Sketch& s) {
    s.Shape({{2.5, 12},
             {11.5, 3.5},
             {11.5, 8.5},
             {20.5, 8.5},
             {20.5, 15.5},
             {11.5, 15.5},
             {11.5, 20.5}},
            kGreen);
}

// The arc runs counter-clockwise from 50 to 335 degrees, leaving a gap at the right. The head sits
// on its 50 degree end with the tip at (20.5, 10.5), so the arrow turns clockwise, and
// counter-clockwise when mirrored.
void DrawTurningArrow(Sketch& s, QColor color) {
    s.Arc({4.5, 4.5, 15, 15}, 50, 285, color, 3);
    s.Shape({{20.5, 3}, {20.5, 10.5}, {13, 10.5}}, color);
}

void DrawRibbon(Sketch& s) {
    s.Shape({{4.5, 2.5}, {16.5, 2.5}, {16.5, 21}, {10.5, 16}, {4.5, 21}}, kRed);
}

void DrawLens(Sketch& s, QPointF center, qreal radius) {
    // The handle starts at the centre and must come first, so that the disc hides its inner part.
    s.Line({center, {21.5, 21.5}}, kInk, 3);
    s.Disc(center, radius, kBlue);
    // The glass is 2.5 narrower than the disc, which leaves a blue rim of 1.25 at either radius in
    // use.
    s.Dot(center, kPaleBlue, 2 * radius - 2.5);
}

// A round sign in the lower right corner.
void DrawBadge(Sketch& s, QColor color, Points stroke, Points secondStroke) {
    // The disc spans 11.2 to 22.8 both ways. A badge is drawn after its picture, and the strokes
    // must stay inside the disc, as white would be lost on paper.
    s.Disc({17, 17}, 5.8, color);
    s.Line(stroke, kPaper, 2);
    s.Line(secondStroke, kPaper, 2);
}

void DrawPlusBadge(Sketch& s) {
    // A horizontal and a vertical stroke that cross in the disc's centre, (17, 17).
    DrawBadge(s, kGreen, {{14, 17}, {20, 17}}, {{17, 14}, {17, 20}});
}

void DrawHelp(Sketch& s) {
    s.Disc({12, 12}, 10, kBlue);
    // The question mark: one curve over the top, a second back to the middle, and the dot apart
    // below.
    QPainterPath hook({8.5, 9.2});
    hook.cubicTo({8.5, 4.8}, {15.5, 4.8}, {15.5, 9.2});
    hook.cubicTo({15.5, 11.5}, {12, 11.5}, {12, 14});
    s.Stroke(hook, kPaper, 2.4);
    s.Dot({12, 17.8}, kPaper, 2.8);
}

void DrawExit(Sketch& s) {
    s.Box({2.5, 2.5, 12, 19}, kPaper);
    // The door's free edge is set lower than its hinges, down to 22.5 against 21.5, which makes it
    // look ajar.
    s.Shape({{2.5, 2.5}, {8.5, 5}, {8.5, 22.5}, {2.5, 21.5}}, kDarkAmber);
    s.Shape(
        {{22.5, 12}, {17.5, 7}, {17.5, 10.5}, {11.5, 10.5}, {11.5, 13.5}, {17.5, 13.5}, {17.5, 17}},
        kRed);
}

void DrawContents(Sketch& s) {
    s.Box({2.5, 3.5, 19, 17}, kPaper);
    for (const qreal y : {8.0, 12.0, 16.0}) {
        s.Dot({6.5, y}, kBlue, 2.6);
        s.Line({{10, y}, {18, y}}, kPrint, 2);
    }
}

void DrawComment(Sketch& s) {
    s.Shape(
        {{2.5, 3.5}, {21.5, 3.5}, {21.5, 16.5}, {11, 16.5}, {6.5, 21}, {6.5, 16.5}, {2.5, 16.5}},
        kAmber);
    s.Line({{6, 8}, {18, 8}}, kInk, 1.5);
    s.Line({{6, 12}, {14, 12}}, kInk, 1.5);
}

void DrawExtract(Sketch& s) {
    // An open tray, drawn as one line without a top. The arrow below points down into it, with its
    // tip at (12, 17).
    s.Line({{3, 15}, {3, 21}, {21, 21}, {21, 15}}, kInk, 2);
    s.Shape({{12, 17}, {5.5, 9.5}, {9.5, 9.5}, {9.5, 2.5}, {14.5, 2.5}, {14.5, 9.5}, {18.5, 9.5}},
            kBlue);
}

void DrawColors(Sketch& s) {
    s.Box({2.5, 2.5, 8, 8}, kRed);
    s.Box({13.5, 2.5, 8, 8}, kAmber);
    s.Box({2.5, 13.5, 8, 8}, kBlue);
    s.Box({13.5, 13.5, 8, 8}, kGreen);
}

}  // namespace

void DrawGlyph(QPainter& painter, Glyph glyph) {
    Sketch s(painter);
    // The cases return calls that yield void, which ends each one without a break. A new Glyph
    // needs a case of its own, or nothing is painted.
    switch (glyph) {
        case Glyph::Product:
            return DrawOpenBook(s);
        case Glyph::Ok:
            return s.Line({{4, 13}, {9.5, 18.5}, {20, 6}}, kGreen, 3.5);
        case Glyph::Cancel:
            s.Line({{6, 6}, {18, 18}}, kRed, 3.5);
            return s.Line({{18, 6}, {6, 18}}, kRed, 3.5);
        case Glyph::Help:
            return DrawHelp(s);
        case Glyph::Reset:
            return DrawTurningArrow(s.Mirrored(), kDarkAmber);
        case Glyph::Open:
            DrawFolder(s, kDarkAmber);
            // The front flap shares the folder's bottom edge but its top is shifted right by 3.5
            // and 2.5, so it seems to lean open.
            return s.Shape({{5, 10.5}, {23, 10.5}, {20.5, 19.5}, {1.5, 19.5}}, kAmber);
        case Glyph::Exit:
            return DrawExit(s);
        case Glyph::Back:
            return DrawArrow(s);
        case Glyph::Forward:
            return DrawArrow(s.Mirrored());
        case Glyph::History:
            s.Disc({12, 12}, 9.5, kBlue);
            // A face 16 wide on a disc of 19 leaves a blue rim of 1.5. Both hands are one bent
            // line through the centre.
            s.Dot({12, 12}, kPaper, 16);
            return s.Line({{12, 6.5}, {12, 12}, {16, 14.5}}, kInk, 2);
        case Glyph::SetBookmark:
            DrawRibbon(s);
            return DrawPlusBadge(s);
        case Glyph::GoToBookmark:
            DrawRibbon(s);
            // The two strokes form an arrow to the right: a shaft, and a head with its tip at
            // (20.3, 17).
            return DrawBadge(s, kBlue, {{14, 17}, {20, 17}}, {{17.5, 14}, {20.3, 17}, {17.5, 20}});
        case Glyph::Contents:
            return DrawContents(s);
        case Glyph::Reload:
            return DrawTurningArrow(s, kBlue);
        case Glyph::Find:
            return DrawLens(s, {10, 10}, 7.5);
        case Glyph::Publish:
            DrawClosedBook(s);
            // The tick is two strokes that meet at (16.2, 19.5).
            return DrawBadge(s, kGreen, {{14, 17}, {16.2, 19.5}}, {{16.2, 19.5}, {20, 14.8}});
        case Glyph::Update:
            DrawPage(s);
            return DrawPlusBadge(s);
        case Glyph::Freshen:
            return DrawTurningArrow(s, kGreen);
        case Glyph::View:
            DrawPage(s);
            return DrawLens(s, {15, 14.5}, 5);
        case Glyph::Comment:
            return DrawComment(s);
        case Glyph::Extract:
            return DrawExtract(s);
        case Glyph::Colors:
            return DrawColors(s);
        case Glyph::Folder:
            return DrawFolder(s, kAmber);
        case Glyph::Drive:
            s.Box({1.5, 7.5, 21, 10}, kPrint);
            return s.Dot({18, 12.5}, kPaper, 3);
    }
}

}  // namespace tovrik
