/*
 * Runs the tokenizer over short sources and checks the symbols, texts, heading levels and
 * attributes that it delivers. Tokens reduces a whole source to one string, which is enough to see
 * where text, tags and comments begin and end; the tests for tags and attributes step through the
 * tokens themselves. Sources with characters outside Windows-1252 go through ToHtmlSource first,
 * which marks their plain forms so that they never act as markup.
 */
#include "html/parser/tokenizer.h"

#include <gtest/gtest.h>

namespace tovrik::html {
namespace {

using enum THtmlSymbol;

// Text as it is, any tag as "<>" and a stray character as "?".
std::string Tokens(const auto& source) {
    Tokenizer tokens(source);
    std::string all;
    // No token is current until NextToken has been called, so the first call comes before the
    // first test for the end.
    for (tokens.NextToken(); tokens.CurSym() != SymEof; tokens.NextToken()) {
        if (tokens.CurSym() == SymText) {
            all += tokens.TokenText();
        } else {
            all += tokens.CurSym() == SymOtherChar ? "?" : "<>";
        }
    }
    return all;
}

TEST(Tokenizer, SeparatesTextFromTagsAndComments) {
    // A run of blanks and line ends gives one blank. The character 0x1A ends the source; its
    // literal is split because the b would otherwise count as a hexadecimal digit. Blanks or line
    // ends may stand between the hyphens and the ">" that close a comment. A comment left open
    // swallows the rest, while an unfinished tag still counts as a tag.
    const std::pair<const char*, const char*> cases[] = {
        {"a \t\r\n\n\r b", "a b"},
        {"a < b > c > d\1", "a <> c ? d?"},
        {"a\x1A"
         "b",
         "a"},
        {"a<!-- <b> -- x ---\n>b<!DOCTYPE x><!>c", "abc"},
        {"a <!-- --> b<i<!-- > -->>", "a b<>"},
        {"a<!-- x\n --\n -->b<!-- y -->c", "abc"},
        {"a<!-- open", "a"},
        {"a<b", "a<>"},
    };
    for (const auto& [source, expected] : cases) {
        EXPECT_EQ(Tokens(source), expected) << source;
    }
}

TEST(Tokenizer, TakesPlainFormsForTheCharactersTheyStandFor) {
    // The hyphen in the fourth case is not the ASCII one, so no comment opens: the "<!" ends at
    // the first ">", and the rest is text with a stray ">". The unequal sign does not open a
    // comment either, and gives an unknown tag. The ligature does not continue the name "amp", so
    // the reference before it is expanded. Wide blanks do not shrink to one.
    const std::pair<std::string, std::string> cases[] = {
        {"<!-- box ──> inside -->after", "after"},
        {"→" + std::string(300, ' ') + "<!-- ──> -->y", "-> y"},
        {"x ◀b▶ y", "x <b> y"},
        {"<!‐- a > b -->c", " b --?c"},
        {"<≠-- a -->b", "<>b"},
        {"&ampﬁ; a\u2003\u2003b", "&fi; a  b"},
    };
    for (const auto& [utf8, expected] : cases) {
        EXPECT_EQ(Tokens(ToHtmlSource(utf8)), expected) << utf8;
    }
}

TEST(Tokenizer, ReadsAllOfASourceUpTo32MB) {
    // Three million line ends are one run of blanks and must come out as one.
    EXPECT_EQ(Tokens("a" + std::string(3'000'000, '\n') + "b"), "a b");
    constexpr std::size_t kBound = std::size_t{32} << 20;
    // The x characters stop one short of the bound, so the a is the last character read and the b
    // is left out.
    const std::string cut = Tokens(std::string(kBound - 1, 'x') + "ab");
    EXPECT_EQ(cut.size(), kBound);
    EXPECT_TRUE(cut.ends_with("xa"));
}

TEST(Tokenizer, ExpandsOnlyTheEntitiesItKnows) {
    // The semicolon may be missing, but a name that runs on, as in "&nbspx", is not recognised.
    // Names must match in case. Four digits, hexadecimal numbers, 7 and 256 are not taken as
    // references, and whatever is not expanded stays in the text as written.
    const std::pair<const char*, const char*> cases[] = {
        {"&amp;&amp &#38;&#38x", "&& &&x"},
        {"&copy&Agrave;&Oslash;&yuml;&#10;", "\xA9\xC0\xD8\xFF\n"},
        {"&AMP; &nbspx &times; &; &#; &#7; &#256;", "&AMP; &nbspx &times; &; &#; &#7; &#256;"},
        {"&#0065; &Aacutex;", "&#0065; &Aacutex;"},
        {"&rsquo; &ndash; &middot; &para; &hellip; &#x41; &#X41;",
         "&rsquo; &ndash; &middot; &para; &hellip; &#x41; &#X41;"},
    };
    for (const auto& [source, expected] : cases) {
        EXPECT_EQ(Tokens(source), expected) << source;
    }
}

TEST(Tokenizer, KnowsTagsInAnyCase) {
    // H7 is still a heading, but of level 0. An end tag without a meaning of its own, a blank
    // after the "<" and names that are too long all give SymOtherTag.
    const std::tuple<const char*, THtmlSymbol, int> cases[] = {
        {"<BlockQuote>", SymBlockquote, 0},
        {"</h3>", SymHeadingEnd, 3},
        {"<H7>", SymHeading, 0},
        {"</li>", SymOtherTag, 0},
        {"< b>", SymOtherTag, 0},
        {"<blockquotes>", SymOtherTag, 0},
        {"<abcdefghijklmnopq>", SymOtherTag, 0},
    };
    for (const auto& [source, sym, level] : cases) {
        Tokenizer tokens(source);
        tokens.NextToken();
        EXPECT_EQ(tokens.CurSym(), sym) << source;
        EXPECT_EQ(tokens.HeadingLevel(), level) << source;
    }
}

TEST(Tokenizer, ReadsAttributeValuesByTheirForm) {
    const std::string longValue(300, 'x');
    // Without quotes references stay as written, and blanks around "=" and before "%" are skipped.
    // Inside quotes references are expanded, line ends vanish and a ">" still ends the value.
    // BORDER without a number means 1, but 0 when the word stands in quotes. A number too large
    // for an int gives 0 and keeps its text, and texts are cut at 255 characters.
    const std::tuple<std::string, THtmlSymbol, int, std::string> cases[] = {
        {"width = 50 %", SymWidth, 50, "50%"},
        {"WIDTH=' 50% '", SymWidth, 50, "50%"},
        {"size=-2", SymSize, -2, "-2"},
        {"size=99999999999", SymSize, 0, "99999999999"},
        {"color=00ff7g", SymColor, 0, "00FF7"},
        {"color=#00ff00", SymColor, 0, "#00ff00"},
        {"border", SymBorder, 1, ""},
        {"border=no", SymBorder, 1, "no"},
        {"border=\"no\"", SymBorder, 0, "no"},
        {"alt=\"a&lt;\nb>c\"", SymAlt, 0, "a<b"},
        {"href=a&amp;b", SymHref, 0, "a&amp;b"},
        {"alt=&#060;b&#062;", SymAlt, 0, "&#060;b&#062;"},
        // Plain forms: none is a sign, a quote or a blank.
        {"value=→x", SymValue, 0, "->x"},
        {"size=├5", SymSize, 0, "+5"},
        {"width=\"−50\"", SymWidth, 0, "-50"},
        {"alt=\"say ″hi″\"", SymAlt, 0, "say \"hi\""},
        {"alt='5′ 3″'", SymAlt, 0, "5' 3\""},
        {"odd=" + longValue, SymOtherAttr, 0, longValue.substr(0, 255)},
        {"src='" + longValue + "'", SymSrc, 0, longValue.substr(0, 255)},
    };
    for (const auto& [attribute, sym, value, text] : cases) {
        // A tag like B leaves the attributes of the one before.
        const PageSource source = ToHtmlSource("<img " + attribute + "><b size=7>");
        Tokenizer tokens(source);
        // The loop has no test for the end of the source, so a new case must leave the B tag to be
        // found.
        while (tokens.CurSym() != SymB) {
            tokens.NextToken();
        }
        const TAttribute& first = tokens.Attributes().at(0);
        EXPECT_EQ(first.AttrSym, sym) << attribute;
        EXPECT_EQ(first.AttrValue, value) << attribute;
        EXPECT_EQ(first.AttrText, text) << attribute;
    }
}

TEST(Colors, AreNamesOrHexadecimalNumbers) {
    // A TColor holds red in its lowest byte, so #102030 becomes 0x302010. Short numbers are filled
    // with zeros on the left: FFF is 000FFF, which turns into 0xFF0F00. Of eight digits the first
    // two are dropped, and nine are refused.
    const std::pair<const char*, std::optional<TColor>> cases[] = {
        {"nAVy", clNavy},
        {"#102030", 0x302010},
        {"102030", 0x302010},
        {"FFF", 0xFF0F00},
        {"#FF102030", 0x302010},
        {"#000102030", {}},
        {"orange", {}},
        {"#", {}},
        {"", {}},
    };
    for (const auto& [text, color] : cases) {
        EXPECT_EQ(ColorFromString(text), color) << text;
    }
}

}  // namespace
}  // namespace tovrik::html
