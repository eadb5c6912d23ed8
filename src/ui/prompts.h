#pragma once

#include <string>

namespace tovrik {

enum class Answer { No, Yes };

// How the working classes speak to the user. Each call waits for the answer. Texts are plain, so a
// name from a stranger's book is never taken for markup.
class Prompts {
public:
    virtual ~Prompts() = default;

    virtual void ShowError(const std::string& text) = 0;
    virtual void ShowInformation(const std::string& text) = 0;

    // A warning with Yes and No. Enter gives `preferred`; closing the box always gives No.
    [[nodiscard]] virtual Answer Ask(const std::string& text, Answer preferred) = 0;
};

}  // namespace tovrik
