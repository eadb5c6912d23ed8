#pragma once

#include <string>

#include "platform/color.h"

namespace tovrik::builder {

constexpr TColor kDefaultHintColor = clYellow;

// Read once at start, changed in memory by the dialogs, and written once at exit.
struct PublishSettings {
    // Signs the books made here. Only books with this very owner can be changed.
    std::string OwnerName;
    std::string ExtractPath;
    // Whether every Publish and Freshen asks for the book's comment.
    bool PromptforSig = false;
    TColor HintColor = kDefaultHintColor;
    bool SortLists = true;

    bool operator==(const PublishSettings&) const = default;
};

// The file is "tovrikr.ini" in `startDir`, which ends in a slash.
PublishSettings LoadPublishSettings(const std::string& startDir);
void SavePublishSettings(const std::string& startDir, const PublishSettings& settings);

}  // namespace tovrik::builder
