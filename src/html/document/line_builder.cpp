/*
 * Lays out a block one line at a time, each call of NextLine starting where the caller says. It
 * first finds how many characters fit and where to break, then measures the height of the text,
 * makes room for taller objects, finds the indent and sets the objects' corners. Each step reads
 * fields of the LineRec that earlier ones filled, so their order matters. Floats change the shared
 * IndentManager on the way, which narrows this line or those below.
 */
#include "html/document/line_builder.h"

#include <algorithm>

namespace tovrik::html {
namespace {

bool IsBreakPoint(char c) {
    return c == ' ' || IsMarker(c);
}

}  // namespace

LineBuilder::LineBuilder(InlineContent& content, IndentManager& indents, Coord top, Format format)
    : Content(content), Indents(indents), BlockTop(top), LineFormat(format) {}

LineRec LineBuilder::NextLine(int start, Coord y) {
    LineRec line{.Start = start, .Top = y};
    // A line takes at least one character even when nothing fits; otherwise a caller that steps by
    // Ln would never move on.
    line.Ln = FindBreak(start, std::max(FitLineChars(line), start + 1)) - start;
    MeasureFonts(line);
    MakeRoomForObjects(line);
    line.LineIndent = Justify(line);
    PlaceInlineObjects(line);
    // Comes last because it needs the line's final bottom, and because the indents may only be
    // asked about rows further down after this.
    PlaceDeferredFloats(line);
    return line;
}

// Returns the end of what fits. Floats that open the line are placed beside it and take its room.
int LineBuilder::FitLineChars(LineRec& line) {
    const Coord y = BlockTop + line.Top;
    Coord room = LineFormat.Width.value_or(Indents.RightEdgeAt(y) - Indents.LeftEdgeAt(y));

    LeadingFloatsEnd = line.Start;
    for (TImageObj& image : Content.ImagesIn(line.Start, Content.Length())) {
        if (image.Pos != LeadingFloatsEnd || !image.Floats()) {
            break;
        }
        // One that has no room beside the floats before it opens the next line. Placed here as
        // well, it would leave a band behind for a picture that is not there.
        const Coord needed = image.Box.Width + image.HSpace;
        // The first float is exempt: if it were put off for lack of room, it would be put off on
        // every line.
        if (needed > room && image.Pos > line.Start) {
            return image.Pos;
        }
        ++LeadingFloatsEnd;
        image.PlaceFloat(Indents, y);
        image.Corner.Y = line.Top;
        line.LineDrawHeight = std::max(line.LineDrawHeight, image.Box.Height);
        room -= needed;
        // Only a float at the line's start can get here, since later ones were checked above. The
        // position returned is then the start itself, and the minimum of one character in NextLine
        // keeps the float's marker on this line.
        if (room < 0) {
            return image.Pos;
        }
    }
    return Content.CharsUpToX(LeadingFloatsEnd, Content.Length(), room);
}

// Only blanks and objects end a line. A word that is longer than the line overflows it.
int LineBuilder::FindBreak(int start, int fitEnd) const {
    const std::string_view text = Content.Text();
    const int length = Content.Length();
    int end = fitEnd;
    // A fit that ends just after a blank is a break already, and so is one just before a marker.
    if (end < length && text[end - 1] != ' ') {
        if (IsMarker(text[end])) {
            return end;
        }
        // Goes back to the last break point after the start and breaks behind it. For "ab cdef"
        // from 0 with a fit of 5, the blank at 2 is found and the line ends at 3.
        for (int position = end - 1; position > start; --position) {
            if (IsBreakPoint(text[position])) {
                return position + 1;
            }
        }
        // No break point was found, so the word runs on to its end: "abcdef gh" with a fit of 3
        // reaches 6, and the blank after it makes that 7.
        while (end < length && !IsBreakPoint(text[end])) {
            ++end;
        }
    }
    while (end < length && text[end] == ' ') {
        ++end;
    }
    return end;
}

void LineBuilder::MeasureFonts(LineRec& line) const {
    // Such a line keeps a text height and descent of 0, so its objects alone give it its height.
    if (std::ranges::all_of(Content.Text().substr(line.Start, line.Ln), IsMarker)) {
        return;
    }
    const TFontList& fonts = Content.Fonts();
    // The last character's run, not the run at End(), which may belong to the next line.
    const std::size_t last = fonts.IndexAt(line.End() - 1);
    for (std::size_t run = fonts.IndexAt(line.Start); run <= last; ++run) {
        const Typeface& face = *fonts[run].Face;
        if (face.FontHeight > line.LineHt) {
            line.LineHt = face.FontHeight;
            line.Descent = face.Descent;
        }
    }
}

void LineBuilder::MakeRoomForObjects(LineRec& line) {
    // Both spaces start at 0 and only grow, so an object lower than the text, with a negative
    // excess, changes nothing.
    const auto reserve = [&line](int before, int after) {
        line.SpaceBefore = std::max(line.SpaceBefore, before);
        line.SpaceAfter = std::max(line.SpaceAfter, after);
    };
    for (const TImageObj& image : Content.ImagesIn(line.Start, line.End())) {
        const int excess = image.Box.Height - line.LineHt;
        if (image.Align == ImageAlign::Top) {
            reserve(0, excess);
        } else if (image.Align == ImageAlign::Middle) {
            // The odd pixel goes above: an image 41 high on text 16 high has an excess of 25,
            // split into 13 before and 12 after.
            reserve(excess - excess / 2, excess / 2);
        } else if (image.Align == ImageAlign::Bottom) {
            // The image stands on the baseline, so the descent below it does not help to hold it.
            // Height 40, text 16 and descent 4 need 28 above the text.
            reserve(excess + line.Descent, 0);
        }
    }
    for (const InlineControl& control : Content.ControlsIn(line.Start, line.End())) {
        const int lift = control.Object->BaseLine() ? line.Descent : 0;
        reserve(control.Box.Height - line.LineHt + lift, 0);
    }
    // Keeps the height of the leading floats that FitLineChars recorded, if they reach lower than
    // the line.
    line.LineDrawHeight = std::max(line.LineDrawHeight, static_cast<int>(line.Bottom() - line.Top));
}

Coord LineBuilder::Justify(const LineRec& line) {
    const Coord y = BlockTop + line.Top;
    const Coord left = Indents.LeftEdgeAt(y);
    if (LineFormat.Justify == Alignment::Left) {
        return left;
    }
    // Trailing blanks do not count towards the width, or they would push the visible text to the
    // left.
    int end = line.End();
    while (end > line.Start + 1 && Content.Text()[end - 1] == ' ') {
        --end;
    }
    const Coord flushRight = Indents.RightEdgeAt(y) - Content.MeasureText(line.Start, end);
    // Between edges 20 and 200, a text 80 wide has its flush right X at 120 and is centred at 70.
    // Centred text that is too wide starts at the left edge.
    return LineFormat.Justify == Alignment::Right ? flushRight
                                                  : std::max(left, (flushRight + left) / 2);
}

void LineBuilder::PlaceInlineObjects(const LineRec& line) {
    // Carries X on from one object to the next, so each stretch of text is measured once. An
    // object's own width is added only on the way to the one after it.
    const auto forEach = [&](auto objects, auto place) {
        Coord x = line.LineIndent;
        int measured = line.Start;
        for (auto& object : objects) {
            x += Content.MeasureText(measured, object.Pos);
            measured = object.Pos;
            place(object, x);
        }
    };
    forEach(Content.ImagesIn(line.Start, line.End()), [&](TImageObj& image, Coord x) {
        if (image.Align == ImageAlign::Top) {
            image.Corner = {x, line.TextBottom() - line.LineHt};
        } else if (image.Align == ImageAlign::Middle) {
            const Typeface& face = *Content.Fonts().RunAt(image.Pos).Face;
            const Coord middle = line.Baseline() + face.Descent - face.TextHeight / 2;
            image.Corner = {x, middle - image.Box.Height / 2};
        } else if (image.Align == ImageAlign::Bottom) {
            image.Corner = {x, line.Baseline() - image.Box.Height};
        }
    });
    forEach(Content.ControlsIn(line.Start, line.End()), [&](InlineControl& control, Coord x) {
        const Coord bottom = control.Object->BaseLine() ? line.Baseline() : line.TextBottom();
        control.Corner = {x, bottom - control.Box.Height};
    });
}

// A float that follows text goes below its line.
void LineBuilder::PlaceDeferredFloats(LineRec& line) {
    const auto height = static_cast<int>(line.Bottom() - line.Top);
    // Starts behind the leading floats, which have their bands already and must not reserve them
    // twice.
    for (TImageObj& image : Content.ImagesIn(std::min(LeadingFloatsEnd, line.End()), line.End())) {
        if (image.Floats()) {
            image.PlaceFloat(Indents, BlockTop + line.Bottom());
            image.Corner.Y = line.TextBottom();
            line.LineDrawHeight = std::max(line.LineDrawHeight, height + image.Box.Height);
        }
    }
}

}  // namespace tovrik::html
