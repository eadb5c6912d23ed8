/*
 * Splits Markdown into topics at its first-level headings and finds a topic by context number.
 * ParseHelpFile goes line by line: a heading opens a topic through ParseHeading, and other lines
 * join the text of the latest one.
 */
#include "ui/help_file.h"

#include <algorithm>
#include <sstream>

#include "platform/text.h"

namespace tovrik {

namespace {

constexpr std::string_view kHeadingMark = "# ";
constexpr std::string_view kCommentMark = "<!--";

HelpTopic ParseHeading(std::string_view heading) {
    const std::size_t comment = heading.find(kCommentMark);
    HelpTopic topic{.Title = std::string(TrimSpaces(heading.substr(0, comment)))};
    if (comment != std::string_view::npos) {
        // For "Opening a book <!-- 2105 2205 -->" the title is "Opening a book" and the stream
        // holds " 2105 2205 -->". Extraction yields 2105 and 2205, then fails at "-->", which ends
        // the loop.
        std::istringstream numbers(std::string(heading.substr(comment + kCommentMark.size())));
        for (int context = 0; numbers >> context;) {
            topic.Contexts.push_back(context);
        }
    }
    return topic;
}

}  // namespace

std::vector<HelpTopic> ParseHelpFile(std::string_view markdown) {
    std::vector<HelpTopic> topics;
    std::istringstream lines{std::string(markdown)};
    for (std::string line; std::getline(lines, line);) {
        // The mark includes the space, so "## " headings stay in the text. Lines before the first
        // heading are dropped.
        if (line.starts_with(kHeadingMark)) {
            topics.push_back(ParseHeading(std::string_view(line).substr(kHeadingMark.size())));
        } else if (!topics.empty()) {
            topics.back().Text += line + '\n';
        }
    }
    return topics;
}

// The first topic with the number wins. The result points into the vector, so it is good only
// while that is alive and unchanged.
const HelpTopic* FindTopic(const std::vector<HelpTopic>& topics, int context) {
    const auto found = std::ranges::find_if(topics, [context](const HelpTopic& topic) {
        return std::ranges::count(topic.Contexts, context) > 0;
    });
    return found == topics.end() ? nullptr : &*found;
}

}  // namespace tovrik
