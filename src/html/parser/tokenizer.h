#pragma once

#include <array>
#include <string>
#include <string_view>

#include "html/document/attributes.h"
#include "html/parser/source_reader.h"

namespace tovrik::html {

// Cuts page text into tags, runs of text and entities. A token stays current until the next is
// asked for, and the current character is then the one behind it.
class Tokenizer : public SourceReader {
public:
    // No token is current yet.
    explicit Tokenizer(const PageSource& source);
    explicit Tokenizer(PageSource&& source) = delete;
    explicit Tokenizer(std::string_view text);

    void NextToken();
    // Inside a TEXTAREA only its end tag is a tag, and entities stay as they are written.
    void NextTextAreaToken();
    // Takes some of the characters before the next tag, entity or line end, just as they are.
    std::string_view TakePreText();

    THtmlSymbol CurSym() const { return FCurSym; }
    std::string_view TokenText() const { return {Token.data(), TokenLength}; }
    // 1 to 6 after a tag H1 to H6, else 0.
    int HeadingLevel() const { return FHeadingLevel; }
    // Those of the last tag whose attributes matter.
    const TAttributeList& Attributes() const { return FAttributes; }

    // Runs of text keep their white space.
    bool InPre = false;

private:
    void ReadTag();
    std::string_view ReadName();
    TAttribute GetAttribute();
    void GetQuotedValue(TAttribute& attribute);
    void GetNumericValue(TAttribute& attribute);
    void GetBareValue(TAttribute& attribute);

    void ReadEntity();
    void ReadNumericEntity();
    void ReadNamedEntity();
    void GetTextRun();

    // What does not fit is dropped.
    void AddToToken(char c) {
        if (TokenLength < Token.size()) {
            Token[TokenLength++] = c;
        }
    }
    void SetToken(char c) {
        TokenLength = 0;
        AddToToken(c);
    }

    THtmlSymbol FCurSym = THtmlSymbol::SymOtherChar;
    std::array<char, 150> Token{};
    std::size_t TokenLength = 0;
    int FHeadingLevel = 0;
    TAttributeList FAttributes;
};

}  // namespace tovrik::html
