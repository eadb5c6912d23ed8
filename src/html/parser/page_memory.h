#pragma once

#include <cstdint>

#include "html/document/page_content.h"
#include "html/parser/source_reader.h"

namespace tovrik::html {

// What the parts of a page hold in memory once it is laid out, heap included, as measured on long
// pages of each. A block's cost includes its first line and run.
namespace PartCost {
constexpr std::int64_t kTextBlock = 360;
constexpr std::int64_t kSpace = 80;  // a paragraph or heading space, a rule, a page break
constexpr std::int64_t kFontRun = 40;
constexpr std::int64_t kImage = 350;
constexpr std::int64_t kHiddenField = 110;
// With their widgets: a check box or radio button, an edit box or button, a list or text area.
constexpr std::int64_t kCheckBox = 1400;
constexpr std::int64_t kEditBox = 5200;
constexpr std::int64_t kListBox = 28000;
constexpr std::int64_t kTable = 420;
constexpr std::int64_t kCell = 160;
}  // namespace PartCost

// Takes what the parts of one page cost from the page's share of memory, as they are made. Once
// the share can take no more, the source ends there, and the page ends with a line that says so.
class PageMemory {
public:
    // Both outlive this object.
    PageMemory(PageContent& page, SourceReader& source) : Page(page), Source(source) {}

    // What the bytes were asked for is made all the same, as the last part of the page.
    void Take(std::int64_t bytes) {
        if (!Page.Memory.Take(bytes) && !LeftOut) {
            LeftOut = true;
            Source.Stop();
        }
    }

    // Adds the line, if anything was left out, and reports why.
    void EndPage();

private:
    PageContent& Page;
    SourceReader& Source;
    bool LeftOut = false;
};

}  // namespace tovrik::html
