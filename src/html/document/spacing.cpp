/*
 * Lays out and paints the blocks between texts: spaces that grow with the page's font size, rules
 * drawn as sunken frames, and page breaks that take no room. Layout sets the heights and, for a
 * rule, a rectangle relative to the block. Paint moves that rectangle by the corner that Place has
 * set, so both must come first. A page break acts only in print, by asking the painter to end the
 * page.
 */
#include "html/document/spacing.h"

#include <algorithm>
#include <array>

#include "html/document/indent_manager.h"
#include "html/document/painter.h"
#include "html/document/selected_text.h"
#include "platform/mul_div.h"

namespace tovrik::html {
namespace {

constexpr int kParagraphSpace = 14;
// Indexed by heading level, so level 1 gets 16. A level outside 0 to 6 makes `at` throw.
constexpr std::array kHeadingSpaces = {8, 16, 12, 10, 8, 6, 4};

constexpr int kRuleSpace = 20;  // includes a rule of the default size
constexpr int kMaxRuleSize = 20;
constexpr int kRuleMargin = 10;

// A break this close to the top of a page is the one that started it.
constexpr int kPageBreakSlack = 5;

}  // namespace

std::unique_ptr<TSectionBase> TPage::CreateClone() const {
    return std::make_unique<TPage>(*this);
}

Coord TPage::Layout(const LayoutContext& /*context*/, IndentManager& indents, Coord /*y*/) {
    // Both heights stay at their initial zero.
    return indents.Width;
}

void TPage::Paint(Painter& painter, Coord /*paintWidth*/) const {
    if (painter.Printing() && painter.SurfaceY(DrawTop) > painter.Clip().Top + kPageBreakSlack) {
        painter.EndPageAt(DrawTop);
    }
}

std::unique_ptr<TSectionBase> VerticalSpace::CreateClone() const {
    return std::make_unique<VerticalSpace>(*this);
}

Coord VerticalSpace::Layout(const LayoutContext& context, IndentManager& indents, Coord /*y*/) {
    // The paragraph space of 14 becomes 21 at a font size of 18.
    SectionHeight = DrawHeight = MulDiv(NormalHeight, context.FontSize, kBaseFontSize);
    return indents.Width;
}

void VerticalSpace::CopySelection(TextRange /*selection*/, SelTextBuf& target) const {
    target.AddLine({});
}

TParagraphSpace::TParagraphSpace() : VerticalSpace(kParagraphSpace) {}

THeadingSpace::THeadingSpace(int headingLevel) : VerticalSpace(kHeadingSpaces.at(headingLevel)) {}

THorzLine::THorzLine(const TAttributeList& attributes) : VerticalSpace(kRuleSpace) {
    const TAttribute* size = attributes.Lookup(THtmlSymbol::SymSize);
    // A size outside 1 to 20 is ignored, and the default stays.
    if (size != nullptr && size->AttrValue >= 1 && size->AttrValue <= kMaxRuleSize) {
        RuleSize = size->AttrValue;
    }
    const TAttribute* width = attributes.Lookup(THtmlSymbol::SymWidth);
    if (width != nullptr && width->AttrValue > 0) {
        AsPercent = width->IsPercent();
        // A percentage above 100 leaves HWidth empty, and Layout then falls back to the full room
        // less its margins.
        if (!AsPercent || width->AttrValue <= 100) {
            HWidth = width->Pixels();
        }
    }
}

std::unique_ptr<TSectionBase> THorzLine::CreateClone() const {
    return std::make_unique<THorzLine>(*this);
}

Coord THorzLine::Layout(const LayoutContext& context, IndentManager& indents, Coord y) {
    VerticalSpace::Layout(context, indents, y);
    // The scaled height already includes a rule of the default size, so that part is exchanged for
    // the real size and the space around the rule stays the same.
    SectionHeight = DrawHeight = SectionHeight - kDefaultSize + RuleSize;

    const Coord left = indents.LeftEdgeAt(y);
    const Coord room = indents.RightEdgeAt(y) - left;
    Coord width = room - 2 * kRuleMargin;
    if (HWidth) {
        width = AsPercent ? MulDiv(room, *HWidth, 100) : *HWidth;
    }
    // Centres the rule between the indents: a room of 400 from 0 gives 10 to 390 by default, or
    // 100 to 300 at 50 percent.
    Rule.Left = left + (room - width) / 2;
    // In a room narrower than both margins the width is negative, and the right edge must not fall
    // left of the left one.
    Rule.Right = Rule.Left + std::max<Coord>(width, 0);
    Rule.Top = (SectionHeight - RuleSize) / 2;
    Rule.Bottom = Rule.Top + RuleSize;
    return indents.Width;
}

void THorzLine::Paint(Painter& painter, Coord /*paintWidth*/) const {
    painter.DrawBevelRect(Rule.Moved(Corner()), Bevel::Sunken);
}

}  // namespace tovrik::html
