/*
 * Feeds HTML, plain text and picture names through the parsers and checks what ends up on the
 * page: painted text with its fonts and places, links, form widgets, title and base, and reported
 * errors. Many tests build a TestPage from a source and read what a RecordingCanvas caught while
 * it was painted. The EntryPoints tests call the parse functions on a cleared document instead,
 * then lay it out and paint it. The PageMemory tests hand a BoundedAccount to the page and compare
 * its Held, Peak and Bound with the place where the text stops.
 */
#include <algorithm>

#include "html/document/left_out.h"
#include "html/document/line_builder.h"
#include "platform/errors.h"
#include "support/bounded_account.h"
#include "support/scratch_folder.h"
#include "support/test_page.h"

namespace tovrik::html {
namespace {

// The font of the page's last text: its points, then B, I and U, and the name's first letter.
std::string LastFont(const std::string& html) {
    // The added x gives every case a last text, so that back() has a stretch to return even when
    // the markup itself shows nothing.
    const TestPage page(html + "x");
    const FixedTypeface& face = *page.Paint().Stretches.back().Face;
    return std::to_string(face.Points) + (face.Style.Bold ? "B" : "") +
           (face.Style.Italic ? "I" : "") + (face.Style.Underline ? "U" : "") + ' ' + face.Name[0];
}

TEST(DocumentBuilder, KeepsAStackOfFontsAndFlatStyleBits) {
    // Style bits do not nest: one end tag undoes two <b>. Fonts do nest: after <font
    // size=7><font></font> the 36 points are back, and end tags without a start do no harm. Sizes
    // are held to a range, so the huge negative one gives the smallest, and BIG, BIG and SMALL
    // then end at 10. SIZE=-1 counts from BASEFONT: 5 - 1 = 4, which is 14 points. After 24 open
    // fonts the heading finds no room for its own and stays at 12, not bold.
    const std::pair<std::string, const char*> cases[] = {
        {"<strong><cite><u>", "12BIU T"},
        {"<b><b></b>", "12 T"},
        {"<h1><i></b>", "24BI T"},
        {"<address>", "12I T"},
        {"<a href=a>", "12U T"},
        {"<font face=Arial><kbd>", "10 C"},
        {"<tt><font face=Arial size=+2>", "18 A"},
        {"<basefont size=5><font size=-1>", "14 T"},
        {"<font size=9><big>", "36 T"},
        {"<font size=-2147483648><big><big><small>", "10 T"},
        {"<font size=7><font></font>", "36 T"},
        {"</font></font><big>", "14 T"},
        // BIG finds no next size here, and its end tag takes the heading's font.
        {"<h3><big></big>", "12 T"},
        {Repeat("<font>", 24) + "<h1>", "12 T"},
        {"<pre><font size=6><b><big><sup>", "20B C"},
        {"<b><table><td>", "12 T"},
        {"<table><th></table>", "12 T"},
    };
    for (const auto& [html, font] : cases) {
        EXPECT_EQ(LastFont(html), font) << html;
    }
}

TEST(DocumentBuilder, BodyCountsOnlyBeforeTheFirstBlock) {
    // Text before the body tag and after its end tag is dropped, hence "ab" alone.
    const TestPage early("gone<body text=red link=#00ff00 bgcolor=odd>a<a href=x>b</a></body>lost");
    const RecordingCanvas canvas = early.Paint();
    EXPECT_EQ(canvas.Text(), "ab");
    EXPECT_EQ(canvas.Stretches[0].Color, clRed | kPaletteRelative);
    EXPECT_EQ(canvas.Stretches[1].Color, clLime | kPaletteRelative);
    // "odd" names no colour, so the background stays at its default, while the two valid colours
    // of the same tag are taken.
    EXPECT_EQ(early.Document.Defaults().Background, clBtnFace);

    // A link opened before the body does not reach into it.
    EXPECT_EQ(TestPage("<a href=gone><body><b>a").UrlAt(5, 5), "");

    // Here a paragraph has already begun when the body tag comes, so the tag is ignored: its red
    // does not become the background, and the text before it is kept.
    const TestPage late("<script>kept</script><p><body bgcolor=red>a");
    EXPECT_EQ(late.Paint().Text(), "kepta");
    EXPECT_EQ(late.Document.Defaults().Background, clBtnFace);
}

TEST(DocumentBuilder, ALinkKeepsTheTargetOfOneStillOpen) {
    // The second link opens inside the first and takes over its target t. The end tag closes both,
    // so the third has no target, and it runs on past the paragraph break to the d on the next
    // line. Characters are 10 wide, which puts x = 15 on the b.
    const TestPage page("<a href=a target=t>a<a href=b>b</a><a href=c>c<p>d");
    EXPECT_EQ(page.Document.UrlAt({15, 5}), (TUrlTarget{"b", "t"}));
    EXPECT_EQ(page.Document.UrlAt({5, 40}), (TUrlTarget{"c", ""}));
}

// A tag that repeats HREF a million times takes no longer than a million tags would.
TEST(DocumentBuilder, EveryHrefOfATagTakesTheTargetWrittenAfterIt) {
    // The last HREF wins, and the target counts for it although 200 others came first. With 202
    // attributes the tag stays below the 256 that are kept.
    const TestPage page("<a" + Repeat(" href=a", 200) + " href=b target=t>x");
    EXPECT_EQ(page.Document.UrlAt({5, 5}), (TUrlTarget{"b", "t"}));
}

TEST(DocumentBuilder, ATagKeepsItsFirst256Attributes) {
    // HREF is the 256th attribute here and still counts; in the next line it is the 257th and is
    // dropped.
    EXPECT_EQ(TestPage("<a" + Repeat(" x", 255) + " href=b>x").UrlAt(5, 5), "b");
    EXPECT_EQ(TestPage("<a" + Repeat(" x", 256) + " href=b>x").UrlAt(5, 5), "");
}

TEST(DocumentBuilder, ACellEndsWhatIsOpenInIt) {
    // The second TD closes the LI and the UL left open in the first. So b starts at 53, only 4
    // past the end of a (39 + 10 = 49), without a list's indent, and c after the table is back at
    // 0.
    ExpectLayouts({{"<table><td><ul><li>a<td>b</table>c", 600, "[a]@39,20 [b]@53,20 [c]@0,43"}});
}

TEST(DocumentBuilder, KeepsWhatFollowsAMapInPreformattedText) {
    EXPECT_EQ(TestPage("<pre>a<map name=m>hidden</map>b</pre>").Paint().Text(), "ab");
}

TEST(DocumentBuilder, FlattensWhatIsNestedTooDeep) {
    constexpr int kDepth = 20000;
    for (const auto& [open, close] :
         {std::pair("<table><tr><td>", "</td></tr></table>"), std::pair("<ul><li>", "</ul>"),
          std::pair("<dl><table><caption>", "</table></dl>")}) {
        const TestPage page(Repeat(open, kDepth) + "in" + Repeat(close, kDepth) + "out");
        // The text of the deepest level must survive although its 20,000 levels are not all kept.
        EXPECT_TRUE(page.Document.SearchText(0, "in", LetterCase::Match)) << open;
        const auto out = page.Document.SearchText(0, "out", LetterCase::Match);
        ASSERT_TRUE(out) << open;
        // The end tags of flattened levels must balance too: a list or table still open here would
        // put this text to the right of 0.
        EXPECT_EQ(page.Document.PositionToXY(out->Begin)->X, 0) << open;
    }
}

TEST(Sources, AreUtf8OrWindows1252AndLeaveAsUtf8) {
    // The lone byte 0x80 is no valid UTF-8, so the first page is read as Windows-1252; the second
    // holds the same sign as UTF-8. Both must give the same results: painted text in Windows-1252,
    // where the euro is 0x80, and links, title and base in UTF-8.
    for (const std::string euro : {"\x80", "€"}) {
        const TestPage page("<title>" + euro + "&amp;</title><base href=" + euro +
                            " target=t><a href=" + euro + ">" + euro);
        EXPECT_EQ(page.Paint().Text(), "\x80");
        EXPECT_EQ(page.UrlAt(5, 5), "€");
        EXPECT_EQ(page.Head.DocTitle, "€&");
        EXPECT_EQ(page.Head.DocBase, "€");
        EXPECT_EQ(page.Head.DocBaseTarget, "t");
    }
}

TEST(Sources, GiveWhatTheCodePageLacksItsPlainFormAsText) {
    // The arrow, the box lines and the comparison signs have no place in Windows-1252 and turn
    // into plain characters, and the zero-width blank vanishes. The curly quotes do have a place
    // and stay as they are. The numeric reference to an arrow is not expanded and shows as
    // written.
    TestPage page(
        "<title>Image → Mode</title><a href='a→b.htm'>lower ( text ) → text</a> &#8594;"
        "<pre>├─ x ≤\u200By</pre><form><textarea>a → b ≥ “c” 5″</textarea><input value=a→b>");
    EXPECT_EQ(page.Paint().Text(), "lower ( text ) -> text &#8594;+- x <=y");
    EXPECT_EQ(page.Widgets.at(0).Text, "a -> b >= “c” 5\"");
    EXPECT_EQ(page.Widgets.at(1).Text, "a->b");
    EXPECT_EQ(page.Head.DocTitle, "Image -> Mode");
    EXPECT_EQ(page.UrlAt(5, 5), "a->b.htm");
    // The search text needs the same plain form as the page, or the one sign would never match the
    // two characters "<=" in the document.
    const auto found = page.Document.SearchText(0, "≤", LetterCase::Match);
    ASSERT_TRUE(found);
    EXPECT_EQ(page.Copy(found->Begin, found->End), "<=\r\n");
}

TEST(Sources, PlainFormsEndNoMarkupAndCountAsTheCharactersTheyShow) {
    // The box lines turn into two hyphens before a ">", which must not end the comment. In the
    // text area 150 arrows show as 300 characters, and its line is cut at 255: 127 arrows are 254,
    // and one hyphen more fills it. The end tag with a replaced letter in its name only looks like
    // one, so it stays in the text.
    const TestPage page("<!-- box ──> inside -->shown<form><textarea>" + Repeat("→", 150) +
                        "\n</te✗tarea></textarea><input value=→x>");
    EXPECT_EQ(page.Paint().Text(), "shown");
    EXPECT_EQ(page.Widgets.at(0).Text, Repeat("->", 127) + "-\n</textarea>");
    EXPECT_EQ(page.Widgets.at(1).Text, "->x");
}

// Accented letters before the markup and an arrow after it put the arrow's plain form, in the
// page's UTF-8 reading, on the bytes of the markup; a stray byte further on ends that reading.
TEST(Sources, APageThatIsNotUtf8ToItsEndReadsWholeAsWindows1252) {
    struct Case {
        std::string Markup;
        std::size_t Under;  // where the plain form would fall in it
        std::string Shown;
    };
    const Case cases[] = {
        {"<!-- remark -->", 12, ""}, {"a<b>bold</b>", 1, "abold"},
        {"<b>bold</b>", 2, "bold"},  {"<a href=\"x y\">link</a>", 12, "link"},
        {"&amp;", 0, "&"},
    };
    for (const auto& [markup, under, shown] : cases) {
        // An accented letter takes two bytes in the source but one in the UTF-8 reading, so n of
        // them shift the arrow's form n places back against the raw bytes. For "a<b>bold</b>", 12
        // long with 1 under the arrow, n is 11: the form falls at 11 + 12 = 23, the markup starts
        // at raw byte 22, and 23 is its "<". A mark left there from the given up reading would
        // spoil the tag.
        const std::size_t accents = markup.size() - under;
        const TestPage page(Repeat("é", static_cast<int>(accents)) + markup + "→ caf\xE9");
        // Read as Windows-1252, both bytes of each accent and all three of the arrow show as
        // characters of their own.
        EXPECT_EQ(page.Paint().Text(),
                  Repeat("\xC3\xA9", static_cast<int>(accents)) + shown + "\xE2\x86\x92 caf\xE9")
            << markup;
    }
}

TEST(Sources, ATextAreaAndAValueWithoutQuotesExpandNoReferences) {
    // The euro in front makes the first page Windows-1252 and the second UTF-8, so the rule is
    // checked in both readings.
    for (const std::string euro : {"\x80", "€"}) {
        const TestPage page(euro +
                            "<textarea>&#060;b&#062; &lt;</textarea><input value=&#060;&#034;>");
        EXPECT_EQ(page.Widgets.at(0).Text, "&#060;b&#062; &lt;") << euro;
        EXPECT_EQ(page.Widgets.at(1).Text, "&#060;&#034;") << euro;
    }
}

// Holds one page that the tests fill again and again through the parse functions, and a folder for
// those that read files.
struct EntryPoints : testing::Test {
    template <typename Parse>
    std::string Shown(Parse parse) {
        // Clearing first keeps the content of an earlier call out of the result. The width of
        // 20000 leaves the longest line of these tests, 259 characters of 10 each, unwrapped.
        Page.Document.Clear();
        parse(Page.Document);
        Page.Document.Layout(20000);
        return Page.Paint().Content();
    }

