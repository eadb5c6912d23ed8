/*
 * Turns the attributes of an INPUT, SELECT or TEXTAREA into a control object. The factory
 * functions at the end choose the class, and the constructor of each visible class has the host
 * make the widget and sizes it. Constructors leave the typed text, the check mark and the list
 * items alone; ResetValue puts those in, so it has to run before a new control shows what the page
 * gave it. SubmitValues then reads the state back from the widget. Events travel the other way:
 * the widget calls a lambda, and that calls the owning form.
 */
#include "html/document/form_controls.h"

#include <algorithm>
#include <sstream>

#include "platform/code_page.h"
#include "platform/text.h"

namespace tovrik::html {
namespace {

using enum THtmlSymbol;

constexpr int kControlPoints = 10;

// Used where a width or height is counted in characters or rows, because one advance then stands
// for every column.
const Typeface& FixedFace(const ControlRecipe& recipe) {
    return recipe.Host.Fonts.Font(recipe.Defaults.PreFontName, kControlPoints, {});
}

const Typeface& DialogFace(const ControlRecipe& recipe) {
    return recipe.Host.Fonts.Font("MS Sans Serif", kControlPoints, {});
}

// A number of rows or columns, bounded so that the widget stays within what a window can be.
int CountOf(const ControlRecipe& recipe, THtmlSymbol sym, int fallback) {
    constexpr int kMaxCount = 1000;
    const TAttribute* attribute = recipe.Attributes.Lookup(sym);
    // The fallback serves an absent attribute only. One that is present is bounded instead: 5000
    // becomes 1000, and -3 becomes 0.
    return attribute != nullptr ? std::clamp(attribute->AttrValue, 0, kMaxCount) : fallback;
}

// Keeps the widget under its own type, so that subclasses can call SetText or SetChecked without a
// cast. Control is null until the constructor of the subclass fills it. The widget's callbacks
// hold a bare `this`, which works because the control owns the widget and so outlives it.
template <typename Widget>
class VisibleControl : public TFormControlObj {
public:
    ControlWidget* TheControl() const override { return Control.get(); }

protected:
    explicit VisibleControl(const ControlRecipe& recipe, ControlShape shape = ControlShape::Box)
        : TFormControlObj(recipe.Form, recipe.Attributes, shape) {}

    std::unique_ptr<Widget> Control;
};

class THiddenFormControlObj final : public TFormControlObj {
public:
    explicit THiddenFormControlObj(const ControlRecipe& recipe)
        : TFormControlObj(recipe.Form, recipe.Attributes, ControlShape::Hidden) {}

    ControlWidget* TheControl() const override { return nullptr; }
    // An empty value still gives one entry, unlike an empty list, which gives none.
    std::vector<std::string> SubmitValues() const override { return {Value}; }
};

class TEditFormControlObj final : public VisibleControl<TextWidget> {
public:
    TEditFormControlObj(const ControlRecipe& recipe, Echo echo) : VisibleControl(recipe) {
        const Typeface& face = FixedFace(recipe);
        const TAttribute* maxLength = recipe.Attributes.Lookup(SymMaxLength);
        Control = recipe.Host.Controls.MakeEdit(
            face, echo, maxLength != nullptr ? std::max(maxLength->AttrValue, 0) : 0,
            [this] { MyForm.EditEnterPressed(); });
        // With an advance of 8 and no SIZE, the width is 8 * 20 + 5 = 165 pixels. The height does
        // not follow the face.
        Control->Resize({face.Advance('A') * CountOf(recipe, SymSize, 20) + 5, 20});
    }

    void ResetValue() override { Control->SetText(Value); }
    std::vector<std::string> SubmitValues() const override { return {Control->Text()}; }
};

// Has no SubmitValues of its own, so a button adds nothing when the form collects its controls.
// The button that was clicked passes its entry to FireSubmit instead.
class TButtonFormControlObj final : public VisibleControl<ControlWidget> {
public:
    enum class Kind { Submit, Reset };

