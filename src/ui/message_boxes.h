#pragma once

#include <string>

#include "ui/prompts.h"

namespace tovrik {

// Prompts as modal boxes over the active window. Errors and information are captioned with the
// application's name, questions with a blank.
class MessageBoxes final : public Prompts {
public:
    void ShowError(const std::string& text) override;
    void ShowInformation(const std::string& text) override;
    Answer Ask(const std::string& text, Answer preferred) override;
};

}  // namespace tovrik
