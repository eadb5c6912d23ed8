#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "html/document/symbols.h"
#include "platform/color.h"
#include "platform/text.h"

namespace tovrik::html {

struct TAttribute {
    THtmlSymbol AttrSym = THtmlSymbol::SymOtherAttr;
    int AttrValue = 0;     // 0 when the text is no number
    std::string AttrText;  // page text

    std::string Utf8Text() const;
    // The value as a length, kept within what an attribute may ask for.
    int Pixels() const;
    bool IsPercent() const;

    template <typename Meaning>
    using Keywords = std::initializer_list<std::pair<std::string_view, Meaning>>;

    // The meaning of the keyword that the text is, in any case.
    template <typename Meaning>
    std::optional<Meaning> Keyword(Keywords<Meaning> keywords) const {
        for (const auto& [keyword, meaning] : keywords) {
            if (SameText(AttrText, keyword)) {
                return meaning;
            }
        }
        return std::nullopt;
    }
};

// The attributes of one tag, in the order in which they stood.
class TAttributeList : public std::vector<TAttribute> {
public:
    using vector::vector;

    // The first of that name, or null.
    const TAttribute* Lookup(THtmlSymbol sym) const;

    bool Has(THtmlSymbol sym) const { return Lookup(sym) != nullptr; }
    // Empty for a missing attribute.
    std::string_view TextOf(THtmlSymbol sym) const;

    template <typename Meaning>
    std::optional<Meaning> Keyword(THtmlSymbol sym, TAttribute::Keywords<Meaning> keywords) const {
        const TAttribute* attribute = Lookup(sym);
        return attribute != nullptr ? attribute->Keyword(keywords) : std::nullopt;
    }
};

// One of the sixteen colour names, or red, green and blue in hexadecimal with or without a '#'.
std::optional<TColor> ColorFromString(std::string_view text);

}  // namespace tovrik::html