    TButtonFormControlObj(const ControlRecipe& recipe, Kind which)
        : VisibleControl(recipe), Which(which) {
        // Has to come before the widget is made: Value is the caption, the text that the width is
        // measured from, and what a submit button sends.
        if (Value.empty()) {
            Value = Which == Kind::Submit ? "Submit" : "Reset";
        }
        const Typeface& face = DialogFace(recipe);
        Control = recipe.Host.Controls.MakeButton(face, Value, [this] { Click(); });
        // Value is UTF-8 while faces measure page text, hence the conversion.
        const auto captionWidth = static_cast<int>(face.TextWidth(ToPageText(Value)));
        Control->Resize({captionWidth + 20, face.TextHeight + 8});
    }

private:
    void Click() {
        if (Which == Kind::Reset) {
            MyForm.ResetValues();
        } else {
            // A button without a name still submits, but adds no entry for itself.
            MyForm.FireSubmit(Name.empty() ? std::nullopt : std::optional(Entry(Value)));
        }
    }

    Kind Which;
};

// Shared by check boxes and radio buttons. The state the page gave stays in IsChecked and the
// current one lives in the widget, so a reset can always go back.
class ToggleControl : public VisibleControl<ToggleWidget> {
public:
    void ResetValue() override { Control->SetChecked(IsChecked); }

    std::vector<std::string> SubmitValues() const override {
        // An unchecked control gives no value at all, so that the submission does not mention it.
        return Control->Checked() ? std::vector{Value} : std::vector<std::string>();
    }

protected:
    ToggleControl(const ControlRecipe& recipe, ControlShape shape)
        : VisibleControl(recipe, shape), IsChecked(recipe.Attributes.Has(SymChecked)) {}

private:
    bool IsChecked;
};

class TCheckBoxFormControlObj final : public ToggleControl {
public:
    explicit TCheckBoxFormControlObj(const ControlRecipe& recipe)
        : ToggleControl(recipe, ControlShape::CheckBox) {
        // A checked box needs something to send when the page gave no value.
        if (Value.empty()) {
            Value = "On";
        }
        Control = recipe.Host.Controls.MakeCheckBox();
        Control->Resize({13, 13});
    }
};

class TRadioButtonFormControlObj final : public ToggleControl {
public:
    explicit TRadioButtonFormControlObj(const ControlRecipe& recipe)
        : ToggleControl(recipe, ControlShape::RadioButton) {
        // A button does not know the others of its name, so the form is told of the click and
        // passes over the controls. LeaveGroup is how a button is switched off when another takes
        // its place.
        Control = recipe.Host.Controls.MakeRadioButton([this] { MyForm.ClearRadioGroup(*this); });
        Control->Resize({13, 14});
    }

    void LeaveGroup() override { Control->SetChecked(false); }
};

// A list box or a drop-down list.
class TListBoxFormControlObj final : public VisibleControl<ChoiceWidget> {
public:
    TListBoxFormControlObj(const ControlRecipe& recipe, std::vector<TOptionObj> options)
        : VisibleControl(recipe), Kind(KindOf(recipe)), TheOptions(std::move(options)) {
        const Typeface& face = FixedFace(recipe);
        Control = recipe.Host.Controls.MakeChoice(face, Kind);
        if (Kind == ChoiceKind::DropDown) {
            // A closed drop-down list is one row high, whatever the number of options. The extra
            // 30 pixels are on top of the longest text.
            Control->Resize({DialogFace(recipe).Advance('A') * Longest() + 30, face.TextHeight});
        } else {
            // Without SIZE the list is as high as its options, within 1 to 8 rows: none gives 1,
            // and 12 give 8. This matters for MULTIPLE lists alone, since a single list exists
            // only when SIZE is above 1.
            const auto fitting = static_cast<int>(std::clamp<std::size_t>(TheOptions.size(), 1, 8));
            const int rows = CountOf(recipe, SymSize, fitting);
            Control->Resize({face.Advance('A') * Longest() + 15, rows * face.TextHeight});
        }
    }

    void ResetValue() override {
        std::vector<std::string> items;
        std::vector<int> selected;
        for (const TOptionObj& option : TheOptions) {
            if (option.Selected) {
                // The size before the push is the index that this option is about to get.
                selected.push_back(static_cast<int>(items.size()));
            }
            items.push_back(PageTextToUtf8(option.Text));
        }
        // A list that is not MULTIPLE has exactly one choice once it has items. The last marked
        // option wins, so marks on 1 and 2 give 2, and no mark at all gives 0. An empty list keeps
        // an empty selection.
        if (Kind != ChoiceKind::MultipleList && !items.empty()) {
            selected = {selected.empty() ? 0 : selected.back()};
        }
        Control->SetItems(items, selected);
    }

