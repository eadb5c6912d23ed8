/*
 * Prints small pages in memory and checks where sheets end and what is drawn on them. SheetTexts
 * fixes the width at 600 and reduces the sheets to their text, so the page-end tests depend on
 * height alone. An ordinary line is 20 high: five lines on sheets of 50 fall two, two and one.
 */
#include "support/test_page.h"

namespace tovrik::html {
namespace {

using testing::ElementsAre;

std::vector<std::string> SheetTexts(const std::string& html, Coord height) {
    std::vector<std::string> texts;
    for (const RecordingCanvas& sheet : TestPage(html).Print(600, height)) {
        texts.push_back(sheet.Text());
    }
    return texts;
}

TEST(PageEnds, FallBetweenLinesAndAtPageBreaks) {
    EXPECT_THAT(SheetTexts("", 50), ElementsAre(""));
    EXPECT_THAT(SheetTexts("a<br>b<br>c<br>d<br>e", 50), ElementsAre("ab", "cd", "e"));
    EXPECT_THAT(SheetTexts("<page>a<page><page>b<page>", 50), ElementsAre("a", "b"));
    // A line takes its floats along.
    EXPECT_THAT(SheetTexts("a<br><img src=p9x40 align=left>b", 50), ElementsAre("a", "b"));
}

// Three rows of 24 and an edge of 3 make the table 75 high. Starting at 60 of 100 it would end at
// 135, so it moves whole to the next sheet. Starting at 40 of 100 it is split between rows, and a
// sheet of 70 could not hold it whole at all.
TEST(PageEnds, KeepATableWholeOnlyWhenItStartsLowAndFits) {
    const std::string table = "<table><td>x<tr><td>y<tr><td>z</table>";
    EXPECT_THAT(SheetTexts("a<br>b<br>c" + table, 100), ElementsAre("abc", "xyz"));
    EXPECT_THAT(SheetTexts("a<br>b" + table, 100), ElementsAre("abxy", "z"));
    EXPECT_THAT(SheetTexts("a<br>b" + table, 70), ElementsAre("abx", "yz"));
}

TEST(PageEnds, AlwaysMoveForward) {
    EXPECT_EQ(SheetTexts("<img src=p9x500>", 100).size(), 5U);
    // The break in the first cell ends the page inside the line that opens it in the second.
    EXPECT_LT(SheetTexts("<table cellspacing=0 cellpadding=0><td valign=top>a<page>b<br>c<br>d"
                         "<td valign=top><img src=p9x90></table>",
                         100)
                  .size(),
              5U);
    // A height of 0 still advances: the line of 20 takes 20 sheets, one unit each.
    EXPECT_EQ(SheetTexts("a", 0).size(), 20U);
}

TEST(PrintedCopies, AreBlackOnWhiteWithOutlinesForControls) {
    TestPage page(
        "<body bgcolor=black text=white><table bgcolor=red bordercolor=red><td>ab</table>"
        "<input type=radio><input size=1>");
    // Selects the a. The sheet must still show ab as one black stretch, so a selection leaves no
    // trace in print.
    page.Copy(0, 1);
    const auto sheets = page.Print(300, 500);
    const RecordingCanvas& sheet = sheets.at(0);
    EXPECT_EQ(sheet.Content(), "[ab]@4,20");
    EXPECT_EQ(sheet.Stretches[0].Color, clBlack);
    EXPECT_EQ(sheet.ColorAt({1, 1}), std::nullopt);
    EXPECT_EQ(sheet.ColorAt({5, 5}), std::nullopt);
    EXPECT_EQ(sheet.Ellipses.at(0).Box, (Rect{0, 33, 13, 47}));
    EXPECT_EQ(sheet.ColorAt({13, 27}), clBlack);
    EXPECT_EQ(page.Widgets[0].Place, std::nullopt);
}

}  // namespace
}  // namespace tovrik::html
