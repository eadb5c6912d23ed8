/*
 * Ends a page that was cut short with a line giving the reason, which the host also receives;
 * memory is named if both limits were met. A complete page stays as it is.
 */
#include "html/parser/page_memory.h"

#include <memory>
#include <string>

#include "html/document/left_out.h"
#include "html/document/section.h"
#include "html/parser/text_style.h"

namespace tovrik::html {
void PageMemory::EndPage() {
    if (!LeftOut && !Source.Cut()) {
        return;
    }
    const std::string message(LeftOut ? kRestLeftOutForMemory : kRestLeftOutForSize);
    auto line = std::make_unique<TSection>(0, TextStyle(Page).BodyRun(), Alignment::Left);
    line->AppendText(message);
    line->LeaveLinesUncounted();
    Page.Body.AddSection(std::move(line));
    if (Page.Host.ReportError) {
        Page.Host.ReportError(message);
    }
}

}  // namespace tovrik::html
