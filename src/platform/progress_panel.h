#pragma once

#include <string>

namespace tovrik {

// Where an engine shows the opening of a book. No events are handled meanwhile, so each call paints
// at once. All texts are plain UTF-8.
class ProgressPanel {
public:
    virtual ~ProgressPanel() = default;

    virtual void SetCaption(const std::string& caption) = 0;

    // Covers the caption with a ruler and a message beside it. Called again when the ruler changes.
    virtual void ShowProgress(const std::string& ruler, const std::string& message) = 0;
    virtual void HideProgress() = 0;
};

}  // namespace tovrik
