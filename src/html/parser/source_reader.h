#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/code_page.h"

namespace tovrik::html {

// Both bring a source into the form that SourceReader takes: an HTML source, or plain text.
std::string ReadSourceFile(const std::string& path, Markup markup);
std::string JoinSourceLines(const std::vector<std::string>& lines, Markup markup);

// The characters of a source in page text. Every line end reads as one kLineEnd and a tab as a
// blank. The source ends at its first kEnd, or at kMaxSourceSize, and reads as kEnd from there on.
class SourceReader {
public:
    static constexpr char kLineEnd = '\r';
    static constexpr char kEnd = 26;
    // Far beyond any real page. A few kilobytes of a book can expand to a source that would take
    // longer to read than anyone waits.
    static constexpr std::size_t kMaxSourceSize = std::size_t{32} << 20;

    // No character is current yet. The source must outlive the reader.
    explicit SourceReader(std::string_view source);

    char CurChar() const { return FCurChar; }
    bool AtEnd() const { return FCurChar == kEnd; }
    bool AtWhite() const { return FCurChar == ' ' || FCurChar == kLineEnd; }
    bool EndedInComment() const { return OpenComment; }
    // Whether the source went on past kMaxSourceSize.
    bool Cut() const { return FCut; }
    // Nothing more is read: the source ends here.
    void Stop();

    void NextRawChar() {
        FCurChar = Next != End ? *Next++ : kEnd;
        if (static_cast<unsigned char>(FCurChar) <= kLineEnd) {
            Fold();
        }
    }

    // Passes over comments and declarations, wherever they stand.
    void NextChar() {
        NextRawChar();
        if (FCurChar == '<') {
            SkipComments();
        }
    }

    // The current character, which is then passed.
    char Take() {
        const char taken = FCurChar;
        NextChar();
        return taken;
    }

    // Passes the current character if it is `c`.
    bool Accept(char c) {
        const bool found = FCurChar == c;
        if (found) {
            NextChar();
        }
        return found;
    }

    void SkipWhite() {
        while (AtWhite()) {
            NextChar();
        }
    }

    // Passes all up to the next '>', and that too.
    void SkipTagRest();

private:
    void Fold();
    void SkipComments();
    void SkipCommentBody();
    void SkipRawTo(char c);

    const char* Next;
    const char* End;
    bool FCut;
    char FCurChar = '\0';
    bool OpenComment = false;
};

}  // namespace tovrik::html