    std::vector<std::string> SubmitValues() const override {
        std::vector<std::string> values;
        for (const int index : Control->Selection()) {
            // The widget's indexes fit TheOptions because ResetValue adds one item for each
            // option, in the same order. An index beyond the options throws.
            const TOptionObj& option = TheOptions.at(index);
            values.push_back(PageTextToUtf8(option.Value.empty() ? option.Text : option.Value));
        }
        return values;
    }

private:
    static ChoiceKind KindOf(const ControlRecipe& recipe) {
        if (recipe.Attributes.Has(SymMultiple)) {
            return ChoiceKind::MultipleList;
        }
        // SIZE=4 gives a list, while SIZE=1, 0 or none gives a drop-down. MULTIPLE was decided
        // above and is a list at any SIZE.
        return CountOf(recipe, SymSize, 1) > 1 ? ChoiceKind::SingleList : ChoiceKind::DropDown;
    }

    int Longest() const {
        // Starts at 3 so that a SELECT with no options, or with very short ones, still has some
        // width.
        std::size_t longest = 3;
        for (const TOptionObj& option : TheOptions) {
            longest = std::max(longest, option.Text.size());
        }
        return static_cast<int>(longest);
    }

    ChoiceKind Kind;
    std::vector<TOptionObj> TheOptions;
};

class TTextAreaFormControlObj final : public VisibleControl<TextWidget> {
public:
    TTextAreaFormControlObj(const ControlRecipe& recipe, const std::vector<std::string>& lines)
        : VisibleControl(recipe) {
        for (const std::string& line : lines) {
            // The first line is known by its address, so newlines stand between lines and not
            // before them: "a" and "b" give "a\nb".
            TheText += (&line == lines.data() ? "" : "\n") + PageTextToUtf8(line);
        }
        const Typeface& face = FixedFace(recipe);
        Control = recipe.Host.Controls.MakeTextArea(face);
        Control->Resize({face.Advance('A') * CountOf(recipe, SymCols, 30) + 5,
                         face.TextHeight * CountOf(recipe, SymRows, 5) + 5});
    }

    void ResetValue() override { Control->SetText(TheText); }

    std::vector<std::string> SubmitValues() const override {
        std::vector<std::string> lines;
        std::istringstream text(Control->Text());
        // Every line becomes a value of its own. Empty lines in the middle are kept, but a newline
        // at the very end adds none, and an empty text gives no values.
        for (std::string line; std::getline(text, line);) {
            lines.push_back(line);
        }
        return lines;
    }

private:
    std::string TheText;
};

}  // namespace

bool IsHiddenInput(const TAttributeList& attributes) {
    return SameText(attributes.TextOf(SymType), "hidden");
}

std::unique_ptr<TFormControlObj> MakeInput(const ControlRecipe& recipe) {
    using Kind = TButtonFormControlObj::Kind;
    const std::string type = LowerCase(recipe.Attributes.TextOf(SymType));
    if (type == "submit" || type == "reset") {
        return std::make_unique<TButtonFormControlObj>(
            recipe, type == "reset" ? Kind::Reset : Kind::Submit);
    }
    if (type == "radio") {
        return std::make_unique<TRadioButtonFormControlObj>(recipe);
    }
    if (type == "checkbox") {
        return std::make_unique<TCheckBoxFormControlObj>(recipe);
    }
    if (IsHiddenInput(recipe.Attributes)) {
        return std::make_unique<THiddenFormControlObj>(recipe);
    }
    // Any type not matched above, "text" and unknown ones included, becomes an edit box.
    return std::make_unique<TEditFormControlObj>(recipe,
                                                 type == "password" ? Echo::Password : Echo::Plain);
}

std::unique_ptr<TFormControlObj> MakeSelect(const ControlRecipe& recipe,
                                            std::vector<TOptionObj> options) {
    return std::make_unique<TListBoxFormControlObj>(recipe, std::move(options));
}

std::unique_ptr<TFormControlObj> MakeTextArea(const ControlRecipe& recipe,
                                              const std::vector<std::string>& lines) {
    return std::make_unique<TTextAreaFormControlObj>(recipe, lines);
}

}  // namespace tovrik::html
