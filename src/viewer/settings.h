#pragma once

#include <string>

#include "html/document/document.h"

namespace tovrik::viewer {

constexpr int kSmallestFontSize = 6;
constexpr int kLargestFontSize = 24;

struct ViewerSettings {
    bool ShowImages = true;
    // All of these but the fixed-pitch font are saved.
    html::PageDefaults Page{.FontColor = clBlack, .Background = clWindow};
    bool IgnoreURLCase = true;
};

// The file of the settings and the bookmarks. The directory ends in a slash.
std::string IniFileName(const std::string& startDir);

// Writes the default of each key that is missing. Neither of the two can fail.
ViewerSettings LoadSettings(const std::string& iniFileName);
void SaveSettings(const std::string& iniFileName, const ViewerSettings& settings);

}  // namespace tovrik::viewer
