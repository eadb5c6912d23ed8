/*
 * Moves the viewer's settings between the ini file and a ViewerSettings. Loading starts from a
 * default-built struct and passes its own values as the fallbacks, so those defaults are stated
 * once, in the header. Both directions must use the same key for the same field, or a saved value
 * is not found again.
 */
#include "viewer/settings.h"

#include "ui/settings_section.h"

namespace tovrik::viewer {
namespace {

// A flag is on unless it is plainly switched off.
bool ReadFlag(const SettingsSection& section, std::string_view key) {
    // Only the first character counts: "0" and "0x" switch the flag off, while "1", "yes" and even
    // "no" leave it on.
    return !section.ReadString(key, "1").starts_with('0');
}

// A size out of range is replaced, not clamped: 25 gives the fallback and not 24.
int ReadFontSize(const SettingsSection& section, int fallback) {
    const int size = section.ReadInteger("FontSize", fallback);
    return size >= kSmallestFontSize && size <= kLargestFontSize ? size : fallback;
}

}  // namespace

std::string IniFileName(const std::string& startDir) {
    return startDir + "qzviewer.ini";
}

ViewerSettings LoadSettings(const std::string& iniFileName) {
    const SettingsSection section(iniFileName);
    ViewerSettings settings;
    html::PageDefaults& page = settings.Page;
    settings.ShowImages = ReadFlag(section, "ShowImages");
    page.FontName = section.ReadString("FontName", page.FontName);
    page.FontColor = section.ReadInteger("FontColor", page.FontColor);
    page.FontSize = ReadFontSize(section, page.FontSize);
    page.HotSpotColor = section.ReadInteger("HotSpotColor", page.HotSpotColor);
    page.Background = section.ReadInteger("BackgroundColor", page.Background);
    settings.IgnoreURLCase = ReadFlag(section, "IgnoreURLCase");
    return settings;
}

void SaveSettings(const std::string& iniFileName, const ViewerSettings& settings) {
    const SettingsSection section(iniFileName);
    section.WriteFlag("ShowImages", settings.ShowImages);
    section.WriteString("FontName", settings.Page.FontName);
    section.WriteInteger("FontColor", settings.Page.FontColor);
    section.WriteInteger("FontSize", settings.Page.FontSize);
    section.WriteInteger("HotSpotColor", settings.Page.HotSpotColor);
    section.WriteInteger("BackgroundColor", settings.Page.Background);
    section.WriteFlag("IgnoreURLCase", settings.IgnoreURLCase);
}

}  // namespace tovrik::viewer