    ScratchFolder Folder;
    TestPage Page{""};
};

TEST_F(EntryPoints, OnlyAFileMayEndInsideAComment) {
    const std::string source = "a<!-- b";
    EXPECT_EQ(Shown([&](auto& page) { ParseHtmlFile(page, Folder.Write("a.htm", source)); }),
              "[a]@0,16");
    // The exception is caught inside the callback, so that Shown goes on to lay out and paint:
    // what was read before the open comment stays on the page.
    EXPECT_EQ(Shown([&](auto& page) { EXPECT_THROW(ParseHtmlString(page, source), EParseError); }),
              "[a]@0,16");
    EXPECT_THROW(ParseHtmlStrings(Page.Document, {source}), EParseError);
    EXPECT_THROW(ParseHtmlFile(Page.Document, Folder.Path("missing.htm")), EInOutError);
}

TEST_F(EntryPoints, AFullLineRunsOnIntoTheNext) {
    // The second string is cut to 255 characters, which is a full line, and a full line gets no
    // line end. So c follows the last b directly, while the short lines "a" and "c" are each
    // followed by a blank.
    EXPECT_EQ(Shown([](auto& page) {
                  ParseHtmlStrings(page, {"a", Repeat("b", 300), "c"});
              }),
              "[a " + Repeat("b", 255) + "c ]@0,16");
}

TEST_F(EntryPoints, ALineOfPlainFormsIsCutAsItShowsAndEndsNoMarkup) {
    // The tag and the triangle take 4 of the 255 characters, 125 arrows take 250 more, and one
    // hyphen fills the line. The full line runs on, so the ">" from the next string's triangle
    // completes that hyphen: 126 arrows in bold. Together with the "<" that makes 253 characters,
    // hence x at 2530.
    EXPECT_EQ(Shown([](auto& page) {
                  ParseHtmlStrings(page, {"<b>◀" + Repeat("→", 200), "▶</b>x", "y"});
              }),
              "[<" + Repeat("->", 126) + "]@0,16 [x y ]@2530,16");
}

TEST_F(EntryPoints, AUtf8FileCutInsideACharacterStaysUtf8) {
    constexpr std::size_t kBound = std::size_t{32} << 20;
    // The letter and the tag take 5 bytes, and the run of x brings that to one below the bound, so
    // just the first of the arrow's three bytes is still read. That cut character must not count
    // as a stray byte, or the whole page would turn to Windows-1252.
    const std::string path = Folder.Write("a.htm", "é<p>" + std::string(kBound - 6, 'x') + "→");
    Page.Document.Clear();
    ParseHtmlFile(Page.Document, path);
    Page.Document.Layout(600);
    const std::string text = Page.Paint(1 << 30).Text();
    // One byte 0xE9 for the accent proves the UTF-8 reading; as Windows-1252 it would show as two
    // characters.
    EXPECT_TRUE(text.starts_with("\xE9x")) << text.substr(0, 10);
    EXPECT_TRUE(text.ends_with("longer than 32 MB."));
}

TEST_F(EntryPoints, PlainTextIsShownWhole) {
    // In plain text tags and references show as written, and the tab shows as a blank. The four
    // line end characters in a row make two line ends, with one empty line between.
    const std::string path = Folder.Write("a.txt", "<!x\t&lt;\n\r\r\n<b>");
    EXPECT_EQ(Shown([&](auto& page) { ParseTextFile(page, path); }),
              "[<!x &lt;]@0,13 [ ]@0,29 [<b>]@0,45");
    // A line end follows each string, the last one too, so an empty third line appears that the
    // file above does not get.
    EXPECT_EQ(Shown([](auto& page) {
                  ParseTextStrings(page, {"<!", "a"});
              }),
              "[<!]@0,13 [a]@0,29 [ ]@0,45");
}

TEST_F(EntryPoints, PlainTextTakesPlainFormsAsTheyAre) {
    const std::string path = Folder.Write("a.txt", "a → b ≠ \"c″\"");
    EXPECT_EQ(Shown([&](auto& page) { ParseTextFile(page, path); }), "[a -> b != \"c\"\"]@0,13");
    EXPECT_EQ(Shown([](auto& page) { ParseTextStrings(page, {"⇐"}); }), "[<=]@0,13 [ ]@0,29");
}

// The name holds a quote, a ">" and a reference. Placed in markup unchanged, the first two would
// end the attribute and the tag, and the reference would turn into another character. The picture
// must be asked for under the name exactly as given.
TEST_F(EntryPoints, APicturesNameIsNoMarkup) {
    EXPECT_EQ(Shown([](auto& page) { MakePicturePage(page, "p2x2\">&lt;"); }),
              "<p2x2\">&lt;>@0,0 2x2");
}

// Stands both as the last text of a page that ran out of memory and as the one error that the page
// reports.
const std::string kMemoryLine =
    "The rest of this page was left out: it would take more memory than the viewer allows.";

// Gives every anchor a different name, a0, a1 and so on, so that none repeats another.
std::string Anchors(int count) {
    std::string html;
    for (int i = 0; i < count; ++i) {
        html += "<a name=a" + std::to_string(i) + '>';
    }
    return html;
}

TEST(PageMemory, APageStopsWhereItsMemoryEndsAndSaysSo) {
    // Each part grows by another kind of content, such as paragraphs, cells, list items, widgets,
    // forms, links or anchors, so anything stored without being charged shows up as a page that
    // does not stop. Several of them have no text of their own and show the memory line alone.
    const std::string parts[] = {
        Repeat("<p>p", 100'000),
        Repeat("<table><tr><td>cell</table>", 20'000),
        "<table>" + Repeat("<tr><td><img src=p1x1>", 20'000) + "</table>after",
        "<ul>" + Repeat("<li><b>x</b><a href=y>z</a>", 20'000),
        "<pre>" + Repeat("line\n", 100'000),
        Repeat("<input type=checkbox>", 5'000),
        Repeat("<form>", 20'000),
        Repeat("<a href=y>", 20'000),
        Anchors(20'000),
    };
    for (const std::string& html : parts) {
        const auto account = std::make_shared<BoundedAccount>(1'000'000);
        {
            // The inner block ends the page's life before the last check, which wants everything
            // charged to be given back.
            const TestPage page(html, 600, account);
            const std::string text = page.Paint(1 << 30).Text();
            EXPECT_TRUE(text.ends_with(kMemoryLine)) << html.substr(0, 40);
            // Text after the big table would mean that the parser went on past the point where
            // memory ended.
            EXPECT_EQ(text.find("after"), std::string::npos) << html.substr(0, 40);
            EXPECT_EQ(page.Errors, std::vector{kMemoryLine}) << html.substr(0, 40);
            EXPECT_LE(account->Held, account->Bound) << html.substr(0, 40);
            // The page must use its allowance nearly to the end; stopping early would pass the
            // other checks.
            EXPECT_GT(account->Peak, 900'000) << html.substr(0, 40);
        }
        EXPECT_EQ(account->Held, 0) << html.substr(0, 40);
    }
}

TEST(PageMemory, AParagraphKeepsItsFirst20000CharactersAndSaysSoOnce) {
    // The paragraphs of a and b and the preformatted text of c all pass the limit, yet one error
    // tells of all three. The short paragraph between them shows that the count starts again with
    // each paragraph.
    const TestPage page("<p>" + std::string(25'000, 'a') + " tail<p>next<p>" +
                        std::string(21'000, 'b') + " tail<pre>" + std::string(21'000, 'c') +
                        " tail</pre>");
    const std::string text = page.Paint(1 << 30).Text();
    EXPECT_EQ(text.find("tail"), std::string::npos);
    EXPECT_NE(text.find("next"), std::string::npos);
    // The cut is not exact to the character: up to 255 more than 20,000 may remain.
    EXPECT_GE(std::ranges::count(text, 'a'), 20'000);
    EXPECT_LE(std::ranges::count(text, 'a'), 20'255);
    EXPECT_EQ(page.Errors, std::vector<std::string>{std::string(kTextLeftOut)});

    // With 19,990 letters and " tail" this paragraph has 19,995 characters, so it stays whole and
    // reports nothing.
    const TestPage whole("<p>" + std::string(19'990, 'a') + " tail");
    EXPECT_NE(whole.Paint(1 << 30).Text().find("tail"), std::string::npos);
    EXPECT_TRUE(whole.Errors.empty());
}

TEST(PageMemory, PagesThatFitAreWholeAndPagesShareTheAccount) {
    const auto account = std::make_shared<BoundedAccount>(2'000'000);
    const std::string html = Repeat("<p>p", 3'000) + "end";
    auto first = std::make_unique<TestPage>(html, 600, account);
    EXPECT_TRUE(first->Paint(1 << 30).Text().ends_with("pend"));
    EXPECT_TRUE(first->Errors.empty());

    // The first page is still alive and keeps its charge, which leaves only 100,000 for a second
    // page of the same content.
    account->Bound = account->Held + 100'000;
    const TestPage second(html, 600, account);
    EXPECT_TRUE(second.Paint(1 << 30).Text().ends_with(kMemoryLine));

    // Deleting the first page returns its share, and the third finds room under the same lowered
    // bound while the cut second page still lives.
    first.reset();
    const TestPage third(html, 600, account);
    EXPECT_TRUE(third.Paint(1 << 30).Text().ends_with("pend"));
}

TEST(PageMemory, PlainTextStopsTooAndASourcePast32MBSaysSo) {
    FixedHost host;
    TSectionList text(host.Host());
    // The account is in place before the document is cleared and filled, so all that the parser
    // adds is charged to it.
    text.SetMemoryAccount(std::make_shared<BoundedAccount>(1'000'000));
    text.Clear();
    ParseTextStrings(text, std::vector<std::string>(100'000, "a line"));
    text.Layout(600);
    RecordingCanvas canvas;
    text.Paint(canvas, {0, 0, 20000, 1 << 30}, 1 << 30, 0);
    EXPECT_TRUE(canvas.Text().ends_with(kMemoryLine));
    // The 100,000 lines have six characters each, so the whole text would be at least 600,000 long
    // even without line ends.
    EXPECT_LT(text.Length(), 600'000);

    // One paragraph, which tells of its own cut.
    const TestPage whole(std::string(std::size_t{32} << 20, 'x'));
    EXPECT_THAT(whole.Errors, testing::ElementsAre(std::string(kTextLeftOut)));
    // Four characters past the bound add a second error. The order matters here: first the
    // paragraph's cut, then the source's length.
    const TestPage cut(std::string(std::size_t{32} << 20, 'x') + "more");
    EXPECT_THAT(cut.Errors, testing::ElementsAre(std::string(kTextLeftOut),
                                                 testing::HasSubstr("longer than 32 MB")));
    EXPECT_TRUE(cut.Paint(1 << 30).Text().ends_with("longer than 32 MB."));
}

TEST(PageMemory, LinesPastTheFirstOfABlockArePaidForAtLayout) {
    // Each paragraph has 10,000 characters, below the 20,000 at which a paragraph is cut, so what
    // is refused later is refused for its lines alone. At 10 each they are about 100,000 wide and
    // fit the wide page in one line.
    const std::string html = Repeat("<p>" + Repeat("p ", 5'000), 20) + "<p>end";
    const auto account = std::make_shared<BoundedAccount>(2'000'000);
    const TestPage wide(html, 100'000, account);
    EXPECT_TRUE(wide.Errors.empty());
    EXPECT_TRUE(wide.Paint(1 << 30).Text().ends_with("end"));
    const std::int64_t unwrapped = account->Held;

    // At a width of 1 each word takes a line, 100,000 in all. The content is the same as before,
    // so the parser finds room and only the layout runs out.
    const TestPage narrow(html, 1, account);
    EXPECT_THAT(narrow.Errors, testing::Each(testing::HasSubstr("its lines would take")));
    // Each also holds for an empty list, so this line makes sure that there was an error at all.
    EXPECT_THAT(narrow.Errors, testing::Not(testing::IsEmpty()));
    EXPECT_LE(account->Held, account->Bound);
    // The wide page is still alive, so the difference is what the narrow page holds by itself.
    EXPECT_GT(account->Held - unwrapped, 1'000'000);
    // A block that finds no memory for its lines must not keep the later ones off the page.
    EXPECT_TRUE(narrow.Paint(1 << 30).Text().ends_with("end"));
}

TEST(PageMemory, ABlockOfPicturesWithoutMemoryForAllItsLinesKeepsThoseThatFit) {
    // One block of pictures, and in a narrow window each takes a line.
    const std::string html = Repeat("<img src=p10x10>", 10'000) + "<p>end";
    // This bound is never reached: the wide page only measures what the content costs when all the
    // pictures stand in one line.
    const auto wideAccount = std::make_shared<BoundedAccount>(100'000'000);
    const TestPage wide(html, 200'000, wideAccount);
    ASSERT_TRUE(wide.Errors.empty());

    // That cost plus a quarter of the 10,000 lines: the content fits, but its lines do not.
    const auto account =
        std::make_shared<BoundedAccount>(wideAccount->Held + 10'000 * sizeof(LineRec) / 4);
    const TestPage narrow(html, 1, account);
    EXPECT_THAT(narrow.Errors, testing::ElementsAre(testing::HasSubstr("its lines would take")));
    const RecordingCanvas painted = narrow.Paint(1 << 30);
    const std::string content = painted.Content();
    // Content writes a picture in angle brackets, so counting "<" counts the pictures painted.
    // Some lines must be kept and some left out, hence the wide limits on both sides.
    const auto pictures = std::count(content.begin(), content.end(), '<');
    EXPECT_GT(pictures, 1000);
    EXPECT_LT(pictures, 10'000);
    EXPECT_EQ(painted.Text(), "end");
}

TEST(PageMemory, ListsAndTextAreasPayForWhatTheyHold) {
    const std::string empty[] = {"<textarea></textarea>", "<select><option>o</select>"};
    const std::string full[] = {"<textarea>" + Repeat("a line\n", 300) + "</textarea>",
                                "<select>" + Repeat("<option>an option", 300) + "</select>"};
    for (int kind = 0; kind < 2; ++kind) {
        const auto account = std::make_shared<BoundedAccount>(8'000'000);
        // Forty controls with next to nothing in them fit, so it is their content that ends the
        // heavy page below.
        const TestPage light(Repeat(empty[kind], 40) + "end", 600, account);
        EXPECT_TRUE(light.Paint(1 << 30).Text().ends_with("end")) << kind;

        const TestPage heavy(Repeat(full[kind], 40) + "end", 600, account);
        // Both pages charge the same account, and the light one is still alive.
        EXPECT_TRUE(heavy.Paint(1 << 30).Text().ends_with(kMemoryLine)) << kind;
        EXPECT_LE(account->Peak, account->Bound);
    }
    // One that would pass the bound alone is left out, not made as the last part.
    const auto account = std::make_shared<BoundedAccount>(8'000'000);
    // The text area would pass the bound alone. It must be refused before it is made, so Peak
    // stays within the bound and the text before it stays on the page.
    const TestPage vast("before<textarea>" + Repeat("line\n", 20'000) + "</textarea>", 600,
                        account);
    EXPECT_EQ(vast.Paint(1 << 30).Text(), "before" + kMemoryLine);
    EXPECT_EQ(vast.Errors, std::vector{kMemoryLine});
    EXPECT_LE(account->Peak, account->Bound);

    // Those that fit leave room for the lines they take, each its own in a narrow page.
    const auto narrow = std::make_shared<BoundedAccount>(20'000'000);
    const TestPage lists(Repeat(empty[1], 2'000), 1, narrow);
    // The memory line is the only error: no block failed at layout for want of memory for its
    // lines. The parser therefore has to stop while there is still room for the 2,000 possible
    // lines, and the last check shows that it does not stop much too early.
    EXPECT_EQ(lists.Errors, std::vector{kMemoryLine});
    EXPECT_TRUE(lists.Paint(1 << 30).Text().ends_with(kMemoryLine));
    EXPECT_GT(narrow->Held, 15'000'000);
}

}  // namespace
}  // namespace tovrik::html
