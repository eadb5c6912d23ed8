#pragma once

// The text blocks that carry a mark beside their first line. An item without one, as in a
// definition list, is a plain TSection at the item's level.

#include "html/document/section.h"

namespace tovrik::html {

class ListItem : public TSection {
public:
    Coord Layout(const LayoutContext& context, IndentManager& indents, Coord y) override;

protected:
    ListItem(int listLevel, const TFontObj& firstRun)
        : TSection(listLevel, firstRun, Alignment::Left) {}

    // Marks hang left of this document X.
    Coord MarkerX() const { return DrawLeft + TopLeftEdge; }

private:
    Coord TopLeftEdge = 0;
};

class TUListItem final : public ListItem {
public:
    TUListItem(int listLevel, const TFontObj& firstRun) : ListItem(listLevel, firstRun) {}

    std::unique_ptr<TSectionBase> CreateClone() const override;

private:
    void PaintMark(const Painter& painter, const LineRec& line) const override;
};

class TOListItem final : public ListItem {
public:
    TOListItem(int listLevel, std::int64_t number, const TFontObj& firstRun);

    std::unique_ptr<TSectionBase> CreateClone() const override;
    void RefreshFonts(FontTable& fonts) override;

private:
    void PaintMark(const Painter& painter, const LineRec& line) const override;

    std::int64_t ListNumber;
    TFontObj NumberFont;
};

}  // namespace tovrik::html
