/*
 * Checks the comparison of host names, the parsing of integers, and the conversion between UTF-8
 * and the single-byte Windows-1252 text of pages. Where the input space is small, the tests go
 * through all bytes or all pairs of bytes; elsewhere they use tables. Expected page text is mostly
 * turned back to UTF-8 before it is compared, so that the tables stay readable. The later tests
 * add the marks that show which bytes replaced a character the code page lacks.
 */
#include "platform/text.h"

#include <algorithm>
#include <set>

#include <gmock/gmock.h>

#include "platform/code_page.h"

namespace tovrik {
namespace {

TEST(HostText, SortsIgnoringCaseWithPunctuationFirstAndAccentsLast) {
    // "B" equals "b" and is not inserted. '\' and '_' lie between 'Z' and 'z', so they come before
    // the letters only if case is folded to small.
    const std::set<std::string, TextLess> names = {"é", "b", "aZ", "A\\z", "a", "B", "a_"};
    EXPECT_THAT(names, testing::ElementsAre("a", "A\\z", "a_", "aZ", "b", "é"));
}

// Each letter of Windows-1252 matches its other case and nothing else, as UTF-8 writes both.
TEST(HostText, MatchingIgnoresTheCaseOfEveryLetterOfTheCodePage) {
    // Works out the expected partner from byte ranges, apart from the code under test.
    const auto otherCase = [](int byte) {
        const bool isCapital = (byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDE);
        const bool isSmall = (byte >= 'a' && byte <= 'z') || (byte >= 0xE0 && byte <= 0xFE);
        // Both signs lie inside the letter ranges and are 0x20 apart, so the rule below would pair
        // them.
        if (byte == 0xD7 || byte == 0xF7) {
            return byte;  // × and ÷
        }
        if (isCapital || isSmall) {
            return isCapital ? byte + 0x20 : byte - 0x20;
        }
        // These four pairs do not follow the 0x20 rule: 0x9F, for one, belongs with 0xFF.
        for (const auto& [capital, small] :
             {std::pair{0x8A, 0x9A}, {0x8C, 0x9C}, {0x8E, 0x9E}, {0x9F, 0xFF}}) {
            if (byte == capital || byte == small) {
                return byte == capital ? small : capital;
            }
        }
        return byte;
    };
    const auto utf8 = [](int byte) {
        return PageTextToUtf8(std::string(1, static_cast<char>(byte)));
    };
    for (int a = 1; a < 256; ++a) {
        for (int b = 1; b < 256; ++b) {
            const std::string x = "n" + utf8(a) + ".htm";
            const std::string y = "N" + utf8(b) + ".HTM";
            const bool same = a == b || otherCase(a) == b;
            ASSERT_EQ(SameText(x, y), same) << x << " " << y;
            // Neither name sorting before the other has to mean the same as SameText, or a sorted
            // set would disagree with a plain comparison.
            ASSERT_EQ(!TextLess()(x, y) && !TextLess()(y, x), same) << x << " " << y;
            // Beyond ASCII only identical bytes match, though the "n" and ".htm" around them still
            // ignore case.
            ASSERT_EQ(SameAsciiText(x, y), a == b || (a < 0x80 && otherCase(a) == b));
        }
    }
    EXPECT_TRUE(SameText("CAFÉ.HTML", "café.html"));
    EXPECT_TRUE(TextLess()("ÉTÉ", "ÊTRE"));
}

TEST(HostText, ParsesOnlyWholeIntegers) {
    EXPECT_EQ(ParseInteger("  +12"), 12);
    EXPECT_EQ(ParseInteger("-2147483648"), INT32_MIN);
    // Blanks may lead but not follow, one sign is allowed, and 2147483648 is one more than fits.
    for (const char* text : {"", " ", "+", "+-1", "1 ", "12px", "1.5", "2147483648"}) {
        EXPECT_EQ(ParseInteger(text), std::nullopt) << text;
    }
}

TEST(CodePage, EveryByteSurvivesTheTripThroughUtf8) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) {
        all += static_cast<char>(byte);
    }
    // This includes the bytes to which Windows-1252 assigns no character, such as 0x81.
    EXPECT_EQ(ToPageText(PageTextToUtf8(all)), all);
    EXPECT_EQ(PageTextToUtf8("\x80\x93\x9F\xE9"), "€“Ÿé");
}

