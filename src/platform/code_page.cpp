#include "platform/code_page.h"

#include <algorithm>
#include <bit>
#include <optional>

#include "platform/text.h"

namespace tovrik {
namespace {

// The only bytes that differ from the Unicode character of the same number.
constexpr unsigned kFirstSpecial = 0x80;
constexpr std::u16string_view kSpecials =
    u"\u20AC\x81\u201A\u0192\u201E\u2026\u2020\u2021\u02C6\u2030\u0160\u2039\u0152\x8D\u017D\x8F"
    u"\x90\u2018\u2019\u201C\u201D\u2022\u2013\u2014\u02DC\u2122\u0161\u203A\u0153\x9D\u017E\u0178";

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsAscii(char c) {
    return static_cast<unsigned char>(c) < 0x80;
}

bool IsSpecial(char32_t number) {
    return number >= kFirstSpecial && number < kFirstSpecial + kSpecials.size();
}

// Characters that the code page lacks and that have a plain form in it. An empty form stands for a
// character without a visible form, which vanishes. Sorted, and no two ranges overlap.
struct PlainForm {
    char32_t First;
    char32_t Last;
    std::string_view Form;
};

constexpr PlainForm kPlainForms[] = {
    {0x2000, 0x2006, " "},     // en quad to six-per-em space
    {0x2007, 0x2007, "\xA0"},  // figure space, which does not break
    {0x2008, 0x200A, " "},     // punctuation, thin and hair space
    {0x200B, 0x200F, ""},      // zero-width space, non-joiner, joiner, direction marks
    {0x2010, 0x2012, "-"},     // hyphen, non-breaking hyphen, figure dash
    {0x2015, 0x2015, "\x97"},  // horizontal bar
    {0x2023, 0x2023, ">"},     // triangular bullet
    {0x2028, 0x2029, " "},     // line and paragraph separators
    {0x202A, 0x202E, ""},      // direction embeddings and overrides
    {0x202F, 0x202F, "\xA0"},  // narrow no-break space
    {0x2032, 0x2032, "'"},     // prime
    {0x2033, 0x2033, "\""},    // double prime
    {0x2044, 0x2044, "/"},     // fraction slash
    {0x205F, 0x205F, " "},     // medium mathematical space
    {0x2060, 0x2064, ""},      // word joiner, invisible operators
    {0x2066, 0x2069, ""},      // direction isolates
    {0x2190, 0x2190, "<-"},
    {0x2191, 0x2191, "^"},
    {0x2192, 0x2192, "->"},
    {0x2193, 0x2193, "v"},
    {0x2194, 0x2194, "<->"},
    {0x21A9, 0x21A9, "<-"},  // return arrows: hooked, then with a corner
    {0x21AA, 0x21AA, "->"},
    {0x21B2, 0x21B2, "<-"},
    {0x21B3, 0x21B3, "->"},
    {0x21B5, 0x21B5, "<-"},
    {0x21D0, 0x21D0, "<="},
    {0x21D1, 0x21D1, "^"},
    {0x21D2, 0x21D2, "=>"},
    {0x21D3, 0x21D3, "v"},
    {0x21D4, 0x21D4, "<=>"},
    {0x2212, 0x2212, "-"},     // minus sign
    {0x2215, 0x2215, "/"},     // division slash
    {0x2217, 0x2217, "*"},     // asterisk operator
    {0x2219, 0x2219, "\xB7"},  // bullet operator
    {0x2248, 0x2248, "~"},     // almost equal to
    {0x2260, 0x2260, "!="},
    {0x2264, 0x2264, "<="},
    {0x2265, 0x2265, ">="},
    {0x22C5, 0x22C5, "\xB7"},  // dot operator
    {0x23CE, 0x23CE, "<-"},    // return symbol
    // Box drawing, which draws trees and tables in preformatted text, one character a cell.
    {0x2500, 0x2501, "-"},
    {0x2502, 0x2503, "|"},
    {0x2504, 0x2505, "-"},
    {0x2506, 0x2507, "|"},
    {0x2508, 0x2509, "-"},
    {0x250A, 0x250B, "|"},
    {0x250C, 0x254B, "+"},
    {0x254C, 0x254D, "-"},
    {0x254E, 0x254F, "|"},
    {0x2550, 0x2550, "="},
    {0x2551, 0x2551, "|"},
    {0x2552, 0x2570, "+"},
    {0x2571, 0x2571, "/"},
    {0x2572, 0x2572, "\\"},
    {0x2573, 0x2573, "X"},
    // Half lines: left, up, right and down, light then heavy, then those of two weights.
    {0x2574, 0x2574, "-"},
    {0x2575, 0x2575, "|"},
    {0x2576, 0x2576, "-"},
    {0x2577, 0x2577, "|"},
    {0x2578, 0x2578, "-"},
    {0x2579, 0x2579, "|"},
    {0x257A, 0x257A, "-"},
    {0x257B, 0x257B, "|"},
    {0x257C, 0x257C, "-"},
    {0x257D, 0x257D, "|"},
    {0x257E, 0x257E, "-"},
    {0x257F, 0x257F, "|"},
    // Triangles, which lists and menus take for bullets.
    {0x25B2, 0x25B5, "^"},
    {0x25B6, 0x25BB, ">"},
    {0x25BC, 0x25BF, "v"},
    {0x25C0, 0x25C5, "<"},
    {0x2610, 0x2610, "[ ]"},  // ballot boxes
    {0x2611, 0x2611, "[v]"},
    {0x2612, 0x2612, "[x]"},
    {0x2705, 0x2705, "v"},  // check marks
    {0x2713, 0x2714, "v"},
    {0x2715, 0x2718, "x"},  // crosses
    {0x274C, 0x274C, "x"},
    {0x2794, 0x2794, "->"},  // heavy arrows, nearly all of them to the right
    {0x2799, 0x2799, "->"},
    {0x279B, 0x27AF, "->"},
    {0x27F5, 0x27F5, "<-"},  // long arrows
    {0x27F6, 0x27F6, "->"},
    {0x27F7, 0x27F7, "<->"},
    {0x27F8, 0x27F8, "<="},
    {0x27F9, 0x27F9, "=>"},
    {0x27FA, 0x27FA, "<=>"},
    {0x2B05, 0x2B05, "<-"},
    {0x2B06, 0x2B06, "^"},
    {0x2B07, 0x2B07, "v"},
    {0x3000, 0x3000, " "},   // ideographic space
    {0xFB00, 0xFB00, "ff"},  // ligatures, as text taken from typeset documents has them
    {0xFB01, 0xFB01, "fi"},
    {0xFB02, 0xFB02, "fl"},
    {0xFB03, 0xFB03, "ffi"},
    {0xFB04, 0xFB04, "ffl"},
    {0xFE00, 0xFE0F, ""},  // variation selectors
    {0xFEFF, 0xFEFF, ""},  // byte order mark, or zero-width no-break space
};

static_assert(std::ranges::adjacent_find(kPlainForms, [](const PlainForm& a, const PlainForm& b) {
                  return b.First <= a.Last;
              }) == std::ranges::end(kPlainForms));

// So page text is never longer than the UTF-8 that it was made of.
static_assert(std::ranges::all_of(kPlainForms, [](const PlainForm& form) {
    return form.First >= 0x800 && form.Form.size() <= 3;
}));

enum class PageForm { Own, Plain };

PageForm AppendPageChar(std::string& text, char32_t code) {
    if (code <= 0xFF && !IsSpecial(code)) {
        text += static_cast<char>(code);
        return PageForm::Own;
    }
    if (const auto* const special = std::ranges::find(kSpecials, code);
        special != kSpecials.end()) {
        text += static_cast<char>(kFirstSpecial + (special - kSpecials.begin()));
        return PageForm::Own;
    }
    const auto* const plain = std::ranges::lower_bound(kPlainForms, code, {}, &PlainForm::Last);
    if (plain == std::ranges::end(kPlainForms) || plain->First > code) {
        text += '?';
        return PageForm::Own;
    }
    text += plain->Form;
    return PageForm::Plain;
}

struct Utf8Character {
    char32_t Code;
    std::size_t Length;
};

// The character that `bytes` starts with; nothing if it is not well-formed.
std::optional<Utf8Character> DecodeUtf8(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes.front());
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) {
        return Utf8Character{lead, 1};
    }
    if (length == 1 || length > 4 || length > bytes.size()) {
        return std::nullopt;
    }
    char32_t code = lead & (0x7FU >> length);
    for (const char c : bytes.substr(1, length - 1)) {
        if ((c & 0xC0) != 0x80) {
            return std::nullopt;
        }
        code = code << 6 | (c & 0x3F);
    }
    constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    if (code < kSmallestOfLength[length] || code > 0x10FFFF || isSurrogate) {
        return std::nullopt;
    }
    return Utf8Character{code, length};
}

