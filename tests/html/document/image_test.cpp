/*
 * Checks pictures from the request to the host through the cache to their place in a painted page,
 * and then the links of image maps. The test host answers by name, so p9x51 is a picture of 9 by
 * 51 pixels and none is one that cannot be had, and it records the requests made. The cache tests
 * call TStringBitmapList directly, with AgeImages marking the step from one document to the next.
 */
#include "support/bounded_account.h"
#include "support/test_page.h"

namespace tovrik::html {
namespace {

using testing::ElementsAre;

TEST(Images, MakeRoomInTheirLineByTheirAlignment) {
    ExpectLayouts({
        {"a<img src=p9x51><br>b", 600, "[a]@0,51 <p9x51>@10,0 9x51 [b]@0,71"},
        {"a<img src=p9x51 align=top><br>b", 600, "[a]@0,16 <p9x51>@10,0 9x51 [b]@0,67"},
        {"a<img src=p9x51 align=Middle><br>b", 600, "[a]@0,32 <p9x51>@10,1 9x51 [b]@0,67"},
        {"<img src=p9x5><br>b", 600, "<p9x5>@0,0 9x5 [b]@0,21"},
    });
}

TEST(Images, TakeAStatedSizeOnlyWhenItIsWhole) {
    ExpectLayouts({
        {"<img src=p9x9 width=100>", 600, "<p9x9>@0,0 9x9"},
        {"<img src=p9x9 width=100 height=-1>", 600, "<p9x9>@0,0 9x9"},
        {"<img src=p9x9 width=100 height=20>", 600, "<p9x9>@0,0 100x20"},
        {"<img src=none width=100 height=20>", 600, "<failed>@0,0 27x30"},
    });
    EXPECT_EQ(TestPage("<ul><li><img src=p700x9>").Extent.Width, 735);
}

TEST(Images, BordersAndAlternativeTextWidenTheBox) {
    ExpectLayouts({
        {"<a href=x><img src=p9x30></a>b", 600, "<p9x30>@1,1 9x30 [b]@11,32"},
        {"<a href=x><img src=p9x30 border=0></a>b", 600, "<p9x30>@0,0 9x30 [b]@9,30"},
        {"<img src=none alt=hi>b", 600, "<failed>@1,1 27x30 [hi]@30,22 [b]@53,32"},
    });
    // The border is one pixel wide, so the box is 11 by 32 and this is its bottom right corner.
    EXPECT_EQ(TestPage("<a href=x><img src=p9x30>").Paint().ColorAt({10, 31}), clBlue);

    TestPage page("<img src=p9x9>");
    page.Document.ShowImages = false;
    // The placeholder differs in size from the picture, so the switch shows its effect only after
    // a new layout.
    page.Document.Layout(600);
    EXPECT_EQ(page.Paint().Content(), "<off>@0,0 32x32");
}

// One loaded picture serves both ways of masking: the plain use after the masked one is unchanged,
// and each name is requested once. A mask of the picture's own wins over the one asked for.
TEST(Images, AreMaskedByTheirOwnColourOrOnRequestByTheirCorner) {
    const TestPage page(
        "<img src=p1x1><img src=p1x1 transp><img src=p1x1><img src=p1x1k><img src=p1x1k transp>");
    EXPECT_EQ(page.Paint().Content(),
              "<p1x1>@0,0 1x1 <p1x1-corner>@1,0 1x1 <p1x1>@2,0 1x1 <p1x1k-own>@3,0 1x1 "
              "<p1x1k-own>@4,0 1x1");
    EXPECT_THAT(page.Requests, ElementsAre("p1x1", "p1x1k"));
}

TEST(Images, TheBackgroundIsFetchedOnceAndOnlyWhileImagesShow) {
    TestPage page("<body background=none>");
    page.Document.ShowImages = false;
    EXPECT_FALSE(page.Document.BackgroundImage());
    EXPECT_TRUE(page.Requests.empty());

    page.Document.ShowImages = true;
    page.Document.BackgroundImage();
    // The picture cannot be loaded, so this second call shows that a failure is remembered too.
    page.Document.BackgroundImage();
    EXPECT_THAT(page.Requests, ElementsAre("none"));
}

TEST(ImageCache, KeepsAPictureForItsNumberOfDocuments) {
    FixedHost host;
    TStringBitmapList cache(host.Host().GetBitmap);
    const auto loadsAfter = [&](int documents) {
        for (int i = 0; i < documents; ++i) {
            cache.AgeImages();
        }
        // Odd counts ask with blanks and other capitals, which must find the same picture.
        cache.FetchImage(documents % 2 == 0 ? "p1x1.gif" : " p1x1.GIF ", Transparency::Own);
        return host.Requests.size();
    };
    EXPECT_EQ(loadsAfter(0), 1U);
    EXPECT_EQ(loadsAfter(4), 1U);
    // Fetching starts the count again: 4 and then 3 documents are more than five in all, yet the
    // picture is kept. Five in a row without a fetch lose it.
    EXPECT_EQ(loadsAfter(3), 1U);
    EXPECT_EQ(loadsAfter(5), 2U);
    cache.AgeImages();
    cache.SetCacheSize(0);
    EXPECT_EQ(loadsAfter(0), 3U);
}

TEST(ImageCache, OnePageCannotFillTheMemoryWithPicturesAndSaysSo) {
    FixedHost host;
    int leftOut = 0;
    TStringBitmapList cache(host.Host().GetBitmap, [&leftOut](Refusal why) {
        EXPECT_EQ(why, Refusal::Memory);
        ++leftOut;
    });
    EXPECT_TRUE(cache.FetchImage("p9000x9000a", Transparency::Own));
    EXPECT_TRUE(cache.FetchImage("p9000x9000b", Transparency::Own));
    EXPECT_EQ(leftOut, 0);
    EXPECT_FALSE(cache.FetchImage("p9000x9000c", Transparency::Own));
    EXPECT_EQ(leftOut, 1);
    cache.AgeImages();
    // Pictures of an earlier document may give way to new ones, those of the current document may
    // not.
    EXPECT_TRUE(cache.FetchImage("p9000x9000c", Transparency::Own));
    EXPECT_FALSE(cache.FetchImage("none", Transparency::Own));
    // A picture the host does not have is no refusal for memory and is not reported as one.
    EXPECT_EQ(leftOut, 1);
}

TEST(ImageCache, AsksForAMissingPictureOnceADocument) {
    FixedHost host;
    TStringBitmapList cache(host.Host().GetBitmap);
    for (int document = 1; document <= 2; ++document) {
        for (int i = 0; i < 1000; ++i) {
            EXPECT_FALSE(cache.FetchImage(i % 2 == 0 ? "none" : " NONE ", Transparency::Own));
        }
        EXPECT_EQ(host.Requests.size(), static_cast<std::size_t>(document));
        cache.AgeImages();
    }
}

TEST(ImageCache, APageRemembersAMissingNameOnlyWhileItHasMemoryForIt) {
    FixedHost host;
    TStringBitmapList cache(host.Host().GetBitmap);
    // Room for one name and its entry, not for two.
    const auto account = std::make_shared<BoundedAccount>(150);
    MemoryCharge page(account);
    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(cache.FetchImage("none", Transparency::Own, &page));
        EXPECT_FALSE(cache.FetchImage("other", Transparency::Own, &page));
    }
    // The first name fits, and the second is asked for each time.
    EXPECT_GT(page.Held(), 0);
    // One request for the first name and ten for the second.
    EXPECT_EQ(host.Requests.size(), 11U);
}

TEST(ImageMaps, TheFirstAreaUnderThePointDecides) {
    // The picture lies at 0,0 without a border, so page and picture coordinates agree. Where the
    // map gives no link, the link around the picture does not step in.
    const TestPage page(R"(<a href=plain><img src=p200x200 usemap="#m" border=0></a>
        <map name=M>
        <area coords="2,2,4,4" href=x nohref>
        <area coords="0, 0, 10, 10" href=rect target=t>
        <area shape=CIRCLE coords="50,50,10" href=circle>
        <area shape=polygon coords="100,100,120,100,100,120,7" href=poly>
        <area shape=poly coords="0,0,199,0,199" href=short>
        <area coords="150,150,,199" href=gap>
        </map>)");
    // Edges belong to their area. The point 58,58 is outside the circle because 64 + 64 exceeds 10
    // squared. The triangle's long side is x + y = 220, with 108,108 inside and 112,112 outside,
    // and its odd seventh number is ignored. Two points and a half make no polygon, and a missing
    // number voids the rectangle at 150,150.
    const std::tuple<Coord, Coord, const char*> cases[] = {
        {0, 0, "rect"},     {10, 10, "rect"}, {11, 10, ""},   {3, 3, ""},
        {60, 50, "circle"}, {61, 50, ""},     {58, 58, ""},   {100, 100, "poly"},
        {108, 108, "poly"}, {112, 112, ""},   {160, 160, ""}, {190, 1, ""},
    };
    for (const auto& [x, y, url] : cases) {
        EXPECT_EQ(page.UrlAt(x, y), url) << x << ',' << y;
    }
    EXPECT_EQ(page.Document.UrlAt({0, 0}), (TUrlTarget{"rect", "t"}));
}

TEST(ImageMaps, WithoutAMapTheImagesOwnLinkCounts) {
    // The link's border takes one pixel, so 6,8 on the page is 5,7 in the picture.
    EXPECT_EQ(TestPage("<a href=a><img src=p20x20 ismap>").UrlAt(6, 8), "a?5,7");
    EXPECT_EQ(
        TestPage("<a href=a><img src=p9x9 usemap=m><map name=m><area coords='0,0,8,8' href=b>")
            .UrlAt(5, 5),
        "a");
}

}  // namespace
}  // namespace tovrik::html
