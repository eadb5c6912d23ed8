#pragma once

// Paths, entry names and settings are the host's bytes. Their case is ASCII case.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tovrik {

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

constexpr char UpperCase(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr char LowerCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool IsLetter(char c) {
    return UpperCase(c) >= 'A' && UpperCase(c) <= 'Z';
}

std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);

// Equality ignoring case.
bool SameText(std::string_view a, std::string_view b);

// The order of every sorted list of names: ignoring case.
struct TextLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
};

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// Drops blanks and control characters from both ends.
std::string_view TrimSpaces(std::string_view text);

// Reads leading blanks, an optional sign and decimal digits. Anything more, or a number beyond
// 32 bits, is no integer.
std::optional<std::int32_t> ParseInteger(std::string_view text);

}  // namespace tovrik
