#pragma once

// The blocks without text.

#include "html/document/attributes.h"
#include "html/document/section_base.h"

namespace tovrik::html {

// Ends a printed page. On the screen it is nothing.
class TPage final : public TSectionBase {
public:
    std::unique_ptr<TSectionBase> CreateClone() const override;
    Coord Layout(const LayoutContext& context, IndentManager& indents, Coord y) override;
    void Paint(Painter& painter, Coord paintWidth) const override;
};

// Room that grows with the default font, and copies as an empty line.
class VerticalSpace : public TSectionBase {
public:
    // In pixels at the base font size.
    explicit VerticalSpace(int normalHeight) : NormalHeight(normalHeight) {}

    std::unique_ptr<TSectionBase> CreateClone() const override;
    Coord Layout(const LayoutContext& context, IndentManager& indents, Coord y) override;
    void CopySelection(TextRange selection, SelTextBuf& target) const override;

private:
    int NormalHeight;
};

class TParagraphSpace final : public VerticalSpace {
public:
    TParagraphSpace();
};

class THeadingSpace final : public VerticalSpace {
public:
    // Level 0 is a heading without a valid number.
    explicit THeadingSpace(int headingLevel);
};

class THorzLine final : public VerticalSpace {
public:
    explicit THorzLine(const TAttributeList& attributes);

    std::unique_ptr<TSectionBase> CreateClone() const override;
    Coord Layout(const LayoutContext& context, IndentManager& indents, Coord y) override;
    void Paint(Painter& painter, Coord paintWidth) const override;

private:
    static constexpr int kDefaultSize = 2;

    int RuleSize = kDefaultSize;
    std::optional<int> HWidth;  // without it the rule is nearly as wide as the text
    bool AsPercent = false;
    Rect Rule;  // from the block's corner
};

}  // namespace tovrik::html
