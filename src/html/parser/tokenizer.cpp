/*
 * Cuts the characters of SourceReader into tokens. NextToken looks at the current character alone
 * to choose between tag, entity, text, end and single character, and each branch leaves the
 * character behind its token current. Names, text and entities share the one Token buffer, so a
 * view from TokenText() holds only until the next of them is read. Attribute values are gathered
 * in strings of their own, and quoted ones borrow ReadEntity.
 */
#include "html/parser/tokenizer.h"

#include <utility>

#include "html/parser/vocabulary.h"
#include "platform/text.h"

namespace tovrik::html {
namespace {

using enum THtmlSymbol;

// Below the size of Token, so a run loses no characters; longer text comes as several tokens.
constexpr std::size_t kMaxRunLength = 100;
constexpr std::size_t kMaxValueLength = 255;
// Far more than any tag has a use for. Those behind are read and dropped.
constexpr std::size_t kMaxAttributes = 256;

// One more than any entity has. An entity that reaches these is plain text.
constexpr std::size_t kTooManyDigits = 4;
constexpr std::size_t kTooManyLetters = 7;

bool IsTextChar(char c) {
    // The cast keeps characters above 127 from counting as negative and so as controls. kEnd is a
    // control here, which is how NextToken gets past the text branch at the end.
    const bool control = static_cast<unsigned char>(c) < ' ' && c != SourceReader::kLineEnd;
    return !control && c != '&' && c != '<' && c != '>';
}

bool IsHexDigit(char c) {
    return IsDigit(c) || (UpperCase(c) >= 'A' && UpperCase(c) <= 'F');
}

void AddToValue(std::string& value, char c) {
    if (value.size() < kMaxValueLength) {
        value += c;
    }
}

}  // namespace

Tokenizer::Tokenizer(const PageSource& source) : SourceReader(source) {
    // The token functions look at the current character first, so one must be read before the
    // first call.
    NextChar();
}

Tokenizer::Tokenizer(std::string_view text) : SourceReader(text) {
    NextChar();
}

void Tokenizer::NextToken() {
    TokenLength = 0;
    if (CurChar() == '<') {
        ReadTag();
    } else if (CurChar() == '&') {
        FCurSym = SymText;
        ReadEntity();
    } else if (IsTextChar(CurChar())) {
        FCurSym = SymText;
        GetTextRun();
    } else if (AtEnd()) {
        FCurSym = SymEof;
    } else {
        // A '>' outside a tag or a stray control character comes through alone.
        FCurSym = SymOtherChar;
        AddToToken(Take());
    }
}

void Tokenizer::NextTextAreaToken() {
    TokenLength = 0;
    if (AtEnd()) {
        FCurSym = SymEof;
    } else if (Accept(kLineEnd)) {
        FCurSym = SymEol;
    } else if (CurChar() == '<') {
        // The letters of a plain form spell no tag.
        bool plainForm = false;
        // The '<' is taken without a test, so there is progress even when white space follows it.
        // The '>' is not taken: after the end tag of a TEXTAREA it is still the current character.
        do {
            plainForm = plainForm || CurChar() == kPlainFormChar;
            AddToToken(Take());
        } while (!AtWhite() && CurChar() != '>' && !AtEnd());
        const bool endTag = !plainForm && SameText(TokenText(), "</textarea");
        FCurSym = endTag ? SymTextAreaEnd : SymOtherTag;
    } else {
        FCurSym = SymText;
        while (TokenLength < kMaxRunLength && CurChar() != kLineEnd && CurChar() != '<' &&
               !AtEnd()) {
            AddToToken(Take());
        }
    }
}

// Fills the whole buffer at most, and the rest waits for the next call. The result is empty when a
// tag, an entity, a line end or the end of the source comes next. CurSym() does not change.
std::string_view Tokenizer::TakePreText() {
    TokenLength = 0;
    while (TokenLength < Token.size() && CurChar() != kLineEnd && CurChar() != '<' &&
           CurChar() != '&' && !AtEnd()) {
        AddToToken(Take());
    }
    return TokenText();
}

void Tokenizer::ReadTag() {
    NextChar();
    const bool endTag = Accept('/');
    // A name is letters only, so H2 is looked up as H and its digit is still there to be read
    // below.
    const TagFacts tag = LookupTag(ReadName());
    FCurSym = endTag ? tag.End : tag.Start;

    SkipWhite();
    FHeadingLevel = 0;
    if (tag.Start == SymHeading && CurChar() >= '1' && CurChar() <= '6') {
        FHeadingLevel = Take() - '0';
    }

    // No value can hold a '>', so attributes that are dropped need not be read.
    if (!endTag && tag.Attributes == TagAttributes::Kept) {
        // Cleared only here, so end tags and tags without kept attributes leave the earlier list
        // standing.
        FAttributes.clear();
        // Each turn takes at least one letter. Any other character ends the list, and SkipTagRest
        // passes what is left.
        for (SkipWhite(); IsLetter(CurChar()); SkipWhite()) {
            TAttribute attribute = GetAttribute();
            if (FAttributes.size() < kMaxAttributes) {
                FAttributes.push_back(std::move(attribute));
            }
        }
    }
    SkipTagRest();
    TokenLength = 0;
}

std::string_view Tokenizer::ReadName() {
    TokenLength = 0;
    while (IsLetter(CurChar())) {
        AddToToken(Take());
    }
    return TokenText();
}

TAttribute Tokenizer::GetAttribute() {
    TAttribute attribute{LookupAttribute(ReadName())};
    // BORDER without a number means 1: it stands when there is no value or a bare word, while
    // BORDER=0 gives 0.
    attribute.AttrValue = attribute.AttrSym == SymBorder ? 1 : 0;
    SkipWhite();
    if (!Accept('=')) {
        return attribute;
    }

    SkipWhite();
    if (CurChar() == '"' || CurChar() == '\'') {
        GetQuotedValue(attribute);
    } else if (CurChar() == '+' || CurChar() == '-' || IsDigit(CurChar())) {
        GetNumericValue(attribute);
    } else {
        GetBareValue(attribute);
    }
    return attribute;
}

void Tokenizer::GetQuotedValue(TAttribute& attribute) {
    std::string& value = attribute.AttrText;
    const char quote = Take();
    // A plain form stands for a character that is no sign, digit or blank, so the value is no
    // number.
    bool plainForm = false;
    // A '>' ends the value too, so a forgotten quote does not swallow the page behind the tag.
    while (CurChar() != quote && CurChar() != '>' && !AtEnd() && value.size() < kMaxValueLength) {
        plainForm = plainForm || CurChar() == kPlainFormChar;
        if (CurChar() == '&') {
            ReadEntity();
            // An entity may be several characters long when it is unknown, so it is cut to the
            // room that is left.
            value += TokenText().substr(0, kMaxValueLength - value.size());
        } else if (!Accept(kLineEnd)) {
            value += Take();
        }
    }
    Accept(quote);

    std::string_view trimmed = TrimSpaces(value);
    if (trimmed.size() != value.size()) {
        // The trimmed text is a view into value, so it is copied out first and the view is taken
        // anew afterwards.
        value = std::string(trimmed);
        trimmed = value;
    }
    // The percent sign is dropped for the number alone: "50%" keeps its text and has the value 50.
    trimmed.remove_suffix(trimmed.ends_with('%') ? 1 : 0);
    attribute.AttrValue = plainForm ? 0 : ParseInteger(trimmed).value_or(0);
}

// Letters up to F belong to it, since colours are written this way too.
void Tokenizer::GetNumericValue(TAttribute& attribute) {
    std::string& value = attribute.AttrText;
    do {
        AddToValue(value, UpperCase(Take()));
    } while (IsHexDigit(CurChar()));
    // The number is read before a percent sign is added to the text.
    attribute.AttrValue = ParseInteger(value).value_or(0);

    SkipWhite();
    if (Accept('%')) {
        AddToValue(value, '%');
    }
}

void Tokenizer::GetBareValue(TAttribute& attribute) {
    // Entities are not resolved here, and AttrValue keeps what GetAttribute gave it.
    while (!AtWhite() && CurChar() != '>' && !AtEnd()) {
        AddToValue(attribute.AttrText, Take());
    }
}

// The token collects the entity as it is written, and stays so unless the entity is known.
void Tokenizer::ReadEntity() {
    SetToken(Take());
    if (CurChar() == '#') {
        AddToToken(Take());
        ReadNumericEntity();
    } else {
        ReadNamedEntity();
    }
}

void Tokenizer::ReadNumericEntity() {
    int code = 0;
    // Returning at the fourth digit keeps code at 9999 or less, and what was read stays as text.
    // The semicolon is optional: "&#65;" and "&#65" before a blank both give 'A'.
    for (std::size_t digits = 0; IsDigit(CurChar());) {
        code = code * 10 + (CurChar() - '0');
        AddToToken(Take());
        if (++digits == kTooManyDigits) {
            return;
        }
    }
    if (Accept(';')) {
        AddToToken(';');
    }
    if (code == '\t' || code == '\n' || (code >= ' ' && code <= 255)) {
        SetToken(static_cast<char>(code));
    }
}

void Tokenizer::ReadNamedEntity() {
    for (std::size_t letters = 0; IsLetter(CurChar());) {
        AddToToken(Take());
        if (++letters == kTooManyLetters) {
            return;
        }
    }
    // Looked up before the semicolon joins the token; substr drops the '&'. All letters in a row
    // count as the name, so "&ampx" is not taken for "&amp".
    const std::optional<char> known = LookupEntity(TokenText().substr(1));
    if (Accept(';')) {
        AddToToken(';');
    }
    if (known) {
        SetToken(*known);
    }
}

void Tokenizer::GetTextRun() {
    while (TokenLength < kMaxRunLength && IsTextChar(CurChar())) {
        // White space around a comment shrinks to one blank as well, because SkipWhite passes the
        // comment.
        if (AtWhite() && !InPre) {
            AddToToken(' ');
            SkipWhite();
        } else {
            AddToToken(Take());
        }
    }
}

}  // namespace tovrik::html
