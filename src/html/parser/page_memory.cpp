#include "html/parser/page_memory.h"

#include <memory>
#include <string>

#include "html/document/section.h"
#include "html/parser/text_style.h"

namespace tovrik::html {
namespace {

const std::string kLeftOutForMemory =
    "The rest of this page was left out: it would take more memory than the viewer allows.";
const std::string kLeftOutForSize =
    "The rest of this page was left out: its source is longer than 32 MB.";

}  // namespace

void PageMemory::EndPage() {
    if (!LeftOut && !Source.Cut()) {
        return;
    }
    const std::string& message = LeftOut ? kLeftOutForMemory : kLeftOutForSize;
    auto line = std::make_unique<TSection>(0, TextStyle(Page).BodyRun(), Alignment::Left);
    line->AppendText(message);
    line->LeaveLinesUncounted();
    Page.Body.AddSection(std::move(line));
    if (Page.Host.ReportError) {
        Page.Host.ReportError(message);
    }
}

}  // namespace tovrik::html
