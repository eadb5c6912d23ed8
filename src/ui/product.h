#pragma once

#include <string>
#include <string_view>

namespace tovrik {

// Shown in the About boxes, and written into every book as its writer's version.
constexpr std::string_view kProductVersion = "1.0 r004";

constexpr std::string_view kBuilderTitle = "EBook Tovrik";
constexpr std::string_view kViewerTitle = "Ebook Viewer";

// The two lines that go with a book's comment.

inline std::string VersionLine(std::string_view writerVersion) {
    return std::string("This file published by Tovrik v").append(writerVersion);
}

inline std::string OwnerLine(std::string_view ownerName) {
    return std::string("The registered owner is ").append(ownerName);
}

}  // namespace tovrik
