#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "html/document/inline_content.h"
#include "html/document/line_builder.h"
#include "html/document/section_base.h"

namespace tovrik::html {

// Which floats a block starts below.
enum class Clearance : std::uint8_t { None, Left, Right, All };

// A block of text with its images and form controls.
class TSection : public TSectionBase {
public:
    TSection(int listLevel, const TFontObj& firstRun, Alignment justify);

    // Drops a blank that would open the block or follow another.
    virtual void AppendText(std::string_view text);
    // Gives an empty block one blank, so that it takes a line.
    void EnsureText();
    void InsertImage(TImageObj image);
    // The control must be visible and outlive the block.
    void InsertFormControl(const TFormControlObj& control);
    // Both start a run at the end of the text. Only StartLink changes where the text leads.
    void StartFontRun(TFontObj run);
    void StartLink(const TFontObj& run) { FContent.StartRun(run); }
    // A full block ignores more text. Images and controls still go in, each as one character.
    bool Full() const;

    const InlineContent& Content() const { return FContent; }

    // Whoever fills a block pays for its first line and for one line of every kCharsPerPaidLine
    // characters; layout pays for the lines beyond those.
    static constexpr int kCharsPerPaidLine = 32;
    static constexpr std::int64_t LineCost(std::int64_t characters) {
        return characters * static_cast<std::int64_t>(sizeof(LineRec)) / kCharsPerPaidLine;
    }
    // For a line that must be shown whatever memory is left: its lines are not counted.
    void LeaveLinesUncounted() { LinesPaidFor = std::numeric_limits<std::size_t>::max(); }

    std::unique_ptr<TSectionBase> CreateClone() const override;
    bool Repeats(const TSectionBase& previous) const override;
    void RefreshFonts(FontTable& fonts) override;
    WidthLimits WidthRange(const LayoutContext& context) override;
    Coord Layout(const LayoutContext& context, IndentManager& indents, Coord y) override;
    void Paint(Painter& painter, Coord paintWidth) const override;
    std::optional<TUrlTarget> UrlAt(Point point, const MapList& maps) const override;
    std::optional<TextPosition> CursorAt(Point point) const override;
    std::optional<Point> PositionToXY(TextPosition position) const override;
    std::optional<TextPosition> SearchText(const SearchQuery& query) const override;
    void CopySelection(TextRange selection, SelTextBuf& target) const override;

    const int ListLevel;
    const Alignment Justify;
    Clearance ClearMode = Clearance::None;
    std::optional<int> Anchor;  // the number that the document's anchor names lead to

protected:
    void PlaceContent(Placement& placement) override;
    // Paints a list item's number or bullet beside its first line.
    virtual void PaintMark(const Painter& /*painter*/, const LineRec& /*line*/) const {}

    // Without a width the lines break between the indents.
    void BreakLines(const LayoutContext& context, IndentManager& indents, Coord y,
                    std::optional<Coord> width);
    void PaintLines(Painter& painter, std::optional<Coord> clipWidth) const;
    Coord Indent() const { return Coord{ListLevel} * kListIndent; }

    InlineContent FContent;

private:
    Coord ClearDistance(const IndentManager& indents, Coord y) const;
    // When the page has no memory left for all the lines just made, keeps those that it can pay
    // for and answers false.
    bool TakeLineMemory(MemoryCharge& memory);
    // The first line that ends below a document Y, or null.
    const LineRec* LineAt(Coord y) const;

    std::vector<LineRec> Lines;
    std::size_t LinesPaidFor = 1;  // the first comes with the block
    bool LinesCut = false;         // and the reader was told
};

// One line of preformatted text: every blank stays, and it does not wrap.
class TPreFormated final : public TSection {
public:
    TPreFormated(int listLevel, const TFontObj& firstRun)
        : TSection(listLevel, firstRun, Alignment::Left) {}

    void AppendText(std::string_view text) override;

    std::unique_ptr<TSectionBase> CreateClone() const override;
    void Finish() override { EnsureText(); }
    WidthLimits WidthRange(const LayoutContext& context) override;
    Coord Layout(const LayoutContext& context, IndentManager& indents, Coord y) override;
    void Paint(Painter& painter, Coord paintWidth) const override;
};

}  // namespace tovrik::html
