#include "platform/text.h"

#include <algorithm>
#include <set>

#include <gmock/gmock.h>

#include "platform/code_page.h"

namespace tovrik {
namespace {

TEST(HostText, SortsIgnoringCaseWithPunctuationFirstAndAccentsLast) {
    const std::set<std::string, TextLess> names = {"é", "b", "aZ", "A\\z", "a", "B", "a_"};
    EXPECT_THAT(names, testing::ElementsAre("a", "A\\z", "a_", "aZ", "b", "é"));
}

TEST(HostText, ParsesOnlyWholeIntegers) {
    EXPECT_EQ(ParseInteger("  +12"), 12);
    EXPECT_EQ(ParseInteger("-2147483648"), INT32_MIN);
    for (const char* text : {"", " ", "+", "+-1", "1 ", "12px", "1.5", "2147483648"}) {
        EXPECT_EQ(ParseInteger(text), std::nullopt) << text;
    }
}

TEST(CodePage, EveryByteSurvivesTheTripThroughUtf8) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) {
        all += static_cast<char>(byte);
    }
    EXPECT_EQ(ToPageText(PageTextToUtf8(all)), all);
    EXPECT_EQ(PageTextToUtf8("\x80\x93\x9F\xE9"), "€“Ÿé");
}

TEST(CodePage, ConvertsWellFormedUtf8AndNothingElse) {
    EXPECT_EQ(ToPageText("\xEF\xBB\xBFé—Ω😀"), "\xE9\x97??");
    // A stray byte, a cut character, an overlong one, a surrogate, and one beyond Unicode.
    for (const std::string bytes :
         {"é\xE9 ", "a\xE2\x82", "\xC0\xBC", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        EXPECT_EQ(ToPageText(bytes), bytes);
    }
}

TEST(CodePage, LowersAccentedLettersButNotSigns) {
    std::string text = ToPageText("AÀÞŠŒŽŸ×ß€");
    std::ranges::transform(text, text.begin(), LowerPageChar);
    EXPECT_EQ(PageTextToUtf8(text), "aàþšœžÿ×ß€");
}

}  // namespace
}  // namespace tovrik