TEST(CodePage, ConvertsWellFormedUtf8AndNothingElse) {
    // The byte order mark disappears, and a character without a counterpart gives one '?', however
    // many bytes it had.
    EXPECT_EQ(ToPageText("\xEF\xBB\xBFé—Ω😀"), "\xE9\x97??");
    // A stray byte, a cut character, an overlong one, a surrogate, and one beyond Unicode.
    for (const std::string bytes :
         {"é\xE9 ", "a\xE2\x82", "\xC0\xBC", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        // One malformed sequence leaves the whole text as it was, even the valid "é" before it.
        EXPECT_EQ(ToPageText(bytes), bytes);
    }
}

TEST(CodePage, GivesWhatItLacksAPlainFormOrNothing) {
    const std::pair<std::string, std::string> cases[] = {
        {"Image → Mode", "Image -> Mode"},
        {"← ↔ ⇒ ⇐ ⇔ ⟶ ⟵ ⟹", "<- <-> => <= <=> -> <- =>"},
        {"↑ ↓ ⇑ ⇓ ⬆ ⬇ ⬅ ➔ ➜ ➡ ➤", "^ v ^ v ^ v <- -> -> -> ->"},
        {"↩ ↪ ↵ ↲ ↳ ⏎", "<- -> <- <- -> <-"},
        {"▶ ► ▸ ▷ ◀ ◄ ◂ ▲ △ ▼ ▾ ‣", "> > > > < < < ^ ^ v v >"},
        {"a ≤ b ≥ c ≠ −d ≈ e⋅f∕g", "a <= b >= c != -d ~ e·f/g"},
        {"re‐enter non‑stop 555‒1234 ―", "re-enter non-stop 555-1234 —"},
        {"5′ 3″", "5' 3\""},
        {"1\u2009000\u202Fkm\u2003|\u200A|\u2007|\u3000|", "1 000\u00A0km | |\u00A0| |"},
        {"one\u2028two\u2029three", "one two three"},
        {"2001:db8:\u200B2e0::1", "2001:db8:2e0::1"},
        {"a\u200C\u200Db\u2060c\uFEFFd\u200E\u202Be\u202C\u2067f\u2069", "abcdef"},
        {"├── src\n│   └── a.htm ═╗", "+-- src\n|   +-- a.htm =+"},
        {"╴╵╶╷╸╹╺╻╼╽╾╿", "-|-|-|-|-|-|"},
        {"✓ ✔️ ✅ ✗ ❌ ☐ ☑ ☒", "v v v x x [ ] [v] [x]"},
        {"ﬁle ﬂow oﬀ", "file flow off"},
        // Letters, emoji and arrows that have no plain form.
        {"Ω 😀 ↗ ➘ 中", "? ? ? ? ?"},
    };
    for (const auto& [utf8, plain] : cases) {
        EXPECT_EQ(PageTextToUtf8(ToPageText(utf8)), plain) << utf8;
        // Both converters have to agree on the text; this one only adds marks.
        EXPECT_EQ(PageTextToUtf8(ToMarkedPageText(utf8).Text), plain) << utf8;
    }
}

TEST(CodePage, MarksEachByteThatAPlainFormGave) {
    const MarkedPageText marked = ToMarkedPageText("é→<\u2003ﬁ\u200B‐");
    EXPECT_EQ(marked.Text, "\xE9->< fi-");
    std::string marks;
    // Goes two positions past the end, where At has to answer false. The arrow marks two bytes,
    // the wide space one, the ligature two and the hyphen one, while the zero-width space leaves
    // no byte to mark.
    for (std::size_t at = 0; at < marked.Text.size() + 2; ++at) {
        marks += marked.PlainForms.At(at) ? '^' : '.';
    }
    EXPECT_EQ(marks, ".^^.^^^^..");
    EXPECT_FALSE(ToMarkedPageText("é<>\"'").PlainForms.Any());
    // A text that turns out not to be UTF-8 is read as it came, and nothing of it is marked.
    const MarkedPageText stray = ToMarkedPageText("→<b> caf\xE9");
    EXPECT_EQ(stray.Text, "→<b> caf\xE9");
    EXPECT_FALSE(stray.PlainForms.Any());
}

TEST(CodePage, TheStartOfATextMayEndInsideACharacter) {
    // The two bytes of a cut arrow are dropped, because the rest of the character may still
    // follow.
    EXPECT_EQ(ToPageText("é\xE2\x86", Extent::Start), "\xE9");
    EXPECT_EQ(ToMarkedPageText("→\xF0\x9F", Extent::Start).Text, "->");
    // Anywhere else a cut character, and anything not well-formed, makes it Windows-1252.
    EXPECT_EQ(ToPageText("é\xE2\x86"), "é\xE2\x86");
    // A wrong byte after the lead, a stray byte earlier on, and a cut that is not at the very end
    // are no mere cuts, so the bytes stay.
    for (const std::string bytes : {"é\xE2\x41", "\xE9\xE2\x86", "é\xE2\x86 "}) {
        EXPECT_EQ(ToPageText(bytes, Extent::Start), bytes);
    }
}

TEST(CodePage, LowersAccentedLettersButNotSigns) {
    // Adding 0x20 to every byte from 0xC0 up would turn × into ÷.
    std::string text = ToPageText("AÀÞŠŒŽŸ×ß€");
    std::ranges::transform(text, text.begin(), LowerPageChar);
    EXPECT_EQ(PageTextToUtf8(text), "aàþšœžÿ×ß€");
}

}  // namespace
}  // namespace tovrik