// Whether `bytes` are the start of a character that is cut short.
bool IsCutCharacter(std::string_view bytes) {
    const auto length =
        static_cast<std::size_t>(std::countl_one(static_cast<unsigned char>(bytes.front())));
    return length >= 2 && length <= 4 && bytes.size() < length &&
           std::ranges::all_of(bytes.substr(1), [](char c) { return (c & 0xC0) == 0x80; });
}

std::string ConvertUtf8(std::string bytes, Extent extent, PlainFormMarks* marks) {
    if (std::ranges::all_of(bytes, IsAscii)) {
        return bytes;
    }
    std::string_view rest = bytes;
    if (rest.starts_with(kByteOrderMark)) {
        rest.remove_prefix(kByteOrderMark.size());
    }
    std::string text;
    text.reserve(rest.size());
    while (!rest.empty()) {
        const auto character = DecodeUtf8(rest);
        if (!character) {
            if (extent == Extent::Start && IsCutCharacter(rest)) {
                break;
            }
            // The marks were made for the converted text; on the bytes as they came they would
            // fall on other characters.
            if (marks != nullptr) {
                *marks = {};
            }
            return bytes;
        }
        const std::size_t at = text.size();
        if (AppendPageChar(text, character->Code) == PageForm::Plain && marks != nullptr) {
            marks->Mark(at, text.size());
        }
        rest.remove_prefix(character->Length);
    }
    return text;
}

}  // namespace

