/*
 * Folds, compares and trims text byte by byte, and reads integers, without a locale and without
 * decoding UTF-8. CompareText is the base of the matching that ignores case: it compares what
 * FoldedByte yields, and SameText and TextLess rest on it, so equality and sort order agree.
 * SameAsciiText goes its own way and leaves bytes from 0x80 up alone.
 */
#include "platform/text.h"

#include <algorithm>
#include <charconv>

namespace tovrik {
namespace {

// The second bytes of the capitals that UTF-8 writes after these first bytes.
constexpr unsigned char kLatin1Lead = 0xC3;  // À (80) to Þ (9E), but × (97)
constexpr unsigned char kLatinALead = 0xC5;  // Œ (92), Š (A0), Ÿ (B8), Ž (BD)

bool IsLatin1Capital(unsigned char second) {
    return second >= 0x80 && second <= 0x9E && second != 0x97;
}

// Here the small letter is the next code point: Š is C5 A0, š is C5 A1. Only Ÿ has its small
// letter under the other first byte.
bool IsLatinACapital(unsigned char second) {
    return second == 0x92 || second == 0xA0 || second == 0xB8 || second == 0xBD;
}

// The byte at `i` of the text folded to small letters. Ÿ becomes ÿ, which UTF-8 writes C3 BF.
unsigned char FoldedByte(std::string_view text, std::size_t i) {
    const auto at = [text](std::size_t j) { return static_cast<unsigned char>(text[j]); };
    const unsigned char c = at(i);
    // No byte of a longer UTF-8 sequence is below 0x80, so this one needs no look at its
    // neighbours.
    if (c < 0x80) {
        return static_cast<unsigned char>(LowerCase(static_cast<char>(c)));
    }
    // Both bytes of Ÿ change: the first one here, by looking ahead, the second when `i` reaches
    // it.
    if (c == kLatinALead && i + 1 < text.size() && at(i + 1) == 0xB8) {
        return kLatin1Lead;
    }
    if (i == 0) {
        return c;
    }
    // É is C3 89 and é is C3 A9. The byte before is read unfolded, so Ÿ does not end up in this
    // case.
    if (at(i - 1) == kLatin1Lead && IsLatin1Capital(c)) {
        return c + 0x20;
    }
    if (at(i - 1) == kLatinALead && IsLatinACapital(c)) {
        return c == 0xB8 ? 0xBF : c + 1;
    }
    return c;
}

}  // namespace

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

int CompareText(std::string_view a, std::string_view b) {
    // Folding to lower case puts '\' and '_' before the letters, with the other punctuation.
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const unsigned char x = FoldedByte(a, i);
        const unsigned char y = FoldedByte(b, i);
        if (x != y) {
            return x < y ? -1 : 1;
        }
    }
    // With equal beginnings the shorter text comes first: "ab" before "ABC".
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

bool SameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CompareText(a, b) == 0;
}

bool SameAsciiText(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return LowerCase(x) == LowerCase(y); });
}

bool TextLess::operator()(std::string_view a, std::string_view b) const {
    return CompareText(a, b) < 0;
}

std::string_view TrimSpaces(std::string_view text) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and letters
    // would be trimmed as blanks.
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
    // from_chars accepts a minus but no plus. The plus goes only before a digit, so "+-5" still
    // fails.
    if (text.size() > 1 && text[0] == '+' && IsDigit(text[1])) {
        text.remove_prefix(1);
    }
    std::int32_t value = 0;
    const char* const end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, value);
    // "12a" parses as 12 but stops at the "a", so the end must be checked too. Empty text gives an
    // error code.
    if (parsed.ec != std::errc() || parsed.ptr != end) {
        return std::nullopt;
    }
    return value;
}

}  // namespace tovrik
