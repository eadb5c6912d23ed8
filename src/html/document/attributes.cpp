/*
 * Reads meanings out of attribute texts and finds attributes by symbol. Lookup and TextOf hand out
 * a pointer and a view into the list, which are good only while the list stays unchanged.
 */
#include "html/document/attributes.h"

#include <algorithm>
#include <charconv>

#include "html/document/geometry.h"
#include "platform/code_page.h"
#include "platform/text.h"

namespace tovrik::html {

std::string TAttribute::Utf8Text() const {
    return PageTextToUtf8(AttrText);
}

int TAttribute::Pixels() const {
    // Negative values become 0.
    return std::clamp(AttrValue, 0, kMaxAttributePixels);
}

bool TAttribute::IsPercent() const {
    return Contains(AttrText, "%");
}

const TAttribute* TAttributeList::Lookup(THtmlSymbol sym) const {
    const auto found = std::ranges::find(*this, sym, &TAttribute::AttrSym);
    return found == end() ? nullptr : &*found;
}

std::string_view TAttributeList::TextOf(THtmlSymbol sym) const {
    const TAttribute* attribute = Lookup(sym);
    return attribute != nullptr ? attribute->AttrText : std::string_view();
}

std::optional<TColor> ColorFromString(std::string_view text) {
    for (const NamedColor& color : kStandardColors) {
        if (SameText(text, color.Name)) {
            return color.Value;
        }
    }

    std::string digits(text);
    // Only the first '#' is removed, wherever it stands; a second one makes the parse stop early
    // and fail.
    if (const auto hash = digits.find('#'); hash != std::string::npos) {
        digits.erase(hash, 1);
    }
    constexpr std::size_t kMaxDigits = 8;
    std::uint32_t rgb = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, rgb, 16);
    // A lone "#" leaves no digits and is an error, and "12G" stops before its end. Nine digits
    // fail even with leading zeros.
    if (error != std::errc() || stop != end || digits.size() > kMaxDigits) {
        return std::nullopt;
    }
    return RgbToColor(rgb);
}

}  // namespace tovrik::html
