#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tovrik::html {

// Both bring a source into the form that SourceReader takes.
std::string ReadSourceFile(const std::string& path);
std::string JoinSourceLines(const std::vector<std::string>& lines);

// The characters of a source in page text. Every line end reads as one kLineEnd and a tab as a
// blank. The source ends at its first kEnd, or where it outgrows any real page, and reads as kEnd
// from there on.
class SourceReader {
public:
    static constexpr char kLineEnd = '\r';
    static constexpr char kEnd = 26;

    // No character is current yet. The source must outlive the reader.
    explicit SourceReader(std::string_view source);

    char CurChar() const { return FCurChar; }
    bool AtEnd() const { return FCurChar == kEnd; }
    bool AtWhite() const { return FCurChar == ' ' || FCurChar == kLineEnd; }
    bool EndedInComment() const { return OpenComment; }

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
    char FCurChar = '\0';
    bool OpenComment = false;
};

}  // namespace tovrik::html
