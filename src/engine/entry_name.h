#pragma once

#include <string>
#include <string_view>

namespace tovrik {

// Turns every '/' into '\'.
std::string FixSlashes(std::string_view text);

// The name that a file is stored under: as written, with backslashes. On this host a drive is an
// absolute path, so a colon is a character like any other.
std::string ToEntryName(std::string_view fileName);

// Whether a host path can become an entry name. A backslash separates folders in a book, so a file
// whose name holds one would be stored as the entry of another file.
bool FitsEntryName(std::string_view path);

// Whether a name stays below the folder that it counts from: it has no leading slash and no ".."
// component.
bool StaysInFolder(std::string_view name);

}  // namespace tovrik
