#pragma once

#include <string>
#include <string_view>

namespace tovrik {

// Both throw EInOutError.

// The content of a regular file, or its first `limit` bytes.
std::string ReadWholeFile(const std::string& path, std::size_t limit = std::string::npos);
// Takes the place of any file of that name.
void WriteWholeFile(const std::string& path, std::string_view content);

}  // namespace tovrik
