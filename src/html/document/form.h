#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "html/document/attributes.h"
#include "html/document/document_host.h"

namespace tovrik::html {

class ThtmlForm;

// What a control is to the layout, and to the outline that stands for it on paper.
enum class ControlShape { Hidden, Box, CheckBox, RadioButton };

// An INPUT, SELECT or TEXTAREA. Its form owns it, and it owns its widget. Text is UTF-8.
class TFormControlObj {
public:
    virtual ~TFormControlObj() = default;

    // Null only for a hidden field.
    virtual ControlWidget* TheControl() const = 0;
    // Puts the state back that the page gave it.
    virtual void ResetValue() {}
    // Each becomes one entry of a submission.
    virtual std::vector<std::string> SubmitValues() const { return {}; }
    // Another control of this name was chosen.
    virtual void LeaveGroup() {}

    bool BaseLine() const {
        return Shape == ControlShape::CheckBox || Shape == ControlShape::RadioButton;
    }
    // "name=value".
    std::string Entry(const std::string& value) const;

    ThtmlForm& MyForm;
    const ControlShape Shape;
    const std::string Name;

protected:
    TFormControlObj(ThtmlForm& form, const TAttributeList& attributes, ControlShape shape);

    std::string Value;
};

class ThtmlForm {
public:
    // `host` outlives the form.
    ThtmlForm(const DocumentHost& host, const TAttributeList& attributes);

    TFormControlObj& AddControl(std::unique_ptr<TFormControlObj> control);
    void RemoveControl(const TFormControlObj& control);

    void ClearRadioGroup(const TFormControlObj& clicked);
    void ResetValues();
    // Enter submits a form whose only visible control is the edit box.
    void EditEnterPressed() const;
    // Hands the entries of all controls to the host, and `extra` after them.
    void FireSubmit(const std::optional<std::string>& extra) const;

private:
    const DocumentHost& Host;
    std::string Method = "Get";
    std::string Action;
    std::vector<std::unique_ptr<TFormControlObj>> ControlList;
};

}  // namespace tovrik::html
