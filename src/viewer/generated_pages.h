#pragma once

// The pages that the viewer writes itself. Both throw EInOutError. No character of a message or a
// name is taken for markup.

#include <string>
#include <string_view>

namespace tovrik::viewer {

// The message reads: <failure> "<name>".
void WriteErrorPage(const std::string& fileName, std::string_view failure, std::string_view name);

void WriteImagePage(const std::string& fileName, std::string_view imageName);

}  // namespace tovrik::viewer
