#include "platform/text.h"

#include <algorithm>
#include <charconv>

namespace tovrik {

std::string UpperCase(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        c = UpperCase(c);
    }
    return result;
}

std::string LowerCase(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        c = LowerCase(c);
    }
    return result;
}

bool SameText(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return LowerCase(x) == LowerCase(y); });
}

bool TextLess::operator()(std::string_view a, std::string_view b) const {
    // Folding to lower case puts '\' and '_' before the letters, with the other punctuation.
    const auto rank = [](char c) { return static_cast<unsigned char>(LowerCase(c)); };
    return std::ranges::lexicographical_compare(a, b, {}, rank, rank);
}

std::string_view TrimSpaces(std::string_view text) {
    const auto isSpace = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::optional<std::int32_t> ParseInteger(std::string_view text) {
    while (text.starts_with(' ')) {
        text.remove_prefix(1);
    }
    if (text.size() > 1 && text[0] == '+' && IsDigit(text[1])) {
        text.remove_prefix(1);
    }
    std::int32_t value = 0;
    const char* const end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, value);
    if (parsed.ec != std::errc() || parsed.ptr != end) {
        return std::nullopt;
    }
    return value;
}

}  // namespace tovrik
