/*
 * Reads elements whose content becomes data instead of blocks: the head's strings, image maps,
 * options and text area lines. Each reader takes what it needs from the start tag before moving
 * on, because the attributes belong to the current token. Most loops run on NextInside, which also
 * stops at the end of the source, so an element that is never closed cannot keep them going.
 */
#include "html/parser/elements.h"

#include <utility>

#include "platform/code_page.h"
#include "platform/text.h"

namespace tovrik::html {
namespace {

using enum THtmlSymbol;

constexpr std::size_t kMaxTitleLength = 255;
constexpr std::size_t kMaxOptionLength = 80;
constexpr std::size_t kMaxTextAreaLine = 255;

// Text past the limit is cut: with 250 characters held and a limit of 255, five more are taken.
// The test also keeps the unsigned subtraction from wrapping when the text is already longer than
// the limit.
void AppendUpTo(std::string& text, std::string_view more, std::size_t limit) {
    if (text.size() < limit) {
        text += more.substr(0, limit - text.size());
    }
}

// Moves to the next token, and tells whether the element that `endTag` closes goes on.
bool NextInside(Tokenizer& tokens, THtmlSymbol endTag) {
    tokens.NextToken();
    return tokens.CurSym() != endTag && tokens.CurSym() != SymEof;
}

}  // namespace

void ParseTitle(Tokenizer& tokens, DocumentHead& head) {
    // Starting from the title so far makes a second TITLE add to the first. The limit is applied
    // to the page's own encoding, and the result goes back to UTF-8 afterwards.
    std::string title = ToPageText(head.DocTitle);
    for (tokens.NextToken(); tokens.CurSym() == SymText; tokens.NextToken()) {
        AppendUpTo(title, tokens.TokenText(), kMaxTitleLength);
    }
    head.DocTitle = PageTextToUtf8(title);
}

void ParseBaseTag(Tokenizer& tokens, DocumentHead& head) {
    for (const TAttribute& attribute : tokens.Attributes()) {
        if (attribute.AttrSym == SymHref) {
            head.DocBase = attribute.Utf8Text();
        } else if (attribute.AttrSym == SymTarget) {
            head.DocBaseTarget = attribute.Utf8Text();
        }
    }
    tokens.NextToken();
}

void SkipElement(Tokenizer& tokens, THtmlSymbol endTag) {
    while (NextInside(tokens, endTag)) {
    }
}

void ParseMap(Tokenizer& tokens, MapList& maps) {
    // Names are stored in upper case, so two maps whose names differ only in case count as one,
    // and emplace keeps the first.
    std::string name = UpperCase(tokens.Attributes().TextOf(SymName));
    TMapItem map;
    while (NextInside(tokens, SymMapEnd)) {
        if (tokens.CurSym() == SymArea) {
            map.AddShape(tokens.Attributes());
        }
    }
    if (tokens.CurSym() == SymMapEnd) {
        maps.emplace(std::move(name), std::move(map));
    }
}

std::vector<TOptionObj> ParseSelect(Tokenizer& tokens) {
    std::vector<TOptionObj> options;
    TOptionObj option;
    bool open = false;
    // An OPTION without text adds nothing, and passes its value on to the next.
    const auto addOption = [&] {
        option.Text = std::string(TrimSpaces(option.Text));
        if (!option.Text.empty()) {
            if (open) {
                options.push_back(std::move(option));
            }
            option = {};
        }
    };
    while (NextInside(tokens, SymSelectEnd)) {
        const THtmlSymbol symbol = tokens.CurSym();
        if (symbol == SymOption || symbol == SymOptionEnd) {
            addOption();
            open = symbol == SymOption;
        }
        if (symbol == SymOption) {
            const TAttributeList& attributes = tokens.Attributes();
            // Selected is set afresh by each OPTION, whereas Value changes only if the tag has
            // one. This must follow addOption, which still needs the previous option's values.
            option.Selected = attributes.Has(SymSelected);
            if (attributes.Has(SymValue)) {
                option.Value = attributes.TextOf(SymValue).substr(0, kMaxOptionLength);
            }
        } else if (symbol == SymText && open) {
            AppendUpTo(option.Text, tokens.TokenText(), kMaxOptionLength);
        }
    }
    addOption();
    return options;
}

std::vector<std::string> ParseTextArea(Tokenizer& tokens) {
    std::vector<std::string> lines(1);
    for (tokens.NextTextAreaToken(); tokens.CurSym() != SymTextAreaEnd && tokens.CurSym() != SymEof;
         tokens.NextTextAreaToken()) {
        if (tokens.CurSym() == SymEol) {
            lines.emplace_back();
        } else {
            AppendUpTo(lines.back(), tokens.TokenText(), kMaxTextAreaLine);
        }
    }
    tokens.SkipTagRest();
    // A line end at the very end opens a line that holds nothing, and one such line is dropped: a,
    // line end, line end gives a and one empty line. An empty text area gives no lines.
    if (lines.back().empty()) {
        lines.pop_back();
    }
    return lines;
}

}  // namespace tovrik::html
