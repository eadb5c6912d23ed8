#pragma once

#include <string>

#include "ui/prompts.h"

namespace tovrik {

// Prompts as modal boxes over the active window, wide enough for their captions. Errors and
// information are captioned with the application's name, questions as the program chooses.
class MessageBoxes final : public Prompts {
public:
    enum class QuestionCaption { Blank, ApplicationName };

    explicit MessageBoxes(QuestionCaption questions = QuestionCaption::Blank)
        : Questions(questions) {}

    void ShowError(const std::string& text) override;
    void ShowInformation(const std::string& text) override;
    Answer Ask(const std::string& text, Answer preferred) override;

private:
    QuestionCaption Questions;
};

}  // namespace tovrik
