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

char UnicodeToPageChar(char32_t code) {
    if (code <= 0xFF && !IsSpecial(code)) {
        return static_cast<char>(code);
    }
    const auto* const special = std::ranges::find(kSpecials, code);
    if (special == kSpecials.end()) {
        return '?';
    }
    return static_cast<char>(kFirstSpecial + (special - kSpecials.begin()));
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

std::string ToPageText(std::string bytes) {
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
            return bytes;
        }
        text += UnicodeToPageChar(character->Code);
        rest.remove_prefix(character->Length);
    }
    return text;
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
