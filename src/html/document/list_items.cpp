/*
 * Adds bullets and numbers to the left of a text block. Layout opens the item's list level and
 * remembers the left edge at its first row; PaintMark later hangs the mark from that edge and
 * aligns it with the line it is given. An item must therefore be laid out before its mark is
 * painted.
 */
#include "html/document/list_items.h"

#include <array>
#include <string>

#include "html/document/painter.h"

namespace tovrik::html {
namespace {

constexpr std::array kBulletColors = {clRed, clNavy, clMaroon, clRed, clNavy, clMaroon};
constexpr int kBulletDistance = 8;
constexpr int kNumberDistance = 5;
// With its full stop.
constexpr std::size_t kMaxNumberLength = 7;

// On other backgrounds the bullets' colours might not show.
bool IsLight(TColor background) {
    // The button face colour is compared whole, the other two by their colour bits alone.
    const TColor rgb = background & kRgbBits;
    return background == clBtnFace || rgb == clWhite || rgb == clSilver;
}

}  // namespace

Coord ListItem::Layout(const LayoutContext& context, IndentManager& indents, Coord y) {
    // The level's band must be in place before the edge is read, and the edge must be read before
    // the base class carries the layout further down.
    indents.EnterListLevel(y, ListLevel);
    TopLeftEdge = indents.LeftEdgeAt(y);
    return TSection::Layout(context, indents, y);
}

std::unique_ptr<TSectionBase> TUListItem::CreateClone() const {
    return std::make_unique<TUListItem>(*this);
}

void TUListItem::PaintMark(const Painter& painter, const LineRec& line) const {
    const Point centre{MarkerX() - kBulletDistance, DrawTop + line.TextBottom() - line.LineHt / 2};
    // Five units each way around the centre, which lies half the text's height above its bottom.
    const Rect box = Rect{-2, -2, 3, 3}.Moved(centre);
    const PageDefaults& page = painter.Defaults;
    if (!IsLight(page.Background)) {
        // Levels 0 to 5 have a colour in the table; from 6 on the page's colours are used.
        painter.DrawEllipse(box, page.FontColor, std::nullopt);
    } else if (ListLevel < std::ssize(kBulletColors)) {
        painter.DrawEllipse(box, kBulletColors[ListLevel], kBulletColors[ListLevel]);
    } else {
        // Deeper bullets take the pen and brush that the last one left: text and background.
        painter.DrawEllipse(box, page.FontColor, page.Background);
    }
}

TOListItem::TOListItem(int listLevel, std::int64_t number, const TFontObj& firstRun)
    : ListItem(listLevel, firstRun), ListNumber(number), NumberFont(firstRun) {
    // The number copies the first run, which may lie in a link, but does not belong to that link.
    NumberFont.UrlTarget = nullptr;
}

std::unique_ptr<TSectionBase> TOListItem::CreateClone() const {
    return std::make_unique<TOListItem>(*this);
}

void TOListItem::RefreshFonts(FontTable& fonts) {
    ListItem::RefreshFonts(fonts);
    // This copy is not among the block's runs, so the base class does not reach it.
    NumberFont.RefreshFont(fonts);
}

void TOListItem::PaintMark(const Painter& painter, const LineRec& line) const {
    // Six digits still keep their full stop; 1234567 fills all seven places and loses it.
    const std::string number = (std::to_string(ListNumber) + '.').substr(0, kMaxNumberLength);
    const Typeface& face = *NumberFont.Face;
    // Subtracting the width lines numbers up on the right: 9. and 10. end at the same X.
    const Coord x = MarkerX() - kNumberDistance - face.TextWidth(number);
    painter.DrawText({x, DrawTop + line.Baseline()}, number, face, NumberFont.TheFont.Color);
}

}  // namespace tovrik::html
