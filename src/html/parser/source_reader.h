#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/code_page.h"

namespace tovrik::html {

// A source in page text, which tells the bytes that plain forms gave.
struct PageSource {
    std::string Text;
    PlainFormMarks PlainForms;
    // It went on past what was read.
    bool Cut = false;
};

// What a source is read as. Only in HTML are the bytes of plain forms told apart.
enum class Markup { None, Html };

// These bring a source into the form that SourceReader takes. A file is read no further than a
// reader would, and the lines of a list to at most 255 characters each, line end included.
PageSource ReadSourceFile(const std::string& path, Markup markup);
PageSource JoinSourceLines(const std::vector<std::string>& lines, Markup markup);
PageSource ToHtmlSource(std::string_view source);

// The characters of a source in page text. Every line end reads as one kLineEnd and a tab as a
// blank. The source ends at its first kEnd, or at kMaxSourceSize, and reads as kEnd from there on.
// A byte of a plain form is text, whatever it is: CurChar gives kPlainFormChar for it, which is
// neither markup, white space, a letter nor a digit, and Take gives the byte itself.
class SourceReader {
public:
    static constexpr char kLineEnd = '\r';
    static constexpr char kEnd = 26;
    // Far beyond any real page. A few kilobytes of a book can expand to a source that would take
    // longer to read than anyone waits.
    static constexpr std::size_t kMaxSourceSize = std::size_t{32} << 20;
    // One of the bytes that the code page leaves free.
    static constexpr char kPlainFormChar = '\x81';

    // No character is current yet. The source must outlive the reader.
    explicit SourceReader(const PageSource& source);
    explicit SourceReader(PageSource&& source) = delete;
    // Page text, with no plain forms in it.
    explicit SourceReader(std::string_view text);

    char CurChar() const { return FCurChar; }
    bool AtEnd() const { return FCurChar == kEnd; }
    bool AtWhite() const { return FCurChar == ' ' || FCurChar == kLineEnd; }
    bool EndedInComment() const { return OpenComment; }
    // Whether the source went on past kMaxSourceSize.
    bool Cut() const { return FCut; }
    // Nothing more is read: the source ends here.
    void Stop();

    void NextRawChar() {
        if (Next >= NextPlainForm) {
            ReadFromMark();
            return;
        }
        FCurChar = *Next++;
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
        // A byte of a plain form is the one that was read last.
        const char taken = FCurChar == kPlainFormChar ? Next[-1] : FCurChar;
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
    // Reads at NextPlainForm or past it: a plain form, or the end.
    void ReadFromMark();
    const char* PlainFormFrom(const char* at) const;
    // Whether the bytes behind the current character are `bytes`, none of them of a plain form.
    bool NextAre(std::string_view bytes) const;

    const char* Begin;
    const char* Next;
    const char* End;
    const PlainFormMarks* PlainForms;  // none when no byte is marked
    // The first byte of a plain form not yet read, or End. Skipped bytes may leave it behind.
    const char* NextPlainForm;
    bool FCut;
    char FCurChar = '\0';
    bool OpenComment = false;
};

}  // namespace tovrik::html
