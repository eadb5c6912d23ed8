#pragma once

#include <optional>

#include "html/document/indent_manager.h"
#include "html/document/inline_content.h"

namespace tovrik::html {

// One line of a text block. Coordinates count from the block's corner.
struct LineRec {
    int Start = 0;
    int Ln = 0;
    Coord LineIndent = 0;    // X of the first character
    Coord Top = 0;           // above its tallest object
    int SpaceBefore = 0;     // from there to the text
    int LineHt = 0;          // of the text; 0 for a line of objects only
    int SpaceAfter = 0;      // for objects that hang below the text
    int Descent = 0;         // of the tallest font
    int LineDrawHeight = 0;  // from Top, with the floats that start on the line

    int End() const { return Start + Ln; }
    Coord TextBottom() const { return Top + SpaceBefore + LineHt; }
    Coord Baseline() const { return TextBottom() - Descent; }
    Coord Bottom() const { return TextBottom() + SpaceAfter; }
};

// Breaks the content of one block into lines, from top to bottom, and puts its images and controls
// in their places on the way.
class LineBuilder {
public:
    struct Format {
        Alignment Justify;
        std::optional<Coord> Width;  // to break at; without one, the room between the indents
    };

    // The content must be prepared. `top` is the block's Y in its cell.
    LineBuilder(InlineContent& content, IndentManager& indents, Coord top, Format format);

    // The line that begins at character `start`, `y` below the block's top.
    LineRec NextLine(int start, Coord y);

private:
    int FitLineChars(LineRec& line);
    int FindBreak(int start, int fitEnd) const;
    void MeasureFonts(LineRec& line) const;
    void MakeRoomForObjects(LineRec& line);
    Coord Justify(const LineRec& line);
    void PlaceInlineObjects(const LineRec& line);
    void PlaceDeferredFloats(LineRec& line);

    InlineContent& Content;
    IndentManager& Indents;
    const Coord BlockTop;
    const Format LineFormat;
    int LeadingFloatsEnd = 0;  // the floats before this position were placed beside the line
};

}  // namespace tovrik::html
