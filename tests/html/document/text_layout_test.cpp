/*
 * Lays out and paints pages without tables and compares the result with exact places: line breaks,
 * alignment, block spacing, rules, floats, lists and preformatted text. ExpectLayouts takes the
 * source, the window width and the expected content, in which text stands at its left edge and
 * baseline and an image at its top left corner. An ordinary line is 20 high with its baseline at
 * 16, and a character is 10 wide. Expected numbers are sums of these, of the list indent of 35 and
 * of the gap of 5 beside a float.
 */
#include "support/test_page.h"

namespace tovrik::html {
namespace {

TEST(TextLayout, BreaksOnlyAtBlanksAndObjects) {
    // A change of style inside a word is no place to break: aabbcc moves as a whole, while an
    // image allows a break on either side. A word wider than the window stays whole and sticks
    // out. Blanks on both sides of a tag count as one.
    ExpectLayouts({
        {"aaa bbb ccc", 80, "[aaa bbb ]@0,16 [ccc]@0,36"},
        // The blank after a word must fit too.
        {"aaa bbb ccc", 79, "[aaa ]@0,16 [bbb ccc]@0,36"},
        {"a long-winded b", 50, "[a ]@0,16 [long-winded ]@0,36 [b]@0,56"},
        {"aa<b>bb</b>cc dd", 70, "[aa]@0,16 [bb]@20,16 [cc ]@40,16 [dd]@0,36"},
        {"aaa<img src=p30x10>bb", 50, "[aaa]@0,16 <p30x10>@0,26 30x10 [bb]@30,36"},
        {"aa <b> bb</b>", 600, "[aa ]@0,16 [bb]@30,16"},
        {"a<br><br>b", 600, "[a]@0,16 [ ]@0,36 [b]@0,56"},
    });
}

TEST(TextLayout, AlignsLinesWithoutTheirTrailingBlanks) {
    // The blank after aaa is left out of the sum: (70 - 30) / 2 gives 20. A centred line that is
    // too wide starts at 0, but a right-aligned one keeps its right edge and starts at -20.
    ExpectLayouts({
        {"<center>aaa bbbbb</center>c", 70, "[aaa ]@20,16 [bbbbb]@10,36 [c]@0,56"},
        {"<center>aaaaaaaaa", 70, "[aaaaaaaaa]@0,16"},
        {"<p align=RIGHT>aaaaaaaaa<br>b", 70, "[aaaaaaaaa]@-20,30 [b]@60,50"},
    });
}

TEST(TextLayout, SpacesBlocksByTheDefaultFontSize) {
    // The gap before a paragraph is 14, and an empty paragraph adds no second one: 20 + 14 + 16
    // gives 50.
    ExpectLayouts({
        {"a<p></p><p>b", 600, "[a]@0,16 [b]@0,50"},
        {"<h1>a</h1>b", 600, "[a]@0,48 [b]@0,88"},
        {"<h6>a</h6>b", 600, "[a]@0,15 [b]@0,37"},
        {"<hr>a<hr size=20>b<page>c", 600, "[a]@0,36 [b]@0,94 [c]@0,114"},
    });

    TestPage page("<p><font size=5 color=red face=Arial>a");
    // New defaults replace the face and colour that the tag asked for. Its size stays relative:
    // SIZE 5 gives 15 points when the default is 10. The gap above the paragraph shrinks with the
    // default, from 14 to 12.
    page.Document.SetDefaultFonts({.FontName = "Other", .FontSize = 10, .FontColor = clGreen});
    EXPECT_EQ(page.Document.Layout(600).Height, 12 + 25);
    const auto text = page.Paint().Stretches.at(0);
    EXPECT_EQ(text.Face->Points, 15);
    EXPECT_EQ(text.Face->Name, "Other");
    EXPECT_EQ(text.Color, clGreen);
}

TEST(TextLayout, RaisesAndLowersScripts) {
    // The raised letter sits 5 above the baseline and the lowered one 2 below it. Both are 7 wide,
    // and the line keeps its baseline.
    ExpectLayouts({{"a<sup>b</sup><sub>c</sub>d", 600, "[a]@0,16 [b]@10,11 [c]@17,18 [d]@24,16"}});
}

TEST(TextLayout, RulesAreSunkenOutlinesBetweenTheIndents) {
    // A width over 100 per cent and a size of 25 are ignored, so that rule looks like the plain
    // one. A width in pixels is kept even when it exceeds the window: 700 in 600 is centred from
    // -50 to 650.
    const std::pair<const char*, Rect> cases[] = {
        {"<hr>", {10, 9, 590, 11}},
        {"<hr width=50% size=6>", {150, 9, 450, 15}},
        {"<hr width=150% size=25>", {10, 9, 590, 11}},
        {"<hr width=700>", {-50, 9, 650, 11}},
        {"<img src=p100x50 align=left><hr>", {115, 9, 590, 11}},
    };
    for (const auto& [html, rule] : cases) {
        const auto fills = TestPage(html).Paint().Fills;
        ASSERT_EQ(fills.size(), 4U) << html;
        EXPECT_EQ(fills[1].Box, (Rect{rule.Left, rule.Top, rule.Right, rule.Top + 1})) << html;
        // The lower edge is drawn just below the box, at its Bottom, so a rule of size 2 from y 9
        // has edges at 9 and 11.
        EXPECT_EQ(fills[3].Box.Top, rule.Bottom) << html;
    }

    EXPECT_EQ(TestPage("<hr>").Paint().ColorAt({20, 9}), clBtnShadow);
    EXPECT_EQ(TestPage("<hr>").Paint().ColorAt({20, 11}), clBtnHighlight);
    // On a white page the lower edge is silver instead of the highlight colour.
    EXPECT_EQ(TestPage("<body bgcolor=white><hr>").Paint().ColorAt({20, 11}), clSilver);
}

TEST(TextLayout, TextFlowsAroundFloats) {
    // With an image 20 high the band reaches row 20, where the second line starts, so bbb still
    // stands beside it. One row less and the second line is free. A negative HSPACE has no effect.
    // In the centred case the image and its gap leave 195, and (195 - 40) / 2 gives 77.
    ExpectLayouts({
        // A band covers one row more than its image.
        {"<img src=p30x20 align=left> aaa bbb ccc", 80,
         "<p30x20>@0,0 30x20 [aaa ]@35,16 [bbb ]@35,36 [ccc]@0,56"},
        {"<img src=p30x19 align=right hspace=-30>aa bb cc", 80,
         "<p30x19>@50,0 30x19 [aa ]@0,16 [bb cc]@0,36"},
        {"<img src=p10x9 align=left><img src=p20x9 align=left>a", 600,
         "<p10x9>@0,0 10x9 <p20x9>@15,0 20x9 [a]@40,16"},
        // One without room beside the others is placed once, and reserves one band.
        {"<img src=p40x9 align=left><img src=p40x9 align=left>a", 60,
         "<p40x9>@0,0 40x9 <p40x9>@45,0 40x9 [a]@90,16"},
        // Lines centre and flush right between the floats.
        {"<img src=p100x30 align=right><center>aaaa</center>", 300,
         "<p100x30>@200,0 100x30 [aaaa]@77,16"},
        {"<img src=p100x30 align=left><p align=right>aaa", 300,
         "<p100x30>@0,0 100x30 [aaa]@270,30"},
        // After text a float waits for the next line.
        {"aa<img src=p30x9 align=left> bb cc", 60,
         "[aa]@0,16 <p30x9>@0,20 30x9 [ bb ]@20,16 [cc]@35,36"},
    });
    // The page is as high as its tallest content, even when that is a float beside one short line.
    EXPECT_EQ(TestPage("<img src=p10x200 align=left>a").Extent.Height, 200);
}

TEST(TextLayout, ClearStartsBelowTheFloatsOfItsSide) {
    // The float of 120 reserves 121 rows, so the cleared line has its baseline at 121 + 16.
    ExpectLayouts({
        {"<img src=p9x120 align=left>a<br clear=left>b", 600,
         "<p9x120>@0,0 9x120 [a]@14,16 [b]@0,137"},
        {"<img src=p9x120 align=left>a<br clear=right>b", 600,
         "<p9x120>@0,0 9x120 [a]@14,16 [b]@14,36"},
        // The second float goes below the first, not over it.
        {"<img src=p9x50 align=left>a<br clear=all><img src=p8x8 align=left>b", 600,
         "<p9x50>@0,0 9x50 [a]@14,16 <p8x8>@0,51 8x8 [b]@13,67"},
    });
}

TEST(TextLayout, IndentsAndMarksListItems) {
    // A marker ends 5 before the indent: three characters start at 0, two at 10. A paragraph that
    // opens an item adds no gap, so c stays on the line of its number. A negative START counts as
    // 1.
    ExpectLayouts({
        {"<ol start=12><li>aaa bbb<li><p>c</ol>d", 85,
         "[12.]@0,16 [aaa ]@35,16 [bbb]@35,36 [13.]@0,56 [c]@35,56 [d]@0,76"},
        {"<ol start=-1><li>a<ul><li>b</ul><li>c", 600,
         "[1.]@10,16 [a]@35,16 [b]@70,36 [2.]@10,56 [c]@35,56"},
        {"<dl><dt>a<dd>b</dl><blockquote>c</blockquote>", 600, "[a]@0,16 [b]@35,36 [c]@35,56"},
        // The next item starts below a float that this one brought.
        {"<ul><li><img src=p9x50 align=left>a<li>b", 600, "<p9x50>@35,0 9x50 [a]@49,16 [b]@35,67"},
    });

    const auto bullets = TestPage("<ul><li>a<menu><li>b</menu><ul plain><li>c").Paint().Ellipses;
    ASSERT_EQ(bullets.size(), 2U);
    EXPECT_EQ(bullets[0].Box, (Rect{25, 8, 30, 13}));
    EXPECT_EQ(bullets[0].Fill, clNavy);
    EXPECT_EQ(bullets[1].Fill, clMaroon);
    // On a page with a background colour of its own the bullet is not filled.
    EXPECT_EQ(TestPage("<body bgcolor=black><ul><li>a").Paint().Ellipses.at(0).Fill, std::nullopt);

    const auto deep = TestPage(Repeat("<ul><li>a", 7)).Paint().Ellipses;
    ASSERT_EQ(deep.size(), 7U);
    EXPECT_EQ(deep[4].Fill, clMaroon);
    EXPECT_EQ(deep[5].Fill, clBtnFace);
    EXPECT_EQ(deep[6].Color, clBtnText);
    EXPECT_EQ(deep[6].Fill, clBtnFace);

    // A marker holds seven characters: 123456 keeps its dot, and 1234567 has no room for one.
    EXPECT_EQ(TestPage("<ol start=123456><li>a<li>b").Paint().Text(), "123456.a123457.b");
    EXPECT_EQ(TestPage("<ol start=1234567><li>a").Paint().Text(), "1234567a");
}

TEST(TextLayout, PreformattedLinesKeepTheirBlanksAndDoNotWrap) {
    // The tab becomes one blank, the heading tag neither breaks the line nor changes the font, and
    // BR with the line end after it counts as one break. The longest line has seven characters of
    // 8, hence the width of 56.
    const TestPage page("<pre>a  \tb c\n\n&lt;<h1>d<br>\ne</pre>", 20);
    EXPECT_EQ(page.Paint().Content(), "[a   b c]@0,13 [ ]@0,29 [<d]@0,45 [e]@0,61");
    EXPECT_EQ(page.Extent.Width, 56);
    EXPECT_EQ(page.Paint().Stretches[0].Clip, (Rect{0, 0, 1300, 16}));

    // Bytes that look like markers stand for no object.
    EXPECT_EQ(TestPage("<pre>a\2\4b").Paint().Text(), "ab");
}

TEST(TextLayout, PaintsOnlyWhatIsNearTheWindow) {
    TestPage page("<img src=p9x900 align=left>" + Repeat("a<br>", 5000));
    // The window shows y 800 to 900. The float belongs to the top of the page but reaches 900, so
    // it must be painted although the lines beside its start are skipped.
    page.Document.YOff = 800;
    const RecordingCanvas canvas = page.Paint(100);
    EXPECT_THAT(canvas.Content(), testing::StartsWith("<p9x900>@0,-800 "));
    EXPECT_THAT(canvas.Content(), testing::HasSubstr("[a]@14,16 "));
    EXPECT_LT(canvas.Stretches.size(), 15U);
}

TEST(TextLayout, ABlockTakesNoMoreTextThanItsLimitButKeepsItsObjects) {
    // The 25000 characters are cut to 20100, but the image and the control after the cut still
    // take a position each. In preformatted text the limit applies to the line, so y follows on
    // the next one.
    const TestPage page(Repeat("word ", 5000) + "<img src=p9x9><input>");
    EXPECT_EQ(page.Document.Length(), 20100 + 2);
    EXPECT_EQ(page.Widgets.size(), 1U);
    EXPECT_THAT(page.Paint().Content(), testing::HasSubstr("<p9x9>"));
    EXPECT_EQ(TestPage("<pre>" + Repeat("x", 25000) + "\ny").Document.Length(), 20100 + 1);
}

}  // namespace
}  // namespace tovrik::html
