#include "support/test_page.h"

namespace tovrik::html {
namespace {

TEST(HitTests, FindTheLinkUnderAPoint) {
    // The image follows text, so it waits for the next line and covers x 91 to 100, y 20 to 110.
    // The links bb and cc stay on the first line at x 30 to 50 and 60 to 80, with the right edge
    // excluded: 79 hits and 80 misses.
    const TestPage page(
        "aa <a href=one target=t>bb</a> <a href=two><img src=p9x90 align=right>cc</a><p>dd", 100);
    EXPECT_EQ(page.UrlAt(29, 5), "");
    EXPECT_EQ(page.Document.UrlAt({30, 5}), (TUrlTarget{"one", "t"}));
    EXPECT_EQ(page.UrlAt(50, 5), "");
    EXPECT_EQ(page.UrlAt(79, 19), "two");
    EXPECT_EQ(page.UrlAt(80, 5), "");
    // The float hangs below its own block and the next.
    EXPECT_EQ(page.UrlAt(95, 100), "two");
}

TEST(HitTests, PutTheCaretAtTheNearerSideOfACharacter) {
    const TestPage page("<blockquote>abc def</blockquote><p>g", 80);
    // The blockquote starts at x 35, so the middle of its first character is 40: that still gives
    // 0, and 41 gives 1. Position 4 is both the end of the first line and the start of the second.
    // The gap between the blocks, y 40 to 54, has no position.
    const std::tuple<Coord, Coord, std::optional<TextPosition>> cases[] = {
        {0, 0, 0},    {40, 0, 0},  {41, 0, 1}, {500, 19, 4}, {35, 20, 4},
        {500, 20, 7}, {0, 45, {}}, {6, 54, 8}, {0, 74, {}},
    };
    for (const auto& [x, y, position] : cases) {
        EXPECT_EQ(page.Document.CursorAt({x, y}), position) << x << ',' << y;
    }
    EXPECT_EQ(page.Document.PositionToXY(5), (Point{45, 20}));
    EXPECT_EQ(page.Document.PositionToXY(8), std::nullopt);
}

TEST(Search, GoesOnFromAPositionThroughBlocksAndCells) {
    const TestPage page("Caf&eacute; caf&Eacute;<table><td>x<td>caf&eacute;</table>");
    const auto find = [&](TextPosition from, const char* text, LetterCase letterCase) {
        const auto found = page.Document.SearchText(from, text, letterCase);
        return found ? std::pair(found->Begin, found->End)
                     : std::pair<TextPosition, TextPosition>();
    };
    EXPECT_THAT(find(0, "CAFÉ", LetterCase::Ignore), testing::Pair(0, 4));
    EXPECT_THAT(find(1, "CAFÉ", LetterCase::Ignore), testing::Pair(5, 9));
    EXPECT_THAT(find(0, "café", LetterCase::Match), testing::Pair(10, 14));
    // The last match starts at 10, so a search from 11 finds nothing: it does not wrap round to
    // the start.
    EXPECT_FALSE(page.Document.SearchText(11, "café", LetterCase::Ignore));
    EXPECT_FALSE(page.Document.SearchText(0, "", LetterCase::Match));
}

TEST(Selection, CopiesLinesWithTheirIndentAndWithoutObjects) {
    TestPage page("a<img src=p9x9>&eacute;<p>cd<ul><ul><li>ef");
    EXPECT_EQ(page.Copy(0, page.Document.Length()), "aé\r\n\r\ncd\r\n      ef\r\n");
    // The length counts the copied text, not the 7 positions: line ends, the blank line and six
    // blanks of indent bring it to 20. A copy that starts inside a line gets no indent.
    EXPECT_EQ(page.Document.SelectionLength(), 20);
    EXPECT_EQ(page.Copy(4, 5), "d\r\n");
    EXPECT_EQ(page.Copy(6, 7), "f\r\n");
    EXPECT_EQ(page.Copy(4, 4), "");
}

TEST(Selection, IsCutToTheClipboardButCountedWhole) {
    TestPage page("<pre>" + Repeat(Repeat("x", 98) + "\n", 400));
    // Each line of 98 gains a line end of two, so 400 lines make 40000. The clipboard text stops
    // inside the 325th line.
    EXPECT_EQ(page.Copy(0, 98 * 400).size(), 32499U);
    EXPECT_EQ(page.Document.SelectionLength(), 40000);
}

TEST(Selection, IsPaintedInverted) {
    TestPage page("<body bgcolor=yellow><font color=red>abcd");
    page.Copy(1, 3);
    const RecordingCanvas canvas = page.Paint();
    EXPECT_EQ(canvas.Content(), "[a]@0,16 [bc]@10,16 [d]@30,16");
    // The selected characters 1 and 2 lie at x 10 to 30. Their box takes the text colour and the
    // letters take the page colour.
    EXPECT_EQ(canvas.Fills.at(0).Box, (Rect{10, 0, 30, 20}));
    EXPECT_EQ(canvas.Fills[0].Color, clRed);
    EXPECT_EQ(canvas.Stretches[1].Color, clYellow | kPaletteRelative);
}

TEST(Anchors, LeadToTheTopOfTheirBlock) {
    // At width 40 the link Late wraps to y 54, yet its anchor answers 34, the top of its
    // paragraph. Case is ignored, and the first of two equal names wins.
    const TestPage page(
        "<a name=early><body>a<p>bbb <a name=Late>ccc<table><td><a name=cell>d</table><a "
        "name=late>",
        40);
    EXPECT_EQ(page.Document.AnchorTop("EARLY"), 0);
    EXPECT_EQ(page.Document.AnchorTop("late"), 34);
    EXPECT_EQ(page.Document.AnchorTop("cell"), 78);
    EXPECT_EQ(page.Document.AnchorTop("none"), std::nullopt);
}

TEST(ReadingPositions, SurviveANewLayoutAndNeverWrap) {
    TestPage page("aa bb" + Repeat("<br>c", 40000) + "<table>" + Repeat("<tr><td>d", 4000));
    // The 40001 lines are blocks 0 to 40000, which makes the table block 40001. The offset of
    // 70000 into it would not fit in 16 bits. At width 30 the first line wraps once, so the same
    // position lies 20 lower.
    const Coord y = 20 * 40001 + 70000;
    const ReadingPosition position = page.Document.PositionAt(y);
    EXPECT_EQ(position, (ReadingPosition{40001, 70000}));
    page.Document.Layout(30);
    EXPECT_EQ(page.Document.TopOf(position), y + 20);
    EXPECT_EQ(page.Document.TopOf({40002, 0}), std::nullopt);
}

TEST(Urls, BecomeDosNames) {
    EXPECT_EQ(UrlToDosName("file:///C|/books/page.html"), "C:\\books\\page.htm");
    EXPECT_EQ(UrlToDosName("FILE://Docs/Page.HTML"), "Docs\\Page.HTML");
    EXPECT_EQ(UrlToDosName("A.html.html"), "A.htm.html");
}

}  // namespace
}  // namespace tovrik::html
