#pragma once

#include <string>
#include <string_view>

#include <Qt>

#include "html/document/document.h"

namespace tovrik::html {

// What a host chooses for all the pages that a control shows.
struct DisplaySettings {
    PageDefaults Defaults;
    bool ViewImages = false;
    int ImageCacheCount = 5;
    bool NoSelect = false;
    Qt::CursorShape Cursor = Qt::IBeamCursor;
    // What the pages and their pictures may take of the process's memory; null for no bound.
    MemoryAccountPtr Memory;
};

// The properties that the page control and the frame control share. Setting several at once
// through SetSettings costs one layout at most.
class DisplayProperties {
public:
    static constexpr int kMaxFontNameLength = 31;
    static constexpr int kMinFontSize = 6;
    static constexpr int kMaxImageCacheCount = 20;

    virtual ~DisplayProperties() = default;

    const DisplaySettings& Settings() const { return FSettings; }
    // Values are brought within the limits above. A font name that differs only in case from the
    // current one is no change.
    void SetSettings(DisplaySettings settings);

    const std::string& DefFontName() const { return FSettings.Defaults.FontName; }
    const std::string& DefPreFontName() const { return FSettings.Defaults.PreFontName; }
    int DefFontSize() const { return FSettings.Defaults.FontSize; }
    TColor DefFontColor() const { return FSettings.Defaults.FontColor; }
    TColor DefHotSpotColor() const { return FSettings.Defaults.HotSpotColor; }
    TColor DefBackground() const { return FSettings.Defaults.Background; }
    bool ViewImages() const { return FSettings.ViewImages; }
    int ImageCacheCount() const { return FSettings.ImageCacheCount; }
    bool NoSelect() const { return FSettings.NoSelect; }
    Qt::CursorShape Cursor() const { return FSettings.Cursor; }

    void SetDefFontName(std::string_view name);
    void SetDefPreFontName(std::string_view name);
    void SetDefFontSize(int points);
    void SetDefFontColor(TColor color);
    void SetDefHotSpotColor(TColor color);
    void SetDefBackground(TColor color);
    void SetViewImages(bool view);
    void SetImageCacheCount(int documents);
    void SetNoSelect(bool noSelect);
    void SetCursor(Qt::CursorShape cursor);

protected:
    // Stores in FSettings as much of `wanted` as the control accepts just now, and acts on it.
    virtual void ApplySettings(const DisplaySettings& wanted) = 0;

    DisplaySettings FSettings;

private:
    template <typename Value>
    void Change(Value DisplaySettings::*setting, Value value);
    template <typename Value>
    void Change(Value PageDefaults::*setting, Value value);
};

}  // namespace tovrik::html
