/*
 * Stores bookmarks as numbered keys, Mark1, Mark2 and so on, in a section of the settings file. No
 * count is stored: the number of marks read so far gives both the next key to read and the key for
 * a new mark.
 */
#include "viewer/bookmarks.h"

#include <algorithm>
#include <utility>

#include "ui/settings_section.h"

namespace tovrik::viewer {
namespace {

std::string KeyAfter(const std::vector<std::string>& marks) {
    return "Mark" + std::to_string(marks.size() + 1);
}

}  // namespace

std::string BookmarkSection(std::string_view bookFile) {
    return std::string(bookFile);
}

std::string FormerBookmarkSection(std::string_view bookFile) {
    std::string section(bookFile);
    std::erase(section, '/');
    return section;
}

Bookmarks::Bookmarks(std::string iniFileName) : File(std::move(iniFileName)) {}

std::vector<std::string> Bookmarks::LoadBookmarks(std::string_view section) const {
    std::vector<std::string> marks;
    while (true) {
        std::string value = File.ReadString(section, KeyAfter(marks)).value_or("");
        // The first missing or empty key ends the list. Marks beyond a gap are not seen, and the
        // next mark added goes into the gap.
        if (value.empty() || value == kStandsForMissing) {
            return marks;
        }
        marks.push_back(std::move(value));
    }
}

void Bookmarks::AddBookmark(std::string_view section, std::string_view value) const {
    const std::vector<std::string> marks = LoadBookmarks(section);
    if (std::ranges::find(marks, value) == marks.end()) {
        File.WriteString(section, KeyAfter(marks), value);
    }
}

}  // namespace tovrik::viewer
