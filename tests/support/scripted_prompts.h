#pragma once

#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ui/prompts.h"

namespace tovrik {

// A user who notes what is shown and answers from a script. A question beyond it fails the test.
class ScriptedPrompts : public Prompts {
public:
    void ShowError(const std::string& text) override { Errors.push_back(text); }
    void ShowInformation(const std::string& text) override { Notices.push_back(text); }

    Answer Ask(const std::string& text, Answer preferred) override {
        Questions.push_back(text);
        LastPreferred = preferred;
        if (Answers.empty()) {
            ADD_FAILURE() << "Unexpected question: " << text;
            return Answer::No;
        }
        const Answer answer = Answers.front();
        Answers.pop_front();
        return answer;
    }

    std::deque<Answer> Answers;

    std::vector<std::string> Errors;
    std::vector<std::string> Notices;
    std::vector<std::string> Questions;
    Answer LastPreferred = Answer::No;
};

}  // namespace tovrik
