#include "html/document/form.h"

#include <algorithm>

#include "platform/code_page.h"
#include "platform/text.h"

namespace tovrik::html {
namespace {

using enum THtmlSymbol;

constexpr std::size_t kMaxMethodLength = 4;
constexpr int kMaxEntryLength = 255;

bool StartsCharacter(char utf8) {
    return (static_cast<unsigned char>(utf8) & 0xC0U) != 0x80U;
}

}  // namespace

TFormControlObj::TFormControlObj(ThtmlForm& form, const TAttributeList& attributes,
                                 ControlShape shape)
    : MyForm(form),
      Shape(shape),
      Name(PageTextToUtf8(attributes.TextOf(SymName))),
      Value(PageTextToUtf8(attributes.TextOf(SymValue))) {}

std::string TFormControlObj::Entry(const std::string& value) const {
    std::string entry = Name + '=' + value;
    int characters = 0;
    const auto surplus = std::ranges::find_if(
        entry, [&](char c) { return StartsCharacter(c) && ++characters > kMaxEntryLength; });
    entry.erase(surplus, entry.end());
    return entry;
}

ThtmlForm::ThtmlForm(const DocumentHost& host, const TAttributeList& attributes)
    : Host(host), Action(PageTextToUtf8(attributes.TextOf(SymAction))) {
    if (attributes.Has(SymMethod)) {
        Method = PageTextToUtf8(attributes.TextOf(SymMethod).substr(0, kMaxMethodLength));
    }
}

TFormControlObj& ThtmlForm::AddControl(std::unique_ptr<TFormControlObj> control) {
    control->ResetValue();
    return *ControlList.emplace_back(std::move(control));
}

void ThtmlForm::RemoveControl(const TFormControlObj& control) {
    std::erase_if(ControlList, [&](const auto& own) { return own.get() == &control; });
}

void ThtmlForm::ClearRadioGroup(const TFormControlObj& clicked) {
    for (const auto& control : ControlList) {
        if (control.get() != &clicked && SameText(control->Name, clicked.Name)) {
            control->LeaveGroup();
        }
    }
}

void ThtmlForm::ResetValues() {
    for (const auto& control : ControlList) {
        control->ResetValue();
    }
}

void ThtmlForm::EditEnterPressed() const {
    const auto visible = [](const auto& control) { return control->Shape != ControlShape::Hidden; };
    if (std::ranges::count_if(ControlList, visible) == 1) {
        FireSubmit(std::nullopt);
    }
}

void ThtmlForm::FireSubmit(const std::optional<std::string>& extra) const {
    if (!Host.SubmitForm) {
        return;
    }
    FormSubmission submission{Action, Method};
    for (const auto& control : ControlList) {
        for (const std::string& value : control->SubmitValues()) {
            submission.Results.push_back(control->Entry(value));
        }
    }
    if (extra) {
        submission.Results.push_back(*extra);
    }
    Host.SubmitForm(std::move(submission));
}

}  // namespace tovrik::html
