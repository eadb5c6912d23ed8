#pragma once

#include <string>
#include <string_view>

namespace tovrik {

// Turns every '/' into '\'.
std::string FixSlashes(std::string_view text);

// The name that a file is stored under: with backslashes, and without a drive prefix such as "C:".
std::string ToEntryName(std::string_view fileName);

// Whether a name stays below the folder that it counts from: it has no drive prefix, no leading
// slash and no ".." component.
bool StaysInFolder(std::string_view name);

}  // namespace tovrik
