// Filling, laying out and painting text blocks. section_queries.cpp answers questions about them.

#include "html/document/section.h"

#include <algorithm>
#include <utility>

#include "html/document/left_out.h"
#include "html/document/line_painter.h"

namespace tovrik::html {
namespace {

constexpr int kMaxBlockLength = 20000;

// Preformatted lines break only here, and claim no more of a table than this as their least.
constexpr Coord kPreLineWidth = 32000;
constexpr Coord kMaxPreMinimum = 500;

}  // namespace

TSection::TSection(int listLevel, const TFontObj& firstRun, Alignment justify)
    : ListLevel(listLevel), Justify(justify), FContent(firstRun) {}

void TSection::AppendText(std::string_view text) {
    if (Full()) {
        return;
    }
    // Only the joint is checked: "one " followed by " two" gives "one two", but double blanks
    // inside `text` stay.
    if (text.starts_with(' ') && (FContent.OnlyFloats() || FContent.Text().ends_with(' '))) {
        text.remove_prefix(1);
    }
    FContent.Append(text);
}

void TSection::EnsureText() {
    if (FContent.Length() == 0) {
        // This goes straight to the content, because TSection::AppendText would drop a blank that
        // opens the block.
        FContent.Append(" ");
    }
}

void TSection::InsertImage(TImageObj image) {
    FContent.Append(std::move(image));
}

void TSection::InsertFormControl(const TFormControlObj& control) {
    FContent.Append(control);
}

void TSection::StartFontRun(TFontObj run) {
    // A font change inside a link must not end the link, so the new run takes over the target of
    // the last one.
    run.UrlTarget = FContent.Fonts().Last().UrlTarget;
    FContent.StartRun(run);
}

bool TSection::Full() const {
    // The test comes before an append, so the last piece of text goes in whole and may carry the
    // block past the limit.
    return FContent.Length() > kMaxBlockLength;
}

std::unique_ptr<TSectionBase> TSection::CreateClone() const {
    return std::make_unique<TSection>(*this);
}

// An empty block only sets the list level.
bool TSection::Repeats(const TSectionBase& previous) const {
    // Even without text, a block that clears floats or carries an anchor has an effect and must
    // stay.
    if (FContent.Length() > 0 || ClearMode != Clearance::None || Anchor) {
        return false;
    }
    const auto* text = dynamic_cast<const TSection*>(&previous);
    return text != nullptr && text->ListLevel == ListLevel;
}

void TSection::RefreshFonts(FontTable& fonts) {
    FContent.RefreshFonts(fonts);
}

WidthLimits TSection::WidthRange(const LayoutContext& context) {
    if (FContent.Length() == 0) {
        return {};
    }
    FContent.Prepare(context);
    // Floats are counted as standing side by side with the text. A float of 100 with an HSpace of
    // 5, a widest word of 60 and no indent give a minimum of 165.
    Coord beside = Indent();
    for (const TImageObj& image : FContent.Images()) {
        beside += image.Floats() ? image.Box.Width + image.HSpace : 0;
    }
    return {FContent.WidestWord() + beside, FContent.MeasureText(0, FContent.Length()) + beside};
}

Coord TSection::Layout(const LayoutContext& context, IndentManager& indents, Coord y) {
    BreakLines(context, indents, y, std::nullopt);
    if (Lines.empty()) {
        return 0;
    }
    // Images and controls cannot wrap, so a wide one raises the result above the width on offer:
    // 500 for an unindented image of 500 where 300 is free.
    Coord width = indents.Width;
    for (const TImageObj& image : FContent.Images()) {
        width = std::max(width, image.Box.Width + Indent());
    }
    for (const InlineControl& control : FContent.Controls()) {
        width = std::max(width, control.Box.Width + Indent());
    }
    return width;
}

void TSection::BreakLines(const LayoutContext& context, IndentManager& indents, Coord y,
                          std::optional<Coord> width) {
    Lines.clear();
    indents.EnterListLevel(y, ListLevel);
    // The lines start below the cleared floats, and an empty block keeps this distance as its
    // whole height.
    SectionHeight = DrawHeight = ClearDistance(indents, y);
    if (FContent.Length() == 0) {
        return;
    }

    FContent.Prepare(context);
    LineBuilder builder(FContent, indents, y, {Justify, width});
    // Each line starts where the one before ended and lies at the height reached so far. Every
    // line has to end past its start, or the loop would not finish.
    for (int start = 0; start < FContent.Length(); start = Lines.back().End()) {
        Lines.push_back(builder.NextLine(start, SectionHeight));
        SectionHeight = Lines.back().Bottom();
    }
    if (!TakeLineMemory(context.Memory)) {
        // At least one line is always kept, so there is a last one to take the height from.
        SectionHeight = Lines.back().Bottom();
        // The flag stays set through later layouts and is copied into clones, so the same cut is
        // not reported again.
        if (!std::exchange(LinesCut, true) && context.Host.ReportError) {
            context.Host.ReportError(std::string(kLinesLeftOut));
        }
    }
    // The next list item starts below a float that this one brought.
    SectionHeight = std::max(SectionHeight, indents.WiderLeftBottom() - y);
    // The indents count rows from the cell's top, hence the subtraction of `y` to get heights
    // within the block.
    DrawHeight = std::max(SectionHeight, indents.FloatsBottom() - y);
}

// Lines are kept from one layout to the next, so what they hold only grows.
bool TSection::TakeLineMemory(MemoryCharge& memory) {
    // A block of 3200 characters has 101 lines paid for in advance. After LeaveLinesUncounted this
    // is the largest possible number, and the next test always passes.
    const std::size_t paid =
        std::max(LinesPaidFor, std::size_t{1} + FContent.Length() / kCharsPerPaidLine);
    if (Lines.capacity() <= paid) {
        return true;
    }
    // The charge is for capacity, not size, because that is the memory the vector really holds.
    const auto growth = static_cast<std::int64_t>((Lines.capacity() - paid) * sizeof(LineRec));
    if (memory.Take(growth)) {
        LinesPaidFor = Lines.capacity();
        return true;
    }
    // Of the lines beyond those paid for, as many as there is memory for, give or take a half.
    const std::size_t made = Lines.size();
    // With 120 lines made and 101 paid for, this asks for 19, then 9, 4, 2 and 1. If 9 are
    // granted, 110 lines remain.
    std::size_t more = made > paid ? made - paid : 0;
    while (more > 0 && !memory.Take(static_cast<std::int64_t>(more * sizeof(LineRec)))) {
        more /= 2;
    }
    Lines.resize(std::min(made, paid + more));
    Lines.shrink_to_fit();
    // The library need not honour shrink_to_fit, so capacity that stays is noted as paid for and
    // not charged at the next layout.
    LinesPaidFor = std::max(paid + more, Lines.capacity());
    // The answer can still be true here, when only the spare capacity was refused and every line
    // could be kept.
    return Lines.size() == made;
}

Coord TSection::ClearDistance(const IndentManager& indents, Coord y) const {
    // Starting from `y` keeps the distance from going negative when the floats end higher up. A
    // left float ending at 160 puts a block at 100 down by 60.
    Coord freeRow = y;
    if (ClearMode == Clearance::Left || ClearMode == Clearance::All) {
        freeRow = std::max(freeRow, indents.SideFloatBottom(Side::Left));
    }
    if (ClearMode == Clearance::Right || ClearMode == Clearance::All) {
        freeRow = std::max(freeRow, indents.SideFloatBottom(Side::Right));
    }
    return freeRow - y;
}

void TSection::PlaceContent(Placement& placement) {
    // All characters count, even those of lines that were cut, so the positions of later blocks do
    // not depend on memory.
    placement.Curs += FContent.Length();
    if (Anchor) {
        // The vector must already be long enough for this number, as indexing does not grow it.
        placement.AnchorTops[*Anchor] = DrawTop;
    }
    // Controls past the lines that were kept have no place.
    const int shown = Lines.empty() ? 0 : Lines.back().End();
    for (const InlineControl& control : FContent.Controls()) {
        if (control.Pos < shown) {
            placement.Controls.push_back({control.Object, Corner() + control.Corner});
        }
    }
}

void TSection::Paint(Painter& painter, Coord /*paintWidth*/) const {
    PaintLines(painter, std::nullopt);
}

void TSection::PaintLines(Painter& painter, std::optional<Coord> clipWidth) const {
    const LinePainter linePainter(painter, FContent, Corner(), StartCurs, clipWidth);
    for (const LineRec& line : Lines) {
        const Coord top = DrawTop + line.Top;
        // A line that would be cut ends the page above itself and waits for the next one. If it is
        // already at the top of the page, EndPageAt refuses and the line is painted anyway.
        if (top >= painter.Bottom() ||
            (painter.WouldSplit(top, line.LineDrawHeight) && painter.EndPageAt(top))) {
            return;
        }
        if (top + line.LineDrawHeight <= painter.Top()) {
            continue;
        }
        // The mark belongs to the first line alone, so a list item that continues on another page
        // does not repeat it.
        if (line.Start == 0) {
            PaintMark(painter, line);
        }
        linePainter.Paint(line);
    }
}

void TPreFormated::AppendText(std::string_view text) {
    if (Full()) {
        return;
    }
    // A marker byte from the source would stand for an object that is not there.
    while (!text.empty()) {
        const std::size_t plain = std::ranges::find_if(text, IsMarker) - text.begin();
        FContent.Append(text.substr(0, plain));
        // Skips the marker as well. After the last piece there is none, and the minimum keeps the
        // step within the text.
        text.remove_prefix(std::min(plain + 1, text.size()));
    }
}

std::unique_ptr<TSectionBase> TPreFormated::CreateClone() const {
    return std::make_unique<TPreFormated>(*this);
}

WidthLimits TPreFormated::WidthRange(const LayoutContext& context) {
    FContent.Prepare(context);
    const Coord width = FContent.MeasureText(0, FContent.Length()) + Indent();
    // A line of 1200 gives 500 and 1200, so a table may make the column narrower than the line.
    return {std::min(width, kMaxPreMinimum), width};
}

Coord TPreFormated::Layout(const LayoutContext& context, IndentManager& indents, Coord y) {
    BreakLines(context, indents, y, kPreLineWidth);
    // Returns the true width of the text, not the huge one that was passed only to prevent
    // wrapping.
    return WidthRange(context).Max;
}

void TPreFormated::Paint(Painter& painter, Coord paintWidth) const {
    PaintLines(painter, paintWidth);
}

}  // namespace tovrik::html
