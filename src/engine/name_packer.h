#pragma once

// Entry names and the signature's texts are stored as 4-bit codes: one for each of the commonest
// characters, two for the rest of a fixed alphabet, and four for any other byte. The length byte
// that precedes a packed text in a book is not part of these strings.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tovrik {

// In bytes, before packing and after.
constexpr std::size_t kMaxTextLength = 255;

// Nothing for a text that is too long to be stored whole.
std::optional<std::string> PackName(std::string_view text);

// Any bytes can be unpacked; an unfinished last character is dropped.
std::string UnpackName(std::string_view packed);

}  // namespace tovrik
