/*
 * Draws finished lines from left to right. Paint splits a line into single objects and stretches
 * of text, and moves X on by the measured width of each. Objects are drawn at the corners that the
 * line builder stored, so X matters to text only. A stretch has one font and one selection state,
 * which lets PaintStretch choose its colours once for the whole of it.
 */
#include "html/document/line_painter.h"

#include <algorithm>

namespace tovrik::html {
namespace {

// Positive is down. A descent of 4 lowers a subscript by 3, and a font height of 16 raises a
// superscript by 5.
int BaselineShift(const TFontObj& run) {
    if (run.SScript == ScriptState::Subscript) {
        return run.Face->Descent / 2 + 1;
    }
    return run.SScript == ScriptState::Superscript ? -(run.Face->FontHeight / 3) : 0;
}

}  // namespace

// The selection is shifted by the block's first position, so that it can be compared directly with
// positions in the content.
LinePainter::LinePainter(const Painter& painter, const InlineContent& content, Point block,
                         TextPosition startCurs, std::optional<Coord> clipWidth)
    : Out(painter),
      Content(content),
      Block(block),
      Selection{painter.Selection().Begin - startCurs, painter.Selection().End - startCurs},
      ClipWidth(clipWidth) {}

void LinePainter::Paint(const LineRec& line) const {
    Coord x = line.LineIndent;
    for (int begin = line.Start, end = 0; begin < line.End(); begin = end) {
        end = begin + 1;
        const char first = Content.Text()[begin];
        if (first == kImageMarker) {
            Content.ImageAt(begin).Paint(Out, Block, Content.Fonts().RunAt(begin));
        } else if (first == kControlMarker) {
            PaintControlOutline(Content.ControlAt(begin));
        } else {
            end = StretchEnd(begin, line.End());
            PaintStretch(line, x, begin, end);
        }
        x += Content.MeasureText(begin, end);
    }
}

// A stretch is text of one font that is selected either wholly or not at all.
int LinePainter::StretchEnd(int begin, int end) const {
    end = Content.Fonts().EndOf(Content.Fonts().IndexAt(begin), end);
    // In a line of one font from 0 to 20 with 5 to 12 selected, the stretches are 0 to 5, 5 to 12
    // and 12 to 20.
    for (const TextPosition boundary : {Selection.Begin, Selection.End}) {
        if (begin < boundary && boundary < end) {
            end = static_cast<int>(boundary);
        }
    }
    const std::string_view text = Content.Text().substr(begin, end - begin);
    // Paint calls this only for a character that is no marker, so a stretch is never empty and its
    // loop moves on.
    return begin + static_cast<int>(std::ranges::find_if(text, IsMarker) - text.begin());
}

void LinePainter::PaintStretch(const LineRec& line, Coord x, int begin, int end) const {
    const TFontObj& run = Content.Fonts().RunAt(begin);
    const Typeface& face = *run.Face;
    const std::string_view text = Content.Text().substr(begin, end - begin);

    Point origin = Block + Point{x, line.Baseline()};
    std::optional<Rect> clip;
    if (ClipWidth) {
        clip = Rect{0, line.Top, *ClipWidth, line.TextBottom()}.Moved(Block);
    } else {
        origin.Y += BaselineShift(run);
    }

    TColor color = run.TheFont.Color;
    // Testing the first character is enough, because StretchEnd cuts at both ends of the
    // selection.
    if (Selection.Begin <= begin && begin < Selection.End) {
        const Coord bottom = origin.Y + face.Descent;
        const Coord right = origin.X + face.TextWidth(text);
        // Selected text is shown inverted: a box in the text's colour, then the text in the page's
        // background colour. FillRect is given no clip, so the box is cut at the right here.
        Out.FillRect({origin.X, bottom - face.TextHeight,
                      clip ? std::min(right, clip->Right) : right, bottom},
                     color);
        color = Out.Defaults.Background;
    }
    Out.DrawText(origin, text, face, color, clip);
}

// On the screen the widget shows itself.
void LinePainter::PaintControlOutline(const InlineControl& control) const {
    if (!Out.Printing()) {
        return;
    }
    const Rect box = Rect::At(Block + control.Corner, control.Box);
    if (control.Object->Shape == ControlShape::RadioButton) {
        Out.DrawEllipse(box, clBlack, std::nullopt);
    } else {
        Out.DrawRect(box, clBlack);
    }
}

}  // namespace tovrik::html
