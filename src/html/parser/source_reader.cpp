/*
 * Brings files, strings and lists of lines into page text, then hands that text out one character
 * at a time with comments and declarations passed over. The reader keeps pointers into the text of
 * its source. NextRawChar takes the short way up to NextPlainForm and leaves marked bytes and the
 * end to ReadFromMark. NextChar lies on top of it and calls SkipComments at a '<'. Inside a
 * comment the raw functions do the reading, so a '<' there opens nothing.
 */
#include "html/parser/source_reader.h"

#include <algorithm>

#include "platform/whole_file.h"

namespace tovrik::html {
namespace {

// Without a kEnd, find gives npos, the largest value there is, and one of the other two bounds
// wins.
std::size_t ReadableLength(std::string_view source) {
    return std::min({source.find(SourceReader::kEnd), source.size(), SourceReader::kMaxSourceSize});
}

MarkedPageText ConvertSource(std::string bytes, Markup markup, Extent extent) {
    if (markup == Markup::Html) {
        return ToMarkedPageText(std::move(bytes), extent);
    }
    return {ToPageText(std::move(bytes), extent), {}};
}

}  // namespace

PageSource ReadSourceFile(const std::string& path, Markup markup) {
    // The extra byte tells a file of just the largest size from one that goes on.
    std::string bytes = ReadWholeFile(path, SourceReader::kMaxSourceSize + 1);
    // UTF-8 may come out shorter, and then all of it is read: what went on past the bound must
    // still read as cut.
    const bool cut = bytes.size() > SourceReader::kMaxSourceSize;
    auto [text, plainForms] =
        ConvertSource(std::move(bytes), markup, cut ? Extent::Start : Extent::Whole);
    return {std::move(text), std::move(plainForms), cut};
}

PageSource JoinSourceLines(const std::vector<std::string>& lines, Markup markup) {
    // The limit includes the line end, so a full line runs on into the next.
    constexpr std::size_t kMaxLineLength = 255;
    PageSource source;
    for (const std::string& line : lines) {
        auto [text, plainForms] = ConvertSource(line, markup, Extent::Whole);
        text += SourceReader::kLineEnd;
        // A line of 254 characters keeps its line end; one of 255 loses it.
        text.resize(std::min(text.size(), kMaxLineLength));
        for (std::size_t at = 0; plainForms.Any() && at < text.size(); ++at) {
            if (plainForms.At(at)) {
                // Marks count from the start of the joined text, so they are set before the line
                // is appended.
                source.PlainForms.Mark(source.Text.size() + at, source.Text.size() + at + 1);
            }
        }
        source.Text += text;
    }
    return source;
}

PageSource ToHtmlSource(std::string_view source) {
    auto [text, plainForms] = ToMarkedPageText(std::string(source));
    return {std::move(text), std::move(plainForms)};
}

SourceReader::SourceReader(const PageSource& source) : SourceReader(std::string_view(source.Text)) {
    if (source.PlainForms.Any()) {
        PlainForms = &source.PlainForms;
        NextPlainForm = PlainFormFrom(Begin);
    }
    FCut = FCut || source.Cut;
}

// Without marks NextPlainForm equals End, so the one comparison in NextRawChar finds the end as
// well.
SourceReader::SourceReader(std::string_view text)
    : Begin(text.data()),
      Next(Begin),
      End(Next + ReadableLength(text)),
      PlainForms(nullptr),
      NextPlainForm(End),
      FCut(text.substr(0, text.find(kEnd)).size() > kMaxSourceSize) {}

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
        // CR LF and LF CR make one line end, but two equal characters make two: "\r\n\n" reads as
        // two line ends.
        const char partner = FCurChar == '\r' ? '\n' : '\r';
        if (Next != End && *Next == partner) {
            ++Next;
        }
        FCurChar = kLineEnd;
    }
}

const char* SourceReader::PlainFormFrom(const char* at) const {
    const std::size_t marked = PlainForms->NextFrom(static_cast<std::size_t>(at - Begin));
    return marked < static_cast<std::size_t>(End - Begin) ? Begin + marked : End;
}

void SourceReader::ReadFromMark() {
    if (Next > NextPlainForm) {
        NextPlainForm = PlainFormFrom(Next);
    }
    // The end is tested first: with no mark left NextPlainForm is End too, and PlainForms may be
    // null.
    if (Next == End) {
        FCurChar = kEnd;
    } else if (Next == NextPlainForm) {
        FCurChar = kPlainFormChar;
        NextPlainForm = PlainFormFrom(++Next);
    } else {
        NextRawChar();
    }
}

bool SourceReader::NextAre(std::string_view bytes) const {
    if (!std::string_view(Next, End).starts_with(bytes)) {
        return false;
    }
    const auto at = static_cast<std::size_t>(Next - Begin);
    for (std::size_t i = 0; PlainForms != nullptr && i < bytes.size(); ++i) {
        if (PlainForms->At(at + i)) {
            return false;
        }
    }
    return true;
}

void SourceReader::SkipComments() {
    while (FCurChar == '<' && NextAre("!")) {
        ++Next;
        if (NextAre("--")) {
            Next += 2;
            SkipCommentBody();
        } else {
            SkipRawTo('>');
        }
        // This is asked before the next read, because a comment that closes at the very last byte
        // is followed by kEnd as well.
        OpenComment = AtEnd();
        NextRawChar();
    }
}

// A comment ends at two or more dashes, any white space, and '>'.
void SourceReader::SkipCommentBody() {
    // The dashes that open the comment are already passed and do not count towards its end, so a
    // '>' right behind them closes nothing.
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
