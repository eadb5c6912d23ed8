#pragma once

// Makes the control that a tag asks for, with its widget at its final size.

#include <memory>
#include <string>
#include <vector>

#include "html/document/form.h"
#include "html/document/page_defaults.h"

namespace tovrik::html {

// What a new control is made from.
struct ControlRecipe {
    ThtmlForm& Form;
    const TAttributeList& Attributes;
    const DocumentHost& Host;
    const PageDefaults& Defaults;
};

// An OPTION, in page text.
struct TOptionObj {
    std::string Text;
    std::string Value;
    bool Selected = false;
};

// A hidden field makes no widget.
bool IsHiddenInput(const TAttributeList& attributes);
std::unique_ptr<TFormControlObj> MakeInput(const ControlRecipe& recipe);
std::unique_ptr<TFormControlObj> MakeSelect(const ControlRecipe& recipe,
                                            std::vector<TOptionObj> options);
// The lines are page text.
std::unique_ptr<TFormControlObj> MakeTextArea(const ControlRecipe& recipe,
                                              const std::vector<std::string>& lines);

}  // namespace tovrik::html