char16_t PageCharToUnicode(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return IsSpecial(byte) ? kSpecials[byte - kFirstSpecial] : byte;
}

std::string PageTextToUtf8(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (const char c : text) {
        if (IsAscii(c)) {
            result += c;
            continue;
        }
        const char16_t code = PageCharToUnicode(c);
        if (code < 0x800) {
            result += static_cast<char>(0xC0 | code >> 6);
        } else {
            result += static_cast<char>(0xE0 | code >> 12);
            result += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        }
        result += static_cast<char>(0x80 | (code & 0x3F));
    }
    return result;
}

bool PlainFormMarks::At(std::size_t at) const {
    const std::size_t word = at / kWordBits;
    return word < Words.size() && (Words[word] >> at % kWordBits & 1) != 0;
}

std::size_t PlainFormMarks::NextFrom(std::size_t from) const {
    std::size_t word = from / kWordBits;
    if (word >= Words.size()) {
        return SIZE_MAX;
    }
    std::uint64_t bits = Words[word] & ~std::uint64_t{0} << from % kWordBits;
    while (bits == 0) {
        if (++word == Words.size()) {
            return SIZE_MAX;
        }
        bits = Words[word];
    }
    return word * kWordBits + static_cast<std::size_t>(std::countr_zero(bits));
}

void PlainFormMarks::Mark(std::size_t begin, std::size_t end) {
    if (Words.size() * kWordBits < end) {
        Words.resize((end + kWordBits - 1) / kWordBits);
    }
    for (std::size_t at = begin; at < end; ++at) {
        Words[at / kWordBits] |= std::uint64_t{1} << at % kWordBits;
    }
}

std::string ToPageText(std::string bytes, Extent extent) {
    return ConvertUtf8(std::move(bytes), extent, nullptr);
}

MarkedPageText ToMarkedPageText(std::string bytes, Extent extent) {
    MarkedPageText marked;
    marked.Text = ConvertUtf8(std::move(bytes), extent, &marked.PlainForms);
    return marked;
}

char LowerPageChar(char c) {
    const auto byte = static_cast<unsigned char>(c);
    constexpr unsigned char kTimesSign = 0xD7;
    if (byte >= 0xC0 && byte <= 0xDE && byte != kTimesSign) {
        return static_cast<char>(byte + 0x20);
    }
    switch (byte) {
        case 0x8A:  // S with caron
        case 0x8C:  // OE
        case 0x8E:  // Z with caron
            return static_cast<char>(byte + 0x10);
        case 0x9F:  // Y with diaeresis
            return '\xFF';
        default:
            return LowerCase(c);
    }
}

}  // namespace tovrik
