#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

#include "html/document/page_content.h"
#include "html/parser/source_reader.h"

namespace tovrik::html {

// What the parts of a page hold in memory once it is shown, heap and widgets included, as measured
// on long pages of each. A block's cost includes its first line and run.
namespace PartCost {
constexpr std::int64_t kTextBlock = 360;
constexpr std::int64_t kSpace = 80;  // a paragraph or heading space, a page break, a table's row
constexpr std::int64_t kRule = 150;
constexpr std::int64_t kFontRun = 16;
constexpr std::int64_t kImage = 350;
constexpr std::int64_t kHiddenField = 110;
// With their widgets.
constexpr std::int64_t kCheckBox = 2400;  // or a radio button
constexpr std::int64_t kEditBox = 5600;
constexpr std::int64_t kButton = 3050;
// Lists and text areas add what they hold: their text twice over, once in the page and once in the
// widget, and each of their options or lines an item or a block of the widget's own.
constexpr std::int64_t kList = 28000;
constexpr std::int64_t kOption = 360;
constexpr std::int64_t kOptionCharacter = 3;
constexpr std::int64_t kTextArea = 30000;
constexpr std::int64_t kTextAreaLine = 530;
constexpr std::int64_t kTextAreaCharacter = 7;
constexpr std::int64_t kTable = 420;
constexpr std::int64_t kCell = 160;
// A FORM, a link's address and target, and an A NAME, each without the text that it holds.
constexpr std::int64_t kForm = 100;
constexpr std::int64_t kLink = 90;
constexpr std::int64_t kAnchor = 90;

// What a string holds beyond itself: nothing while it is short enough to keep its characters
// within.
constexpr std::int64_t TextCost(std::size_t characters) {
    constexpr std::size_t kHeldWithin = 15;
    constexpr std::int64_t kBlockOverhead = 16;
    return characters <= kHeldWithin ? 0 : static_cast<std::int64_t>(characters) + kBlockOverhead;
}
}  // namespace PartCost

// Takes what the parts of one page cost from the page's share of memory, as they are made. Once
// the share can take no more, the source ends there, and the page ends with a line that says so.
class PageMemory {
public:
    // Both outlive this object.
    PageMemory(PageContent& page, SourceReader& source) : Page(page), Source(source) {}

    // What the bytes were asked for is made all the same, as the last part of the page.
    void Take(std::int64_t bytes) {
        if (!Page.Memory.Take(bytes)) {
            LeaveOutTheRest();
        }
    }

    // For a part that may cost more than all the rest of the page, which is made only when this
    // is true. It must leave room for the lines that layout adds to the blocks made so far, or
    // they could not be shown.
    bool Afford(std::int64_t bytes) {
        if (LeftOut || !Page.Memory.Take(bytes + kRoomForLines)) {
            LeaveOutTheRest();
            return false;
        }
        Page.Memory.GiveBack(kRoomForLines);
        return true;
    }

    // Adds the line, if anything was left out, and reports why.
    void EndPage();

private:
    // Some forty bytes a line, for a hundred thousand lines.
    static constexpr std::int64_t kRoomForLines = std::int64_t{4} << 20;

    void LeaveOutTheRest() {
        if (!std::exchange(LeftOut, true)) {
            Source.Stop();
        }
    }

    PageContent& Page;
    SourceReader& Source;
    bool LeftOut = false;
};

}  // namespace tovrik::html
