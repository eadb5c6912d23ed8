// Hit tests, search and copy in text blocks.

#include <algorithm>

#include "html/document/section.h"
#include "html/document/selected_text.h"
#include "platform/code_page.h"

namespace tovrik::html {
namespace {

std::size_t FindIgnoringCase(std::string_view text, std::string_view wanted, std::size_t from) {
    const auto same = [](char a, char b) { return LowerPageChar(a) == LowerPageChar(b); };
    // `from` must not exceed the length of the text. The index returned counts from the start of
    // the text, not from `from`.
    const auto* found =
        std::search(text.begin() + from, text.end(), wanted.begin(), wanted.end(), same);
    return found == text.end() ? std::string_view::npos : found - text.begin();
}

// A copy shows indentation as three blanks for each list level's worth of it.
std::string IndentText(Coord lineIndent) {
    // The lower bound matters because a negative number of blanks would turn into a huge string
    // length.
    const Coord levels = std::clamp<Coord>(lineIndent, 0, kMaxAttributePixels) / kListIndent;
    return std::string(3 * levels, ' ');
}

}  // namespace

const LineRec* TSection::LineAt(Coord y) const {
    // Needs the lines in order of their bottoms, as BreakLines stacks them. With bottoms at 20 and
    // 40, row 20 already belongs to the second line, and any point above the first line finds the
    // first.
    const auto line = std::ranges::upper_bound(Lines, y - DrawTop, {}, &LineRec::Bottom);
    return line == Lines.end() ? nullptr : &*line;
}

std::optional<TUrlTarget> TSection::UrlAt(Point point, const MapList& maps) const {
    const Point inside = point - Corner();
    // Images go first, since a float lies outside the lines. The first one hit decides the answer,
    // even if it leads nowhere.
    for (const TImageObj& image : FContent.Images()) {
        if (image.HitTest(inside)) {
            return image.UrlAt(inside, FContent.Fonts().RunAt(image.Pos), maps);
        }
    }

    const LineRec* line = LineAt(point.Y);
    if (line == nullptr || inside.X < line->LineIndent) {
        return std::nullopt;
    }
    const int position = FContent.CharsUpToX(line->Start, line->End(), inside.X - line->LineIndent);
    const TUrlTarget* link = FContent.Fonts().RunAt(position).UrlTarget;
    // A point to the right of the text gives the line's end, which counts as no link.
    return position < line->End() && link != nullptr ? std::optional(*link) : std::nullopt;
}

std::optional<TextPosition> TSection::CursorAt(Point point) const {
    const LineRec* line = LineAt(point.Y);
    if (line == nullptr) {
        return std::nullopt;
    }
    // The caret passes each character whose middle lies left of the point.
    Coord room = point.X - DrawLeft - line->LineIndent;
    const int position = FContent.Walk(line->Start, line->End(), [&](int /*position*/, int width) {
        // For a character 10 wide, a room of 6 passes it and a room of 5 does not. The first test
        // matters for characters without width, which are passed at a room of 0.
        const bool passed = room >= width || room > width / 2;
        room -= width;
        return passed;
    });
    return StartCurs + position;
}

std::optional<Point> TSection::PositionToXY(TextPosition position) const {
    const auto offset = static_cast<int>(position - StartCurs);
    // A line's end is exclusive: with lines ending at 10 and 20, offset 10 is found at the start
    // of the second.
    const LineRec& line = *std::ranges::upper_bound(Lines, offset, {}, &LineRec::End);
    return Corner() + Point{line.LineIndent + FContent.MeasureText(line.Start, offset), line.Top};
}

std::optional<TextPosition> TSection::SearchText(const SearchQuery& query) const {
    const std::string_view text = FContent.Text();
    // A search that starts before this block begins at its first character, and one that starts
    // behind it finds nothing. With the block at 100, From 105 gives 5, and a hit at 12 is
    // returned as 112.
    const std::size_t from = std::clamp<TextPosition>(query.From - StartCurs, 0, Len);
    const std::size_t found = query.Case == LetterCase::Match
                                  ? text.find(query.Text, from)
                                  : FindIgnoringCase(text, query.Text, from);
    if (found == std::string_view::npos) {
        return std::nullopt;
    }
    return StartCurs + static_cast<TextPosition>(found);
}

void TSection::CopySelection(TextRange selection, SelTextBuf& target) const {
    for (const LineRec& line : Lines) {
        // Cuts the selection down to this line, in offsets within the block.
        const TextPosition begin = std::max<TextPosition>(selection.Begin - StartCurs, line.Start);
        const TextPosition end = std::min<TextPosition>(selection.End - StartCurs, line.End());
        if (end <= line.Start || begin > line.End()) {
            continue;
        }
        // A line selected from its middle gets no indentation.
        if (begin == line.Start) {
            target.TakeChars(IndentText(line.LineIndent));
        }
        // Every laid out line ends in a line break, so the copy follows the wrapping on screen.
        target.AddLine(FContent.Text().substr(begin, end - begin));
    }
}

}  // namespace tovrik::html
