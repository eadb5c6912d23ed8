#pragma once

#include <string>

#include "builder/child_form.h"

namespace tovrik::builder {

// A copy of one entry, as text.
class TViewForm : public ChildForm {
public:
    TViewForm(const std::string& entryName, const std::string& text);
};

}  // namespace tovrik::builder
