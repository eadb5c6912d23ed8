/*
 * Puts the inline parts of a page into the document: links, anchors, images, maps, form controls
 * and changes of font. HandleInlineTag acts on the current token, hands the larger cases to
 * StartAnchor and AddControl, and leaves tags it does not know to Style. Memory is charged for
 * what gets made, and for lists and text areas it is asked beforehand. CurrentForm carries the
 * open form from one tag to the next, and CurrentSection, if there is one, is told when a new run
 * of text begins.
 */
#include "html/document/left_out.h"
#include "html/parser/document_builder.h"
#include "html/parser/elements.h"
#include "platform/text.h"

namespace tovrik::html {
namespace {

using enum THtmlSymbol;

// Each has a widget, which takes more time to make than anything else on a page, and each list
// longer than the last: 12,000 lists take about ten seconds. Many more would stall the program.
constexpr int kMaxVisibleControls = 12'000;

std::int64_t ListCost(const std::vector<TOptionObj>& options) {
    std::int64_t cost = PartCost::kList;
    for (const TOptionObj& option : options) {
        // Widened before the multiplication, so that long texts do not overflow an int. An option
        // with the text "Red" and the value "r" has 4 characters, which are charged on top of the
        // fixed price of an option.
        const auto characters = static_cast<std::int64_t>(option.Text.size() + option.Value.size());
        cost += PartCost::kOption + characters * PartCost::kOptionCharacter;
    }
    return cost;
}

std::int64_t TextAreaCost(const std::vector<std::string>& lines) {
    std::int64_t cost = PartCost::kTextArea;
    for (const std::string& line : lines) {
        cost += PartCost::kTextAreaLine +
                static_cast<std::int64_t>(line.size()) * PartCost::kTextAreaCharacter;
    }
    return cost;
}

std::int64_t InputCost(const TAttributeList& attributes) {
    const std::string type = LowerCase(attributes.TextOf(SymType));
    if (type == "checkbox" || type == "radio") {
        return PartCost::kCheckBox;
    }
    // A missing or unknown type is charged as an edit box.
    return type == "submit" || type == "reset" ? PartCost::kButton : PartCost::kEditBox;
}

}  // namespace

void DocumentBuilder::HandleInlineTag(int level, TextKind kind) {
    switch (const THtmlSymbol sym = Tokens.CurSym()) {
        case SymA:
            StartAnchor(level);
            break;
        case SymAEnd:
            Style.CloseLink();
            // The text after the link needs a run of its own, or it would go on as part of the
            // link.
            StartLink();
            break;
        case SymImg:
            Memory.Take(PartCost::kImage);
            EnsureBlock(level).InsertImage(TImageObj(Tokens.Attributes()));
            break;
        case SymMap:
            ParseMap(Tokens, Page.Maps);
            break;
        case SymInput:
        case SymSelect:
        case SymTextArea:
            AddControl(level);
            break;
        case SymForm:
            // A FORM inside an open one simply takes its place; the end tag of either then closes
            // the form.
            CurrentForm = &AddForm(Tokens.Attributes());
            break;
        case SymFormEnd:
            // A control that follows gets a new form from AddControl, not the one just closed.
            CurrentForm = nullptr;
            break;
        default:
            // Tags that change nothing in the style start no run, and none is charged.
            if (Style.ApplyTag(sym, Tokens.Attributes(), kind)) {
                StartFontRun();
            }
    }
}

void DocumentBuilder::StartAnchor(int level) {
    // Once for the tag: a tag may repeat HREF without end.
    const TAttribute* target = Tokens.Attributes().Lookup(SymTarget);
    // One tag may carry both NAME and HREF, so neither ends the search.
    for (const TAttribute& attribute : Tokens.Attributes()) {
        if (attribute.AttrSym == SymName) {
            // All names in one block share its number. Of two equal names the first counts.
            std::optional<int>& anchor = EnsureBlock(level).Anchor;
            // The number is the count of names at the time the block gets its first. With 3 names
            // on the page a new block gets 3; a second name in it also maps to 3, and the next
            // block with a name gets 5. Numbers rise down the page but may skip.
            const int number = anchor.value_or(static_cast<int>(Page.AnchorList.size()));
            // Stored in upper case, so names that differ only in case count as equal. For a name
            // already there, emplace keeps the old entry and hands it back.
            const auto [entry, added] =
                Page.AnchorList.emplace(UpperCase(attribute.Utf8Text()), number);
            // A repeated name leaves the block without a number, unless another name has given it
            // one.
            if (added) {
                Memory.Take(PartCost::kAnchor + PartCost::TextCost(entry->first.size()));
                anchor = number;
            }
        } else if (attribute.AttrSym == SymHref) {
            const TUrlTarget& link = Style.OpenLink(attribute, target);
            Memory.Take(PartCost::kLink + PartCost::TextCost(link.Url.size()) +
                        PartCost::TextCost(link.Target.size()));
            StartLink();
        }
    }
}

// Leaves the last token of the element current.
void DocumentBuilder::AddControl(int level) {
    // The tags inside a SELECT overwrite its attributes.
    const TAttributeList attributes = Tokens.Attributes();
    const THtmlSymbol sym = Tokens.CurSym();
    std::vector<TOptionObj> options;
    std::vector<std::string> lines;
    // The content is read before any limit is checked. A control that is then left out has still
    // been consumed, and its options or lines do not turn up as text of the page.
    if (sym == SymSelect) {
        options = ParseSelect(Tokens);
    } else if (sym == SymTextArea) {
        lines = ParseTextArea(Tokens);
    }

    TSection& block = EnsureBlock(level);
    // Controls outside any FORM share one.
    if (CurrentForm == nullptr) {
        CurrentForm = &AddForm(TAttributeList());
    }
    const ControlRecipe recipe{*CurrentForm, attributes, Page.Host, Page.Defaults};
    // A hidden field belongs to its form alone: it takes no place in the block and does not count
    // towards the limit of visible controls.
    if (sym == SymInput && IsHiddenInput(attributes)) {
        Memory.Take(PartCost::kHiddenField);
        CurrentForm->AddControl(MakeInput(recipe));
        return;
    }
    if (VisibleControls == kMaxVisibleControls) {
        Tell(kControlsLeftOut);
        return;
    }

    std::unique_ptr<TFormControlObj> made;
    if (sym == SymSelect) {
        // A list too large for the remaining memory is left out whole. It does not count as a
        // visible control, and smaller ones after it may still fit.
        if (!Memory.Afford(ListCost(options))) {
            return;
        }
        made = MakeSelect(recipe, std::move(options));
    } else if (sym == SymTextArea) {
        if (!Memory.Afford(TextAreaCost(lines))) {
            return;
        }
        made = MakeTextArea(recipe, lines);
    } else {
        Memory.Take(InputCost(attributes));
        made = MakeInput(recipe);
    }
    ++VisibleControls;
    // The form takes over the control, and the block gets what AddControl returns to place it in
    // the text.
    block.InsertFormControl(CurrentForm->AddControl(std::move(made)));
}

ThtmlForm& DocumentBuilder::AddForm(const TAttributeList& attributes) {
    ThtmlForm& form = Page.HtmlFormList.emplace_back(Page.Host, attributes);
    Memory.Take(PartCost::kForm + PartCost::TextCost(attributes.TextOf(SymAction).size()));
    return form;
}

void DocumentBuilder::StartFontRun() {
    // Without an open section there is no text to divide. The style itself has changed already,
    // and the next section begins with it.
    if (CurrentSection) {
        Memory.Take(PartCost::kFontRun);
        CurrentSection->StartFontRun(Style.CurrentRun());
    }
}

void DocumentBuilder::StartLink() {
    if (CurrentSection) {
        Memory.Take(PartCost::kFontRun);
        CurrentSection->StartLink(Style.CurrentRun());
    }
}

}  // namespace tovrik::html
