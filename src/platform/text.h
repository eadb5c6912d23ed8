#pragma once

// Paths, entry names and settings are the host's bytes, UTF-8. UpperCase and LowerCase change the
// ASCII letters only. Matching names ignoring case also folds the other letters of Windows-1252 as
// UTF-8 writes them: À to Þ but ×, and Š, Œ, Ž and Ÿ, each with its small letter.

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

// Below 0, 0 or above 0, as `a` comes before `b`, matches it or comes after it, ignoring case. A
// letter folds to a letter of the same length, so that names are compared as their folded bytes.
int CompareText(std::string_view a, std::string_view b);

// Equality ignoring case.
bool SameText(std::string_view a, std::string_view b);
// Only A to Z fold: for the keys and sections of settings files, whose matching is their format.
bool SameAsciiText(std::string_view a, std::string_view b);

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
