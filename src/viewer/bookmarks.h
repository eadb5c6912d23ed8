#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/profile.h"

namespace tovrik::viewer {

// The section for the list of books and for the bookmarks of pages outside books.
constexpr std::string_view kNonBookSection = "NonEBKFiles";

// A book's bookmarks lie in the section that is named after its path as it stands, which no other
// path shares.
std::string BookmarkSection(std::string_view bookFile);
// The section that the path names without its slashes, where earlier versions kept the bookmarks.
// Paths that differ only in where their slashes fall share it.
std::string FormerBookmarkSection(std::string_view bookFile);

// The bookmarks in the settings file. Nothing is held in memory, so two viewers that share the
// file never write over each other's marks.
class Bookmarks {
public:
    explicit Bookmarks(std::string iniFileName);

    std::vector<std::string> LoadBookmarks(std::string_view section) const;

    // Does nothing when the section has this value already.
    void AddBookmark(std::string_view section, std::string_view value) const;

private:
    Profile File;
};

}  // namespace tovrik::viewer
