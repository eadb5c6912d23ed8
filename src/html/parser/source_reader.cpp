#include "html/parser/source_reader.h"

#include <algorithm>

#include "platform/code_page.h"
#include "platform/whole_file.h"

namespace tovrik::html {
namespace {

// A few kilobytes of a book can expand to a page that would fill any memory. Every block and cell
// takes a tag or a line end, so these two bound it, far beyond what a real page needs.
constexpr std::size_t kMaxSourceSize = std::size_t{32} << 20;
constexpr std::size_t kMaxTagsAndLines = 2'000'000;

std::size_t ReadableLength(std::string_view source) {
    source = source.substr(0, std::min(source.find(SourceReader::kEnd), kMaxSourceSize));
    if (source.size() <= kMaxTagsAndLines) {
        return source.size();
    }
    std::size_t count = 0;
    const auto surplus = [&count](char c) {
        return (c == '<' || c == '\r' || c == '\n') && ++count > kMaxTagsAndLines;
    };
    return std::ranges::find_if(source, surplus) - source.begin();
}

}  // namespace

std::string ReadSourceFile(const std::string& path) {
    return ToPageText(ReadWholeFile(path, kMaxSourceSize));
}

std::string JoinSourceLines(const std::vector<std::string>& lines) {
    // The limit includes the line end, so a full line runs on into the next.
    constexpr std::size_t kMaxLineLength = 255;
    std::string source;
    for (const std::string& line : lines) {
        source.append(ToPageText(line) + SourceReader::kLineEnd, 0, kMaxLineLength);
    }
    return source;
}

SourceReader::SourceReader(std::string_view source)
    : Next(source.data()), End(Next + ReadableLength(source)) {}

void SourceReader::SkipTagRest() {
    while (!Accept('>') && !AtEnd()) {
        NextChar();
    }
}

void SourceReader::Fold() {
    if (FCurChar == '\t') {
        FCurChar = ' ';
    } else if (FCurChar == '\r' || FCurChar == '\n') {
        const char partner = FCurChar == '\r' ? '\n' : '\r';
        if (Next != End && *Next == partner) {
            ++Next;
        }
        FCurChar = kLineEnd;
    }
}

void SourceReader::SkipComments() {
    while (FCurChar == '<' && Next != End && *Next == '!') {
        ++Next;
        if (std::string_view(Next, End).starts_with("--")) {
            Next += 2;
            SkipCommentBody();
        } else {
            SkipRawTo('>');
        }
        OpenComment = AtEnd();
        NextRawChar();
    }
}

// A comment ends at two or more dashes, any white space, and '>'.
void SourceReader::SkipCommentBody() {
    NextRawChar();
    while (!AtEnd()) {
        SkipRawTo('-');
        NextRawChar();
        if (FCurChar != '-') {
            continue;
        }
        while (FCurChar == '-') {
            NextRawChar();
        }
        while (AtWhite()) {
            NextRawChar();
        }
        if (FCurChar == '>') {
            return;
        }
    }
}

void SourceReader::SkipRawTo(char c) {
    while (FCurChar != c && !AtEnd()) {
        NextRawChar();
    }
}

}  // namespace tovrik::html
