/*
 * Turns a change of one display property into a change of the whole set. Each setter copies the
 * current settings, replaces one member and passes the copy to SetSettings, which brings the
 * values within their limits and hands them to the control's ApplySettings. FSettings is only read
 * here; storing is left to ApplySettings, so a control can refuse part of a change.
 */
#include "html/view/display_settings.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include <QString>

#include "platform/text.h"

namespace tovrik::html {
namespace {

constexpr int kMaxFontSize = std::numeric_limits<std::int16_t>::max();

// The name is cut before it is compared, so an overlong name that shortens to the current one is
// no change either. The cut counts UTF-16 units, not bytes, which keeps it from splitting the
// UTF-8 form of an accented letter. With "Arial" current, "ARIAL" gives back "Arial", and a later
// comparison sees equal strings.
std::string AcceptedFontName(const std::string& wanted, const std::string& current) {
    const std::string name =
        QString::fromStdString(wanted).left(DisplayProperties::kMaxFontNameLength).toStdString();
    return SameText(name, current) ? current : name;
}

}  // namespace

void DisplayProperties::SetSettings(DisplaySettings settings) {
    // A reference into the by-value parameter: the corrections below land in the copy that
    // ApplySettings receives.
    PageDefaults& defaults = settings.Defaults;
    defaults.FontName = AcceptedFontName(defaults.FontName, DefFontName());
    defaults.PreFontName = AcceptedFontName(defaults.PreFontName, DefPreFontName());
    // Out-of-range numbers are moved to the nearest limit, not rejected: size 3 becomes 6, and a
    // cache count of 25 becomes 20.
    defaults.FontSize = std::clamp(defaults.FontSize, kMinFontSize, kMaxFontSize);
    settings.ImageCacheCount = std::clamp(settings.ImageCacheCount, 0, kMaxImageCacheCount);
    ApplySettings(settings);
}

template <typename Value>
void DisplayProperties::Change(Value DisplaySettings::*setting, Value value) {
    DisplaySettings settings = FSettings;
    settings.*setting = std::move(value);
    SetSettings(std::move(settings));
}

// Chosen when the member belongs to PageDefaults. It changes a copy of the defaults and passes
// that on as one member of DisplaySettings, so these values meet the same limits.
template <typename Value>
void DisplayProperties::Change(Value PageDefaults::*setting, Value value) {
    PageDefaults defaults = FSettings.Defaults;
    defaults.*setting = std::move(value);
    Change(&DisplaySettings::Defaults, std::move(defaults));
}

void DisplayProperties::SetDefFontName(std::string_view name) {
    // Value is deduced from both arguments, so the view must become a std::string here to match
    // the member's type.
    Change(&PageDefaults::FontName, std::string(name));
}

void DisplayProperties::SetDefPreFontName(std::string_view name) {
    Change(&PageDefaults::PreFontName, std::string(name));
}

void DisplayProperties::SetDefFontSize(int points) {
    Change(&PageDefaults::FontSize, points);
}

void DisplayProperties::SetDefFontColor(TColor color) {
    Change(&PageDefaults::FontColor, color);
}

void DisplayProperties::SetDefHotSpotColor(TColor color) {
    Change(&PageDefaults::HotSpotColor, color);
}

void DisplayProperties::SetDefBackground(TColor color) {
    Change(&PageDefaults::Background, color);
}

void DisplayProperties::SetViewImages(bool view) {
    Change(&DisplaySettings::ViewImages, view);
}

void DisplayProperties::SetImageCacheCount(int documents) {
    Change(&DisplaySettings::ImageCacheCount, documents);
}

void DisplayProperties::SetNoSelect(bool noSelect) {
    Change(&DisplaySettings::NoSelect, noSelect);
}

void DisplayProperties::SetCursor(Qt::CursorShape cursor) {
    Change(&DisplaySettings::Cursor, cursor);
}

}  // namespace tovrik::html
