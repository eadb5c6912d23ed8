/*
 * Checks tables at two levels: ColumnLimits is fed cell limits directly and must return column
 * widths, while the other tests lay out, paint or query whole pages. In the expected layouts text
 * is given by its left edge and baseline, an image by its top left corner and size. With default
 * spacing a grid takes 3 once plus 4 for each column or row beyond the content. A lone cell with
 * one character therefore has its text at 4,20 and the next column starts 14 further on.
 */
#include "html/document/table_widths.h"
#include "support/test_page.h"

namespace tovrik::html {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Between the extremes columns grow in step: with least widths 10 and 20, greatest 100 and 50 and
// room for 90, the spare 60 is half of the 120 wanted, giving 55 and 35. Percentages without a
// requested width scale the table until its contents fit: 60 at 30 per cent needs 200, 70 at 70
// per cent needs 100, so 200 is shared as 60 and 140. In Pixels mode the width passed in neither
// stretches nor squeezes these columns.
TEST(ColumnWidths, FollowTheRulesOfTheirMode) {
    using enum WidthMode;
    using enum ColumnLimits::Width;
    struct Case {
        const char* What;
        WidthMode Mode;
        // Order does not matter between spans and single cells: one case lists a span of 100 per
        // cent before the single cell of 20, and the other column still gets the remaining 80.
        std::vector<CellLimits> Cells;  // column, span, WIDTH, least and greatest content
        Coord Width;
        ColumnLimits::Width Kind;
        std::vector<Coord> Widths;
    };
    // clang-format off
    const Case cases[] = {
        {"all fits", Percent, {{0, 1, 0, {10, 100}}, {1, 1, 0, {20, 50}}}, 600, Available, {100, 50}},
        {"between least and greatest", Percent, {{0, 1, 0, {10, 100}}, {1, 1, 0, {20, 50}}}, 90, Available, {55, 35}},
        {"the least wins", Percent, {{0, 1, 0, {10, 100}}, {1, 1, 0, {20, 50}}}, 20, Requested, {10, 20}},
        {"a requested width is filled", Percent, {{0, 1, 0, {10, 100}}, {1, 1, 0, {20, 50}}}, 600, Requested, {400, 200}},
        {"halves round up, even past the width", Percent, {{0, 1, 0, {10, 100}}, {1, 1, 0, {10, 100}}}, 601, Requested, {301, 301}},
        {"percentages of the width needed", Percent, {{0, 1, 30, {10, 60}}, {1, 1, 70, {10, 70}}}, 597, Available, {60, 140}},
        {"percentages of the width requested", Percent, {{0, 1, 30, {10, 60}}, {1, 1, 70, {10, 70}}}, 597, Requested, {179, 418}},
        {"a percentage gives way to a minimum", Percent, {{0, 1, 90, {10, 500}}, {1, 1, 0, {100, 300}}}, 200, Available, {100, 100}},
        {"more than 100 per cent are ignored", Percent, {{0, 1, 200, {10, 60}}, {1, 1, 20, {10, 70}}}, 600, Available, {60, 70}},
        {"a span shares its percentage", Percent, {{0, 2, 100, {10, 100}}, {0, 1, 20, {5, 5}}}, 500, Requested, {100, 400}},
        {"a span alone splits evenly", Percent, {{0, 2, 0, {10, 101}}}, 600, Available, {50, 50}},
        {"pixels are kept", Pixels, {{0, 1, 200, {10, 60}}, {1, 1, 0, {10, 70}}}, 600, Requested, {200, 70}},
        {"a span's shortfall goes by width", Pixels, {{0, 2, 0, {300, 300}}, {0, 1, 100, {1, 1}}, {1, 1, 50, {1, 1}}}, 20, Available, {200, 100}},
        {"or evenly, over columns without any", Pixels, {{0, 2, 9, {300, 300}}}, 20, Available, {150, 150}},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(ColumnLimits(c.Mode, 2, c.Cells).Fit(c.Width, c.Kind), c.Widths) << c.What;
    }
}

TEST(Tables, PlaceCellsByPaddingSpacingAndAlignment) {
    // A WIDTH on a cell includes its 4 of padding and spacing: 97 makes a table of 100, centred at
    // 250 with its text at 254. A percentage is taken of the room beside floats: 95 and a gap of 5
    // leave 500, so half is 250. The excessive cellspacing of 100 is cut, as the text at 41 shows.
    ExpectLayouts({
        {"<table><tr><td>aa<td>b<tr><td>c</table>d", 600, "[aa]@4,20 [b]@28,20 [c]@4,44 [d]@0,67"},
        {"<table border cellspacing=0 cellpadding=0><td>a<td>b</table>", 600, "[a]@2,18 [b]@14,18"},
        {"<table cellspacing=100><td>a</table>", 600, "[a]@41,57"},
        {"<table align=center><td width=97>a</table>", 600, "[a]@254,20"},
        {"<table width=103><th>a<tr align=right><td>b<tr align=right><td align=left>c</table>", 600,
         "[a]@47,20 [b]@90,44 [c]@4,68"},
        {"<table><td><img src=p9x29><td>a<td valign=top>b<td valign=bottom>c</table>", 600,
         "<p9x29>@4,4 9x29 [a]@17,24 [b]@31,20 [c]@45,29"},
        {"<img src=p95x9 align=left><table width=50%><td align=right>a</table>", 600,
         "<p95x9>@0,0 95x9 [a]@337,20"},
        {"<table>x<td>a</table>", 600, "[x]@0,16 [a]@4,40"},
    });
    // A row without cells still takes 4.
    EXPECT_EQ(TestPage("<table><tr><td>a<tr></table>").Extent.Height, 24 + 4 + 3);
}

// A column is as narrow as its cells' content allows: the widest word with the list indent and the
// floats beside it, a preformatted line cut to 500, or the width that a nested table asks for.
TEST(Tables, ColumnsShrinkNoFurtherThanTheirContent) {
    // In the first table two indents of 35 and a word of 30 make the column 100 wide, so c starts
    // at 4 + 100 + 4. The blank after a word does not widen the column.
    ExpectLayouts({
        {"<table><td><ul><ul><li>aaa bbb</ul></ul><td>c</table>", 100,
         "[aaa ]@74,20 [bbb]@74,40 [c]@108,30"},
        {"<table><td><img src=p9x100 align=left>a<td>b</table>", 600,
         "<p9x100>@4,4 9x100 [a]@18,20 [b]@32,60"},
        {"<table><td>a<td><table width=200><td>b</table></table>c", 100,
         "[a]@4,23 [b]@22,24 [c]@0,50"},
    });
    // Preformatted characters are 8 wide, so the line would need 640. It counts as 500, and the
    // window of 300 does not narrow it further.
    const TestPage pre("<table><td><pre>" + Repeat("x", 80) + "</pre></table>", 300);
    EXPECT_EQ(pre.Extent.Width, 3 + 500 + 4);
}

// A ROWSPAN beyond the last row ends there: the image of 100 stretches the two existing rows to 53
// each, as the baselines 34 and 87 show. In the last table the first two rows hold nothing but
// spanning cells and are 4 high, while c gives the third its 24.
TEST(Tables, SpansTakeTheirRowsAndColumns) {
    ExpectLayouts({
        {"<table><td rowspan=5><img src=p9x100><td>a<tr><td>b</table>", 600,
         "<p9x100>@4,5 9x100 [a]@17,34 [b]@17,87"},
        {"<table><td colspan=2 rowspan=2>a<td>b<tr><td>c<tr><td>d<td>e</table>", 600,
         "[a]@4,32 [b]@32,20 [c]@32,44 [d]@4,68 [e]@18,68"},
        // A cell that others push aside keeps its rows to itself too.
        {"<table><td rowspan=3>a<tr><td rowspan=2>b<tr><td>c</table>", 600,
         "[a]@4,24 [b]@18,26 [c]@32,28"},
    });
}

// The wider of caption and grid sets the width. Under a caption of 50 the grid of 17 moves in by
// 16, so its text starts at 20.
TEST(Tables, CaptionsCentreOverTheGridAndKeepTheirPlaceInTheText) {
    ExpectLayouts({
        {"<table><caption>wider</caption><td>a</table>", 600, "[wider]@0,16 [a]@20,40"},
        {"<table><caption align=bottom>c</caption><td>aaa</table>", 600, "[aaa]@4,20 [c]@13,43"},
    });
    // The caption comes first in the source but is shown below, and text positions follow the
    // shown order.
    EXPECT_EQ(TestPage("<table><caption align=bottom>c<td>a<td>b</table>").Copy(0, 3),
              "a\r\nb\r\nc\r\n");

    // The caption covers x 4 to 34 in a wider cell. It answers for its own width and no further,
    // unlike a line of ordinary text.
    const TestPage nested("<table><td width=99><table><caption>abc</table></table>");
    EXPECT_EQ(nested.Document.CursorAt({14, 1}), 1);
    EXPECT_EQ(nested.Document.CursorAt({34, 10}), 3);
    EXPECT_EQ(nested.Document.CursorAt({35, 10}), std::nullopt);
}

TEST(Tables, PaintBackgroundsGapsAndBevels) {
    const auto canvas =
        TestPage("<table border bgcolor=red bordercolor=green><td>a<td bgcolor=blue>b<td></table>")
            .Paint();
    // Left to right: raised outer edge, border colour, sunken cell edge, cell. The empty third
    // cell, at x 36, gets neither bevel nor the red of the table, and 42 is already outside.
    const std::pair<Point, std::optional<TColor>> pixels[] = {
        {{0, 0}, clBtnHighlight}, {{1, 1}, clGreen},          {{3, 3}, clBtnShadow},
        {{4, 4}, clRed},          {{16, 10}, clBtnHighlight}, {{17, 10}, clGreen},
        {{25, 10}, clBlue},       {{36, 10}, clGreen},        {{41, 10}, clBtnShadow},
        {{42, 10}, std::nullopt},
    };
    for (const auto& [point, color] : pixels) {
        EXPECT_EQ(canvas.ColorAt(point), color) << point;
    }
    EXPECT_EQ(TestPage("<table bordercolor=green><td>a</table>").Paint().ColorAt({5, 5}),
              std::nullopt);
}

TEST(Tables, ATallCellPaintsAndAnswersInAllItsRows) {
    // The cell starts in the first row, far above the window, but its text sits at the bottom of
    // 100 rows, on baseline 2396. Painting and hit tests must therefore consider cells that began
    // in earlier rows. Queries take page coordinates, painting subtracts YOff.
    TestPage page("<table><td rowspan=100 valign=bottom><a href=x>tall</a><td>a" +
                  Repeat("<tr><td>b", 99) + "</table>");
    page.Document.YOff = 2300;
    EXPECT_THAT(page.Paint(100).Content(), HasSubstr("[tall]@4,96 "));
    EXPECT_EQ(page.UrlAt(10, 2390), "x");
    EXPECT_EQ(page.Document.CursorAt({50, 2390}), 4 + 99);
}

TEST(Tables, OneOfTooManyColumnsIsReportedOnceAndDropped) {
    for (const std::string& table :
         {"<table>" + Repeat("<td>a", 31) + "</table>",
          std::string("<table><td colspan=2000000000>a</table>"),
          "<table><td><a name=in><input><table>" + Repeat("<td>a", 31) + "</table></table>"}) {
        TestPage page("x" + table + "y");
        // A second layout must not report the error again.
        page.Document.Layout(600);
        EXPECT_THAT(page.Errors, ElementsAre("Table has too many Columns"));
        EXPECT_EQ(page.Paint().Content(), "[x]@0,16 [y]@0,36");
        // A nested table with too many columns takes the outer one with it, including the anchor
        // and the control in its cell.
        EXPECT_FALSE(page.Document.AnchorTop("in"));
    }
    EXPECT_TRUE(TestPage("<table>" + Repeat("<td>a", 30)).Errors.empty());
}

// With work that doubled for each level these would never end.
TEST(Tables, NestWithoutDoublingTheWorkOrOverflowing) {
    // Each level moves the text in by 4, so 45 levels put it at 180.
    EXPECT_EQ(TestPage(Repeat("<table><td>", 45) + "a").Paint().Content(), "[a]@180,196");
    // The inner WIDTH is to be 1 per cent at each level, so the width needed would grow a
    // hundredfold each time. An overflow could show as a width that is not positive.
    EXPECT_GT(TestPage(Repeat("<table width=100%><td width=1%><td width=32767>", 60)).Extent.Width,
              0);
}

}  // namespace
}  // namespace tovrik::html
