#pragma once

// A help file is Markdown. Each first-level heading starts a topic and ends in a comment with the
// topic's context numbers; a link names the context that it leads to:
//
//     # Opening a book <!-- 2105 2205 -->
//     See also [the browse window](#2230).

#include <string>
#include <string_view>
#include <vector>

namespace tovrik {

struct HelpTopic {
    std::string Title;
    std::vector<int> Contexts;
    // Markdown, without the heading.
    std::string Text;
};

std::vector<HelpTopic> ParseHelpFile(std::string_view markdown);

// Null when no topic has the context.
const HelpTopic* FindTopic(const std::vector<HelpTopic>& topics, int context);

}  // namespace tovrik
