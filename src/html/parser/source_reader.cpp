#include "html/parser/source_reader.h"

#include <algorithm>

#include "platform/whole_file.h"

namespace tovrik::html {
namespace {

std::size_t ReadableLength(std::string_view source) {
    return std::min({source.find(SourceReader::kEnd), source.size(), SourceReader::kMaxSourceSize});
}

}  // namespace

std::string ReadSourceFile(const std::string& path, Markup markup) {
    const std::string bytes = ReadWholeFile(path, SourceReader::kMaxSourceSize + 1);
    std::string text = ToPageText(bytes, markup);
    // UTF-8 may have come out shorter: what went on past the bound must still read as cut.
    if (bytes.size() > SourceReader::kMaxSourceSize &&
        text.size() <= SourceReader::kMaxSourceSize) {
        text.resize(SourceReader::kMaxSourceSize + 1, ' ');
    }
    return text;
}

std::string JoinSourceLines(const std::vector<std::string>& lines, Markup markup) {
    // The limit includes the line end, so a full line runs on into the next.
    constexpr std::size_t kMaxLineLength = 255;
    std::string source;
    for (const std::string& line : lines) {
        source.append(ToPageText(line, markup) + SourceReader::kLineEnd, 0, kMaxLineLength);
    }
    return source;
}

SourceReader::SourceReader(std::string_view source)
    : Next(source.data()),
      End(Next + ReadableLength(source)),
      FCut(source.substr(0, source.find(kEnd)).size() > kMaxSourceSize) {}

void SourceReader::Stop() {
    Next = End;
    FCurChar = kEnd;
}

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
