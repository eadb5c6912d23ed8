#pragma once

#include <functional>
#include <string>
#include <vector>

#include "html/document/control_widgets.h"
#include "html/document/memory_account.h"
#include "html/document/picture.h"
#include "html/document/typeface.h"

namespace tovrik::html {

// What a form hands over, in UTF-8. Each result is "name=value", not encoded.
struct FormSubmission {
    std::string Action;
    std::string Method;
    std::vector<std::string> Results;
};

// All that a document needs from the control that shows it. The font source and the control
// factory outlive the document. No callback may change the document, and each may be left unset.
struct DocumentHost {
    FontSource& Fonts;
    ControlFactory& Controls;
    Placeholders Placeholder;

    // Asked during layout for a picture that is not in the cache, by its name in the page (UTF-8).
    std::function<LoadedPicture(const std::string& name)> GetBitmap;
    std::function<void(FormSubmission)> SubmitForm;
    // Told during layout why a block had to be dropped.
    std::function<void(const std::string& message)> ReportError;
    // What the document's blocks and pictures take memory from; without one, they take freely.
    MemoryAccountPtr Memory;
};

}  // namespace tovrik::html
