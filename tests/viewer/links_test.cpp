#include <QTest>

#include "viewer/reader_fixture.h"

namespace tovrik::viewer {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using ViewerLinks = ReaderFixture;

TEST_F(ViewerLinks, MouseShowsAndFollowsALinkIntoItsFrame) {
    OpenBook({{"index.htm", FrameSet("Frames", "a.htm")},
              {"menu.htm", Page("Menu", "<a href=b.htm#far target=main>Follow</a>")},
              {"a.htm", Page("A")},
              {"b.htm", Page("B")}});
    const QPoint link = VisibleViewers(View).at(0)->mapTo(&View, QPoint(25, 10));
    QTest::mouseMove(View.windowHandle(), link);
    EXPECT_EQ(Window.Status.back(), " URL: b.htm#far  Target: main");
    QTest::mouseClick(View.windowHandle(), Qt::LeftButton, {}, link);
    EXPECT_THAT(FrameTitles(), ElementsAre("Menu", "B"));
    EXPECT_EQ(Window.Address, "b.htm#far");

    Click("a.htm?query");
    EXPECT_THAT(FrameTitles(), ElementsAre("A"));
}

TEST_F(ViewerLinks, AnchorMeansThePageThatHoldsIt) {
    Click("#far");
    EXPECT_THAT(Visits(), IsEmpty());

    // This frame comes from the disk, as its file lies beside the book.
    Folder.Write("Books/a.htm", Page("A"));
    const std::string book = OpenBook(
        {{"index.htm", FrameSet("Frames", "a.htm")}, {"menu.htm", ""}, {"a.htm", Page("A")}});
    Click("#far");
    EXPECT_THAT(FrameTitles(), ElementsAre("A"));
    EXPECT_GT(View.GetActiveViewer()->ScrollPos(), 0);
    EXPECT_EQ(Visits().back(), book + "!a.htm#far");
}

TEST_F(ViewerLinks, EachStepOnDiskIsRecordedOnce) {
    const std::string first = Folder.Write("Site/a.htm", Page("A"));
    const std::string second = Folder.Write("Site/Sub/B.html", Page("B"));
    Go("Site/a.htm");
    Click("Sub/B.html#far", "_top");
    Click("#top");
    Click("../a.htm");
    EXPECT_THAT(Visits(), ElementsAre(first, second + "#far @_top", second + "#top", first));
}

TEST_F(ViewerLinks, OtherBooksAndFilesCountFromTheBooksFolder) {
    const std::string other = MakeBook("Books/More/Other.ebk", {{"intro.htm", Page("Intro")}});
    Folder.Write("Books/More/notes.htm", Page("Notes"));
    OpenBook();
    Click("more/other.ebk!intro.htm#far");
    EXPECT_EQ(Window.Title, "Intro");
    EXPECT_EQ(Window.Comments, 2);
    EXPECT_EQ(Visits().back(), other + "!intro.htm#far");

    Click("Other.ebk!intro.htm");
    EXPECT_EQ(Window.Comments, 2);
    Click("FILE://notes.htm");
    EXPECT_EQ(Window.Title, "Notes");
    EXPECT_FALSE(Reading.Source().IsOpen());
}

TEST_F(ViewerLinks, LinkToAMissingBookNamesTheBook) {
    Folder.Write("Books/intro.htm", Page("On disk"));
    OpenBook();
    Click("none.ebk!intro.htm");
    EXPECT_THAT(Text(), HasSubstr("none.ebk\"."));
}

TEST_F(ViewerLinks, PicturesOfOneBookDoNotShowInTheNext) {
    const auto book = [&](const std::string& name, QColor color) {
        MakeBook(name, {{"index.htm", "<img src=logo.png>"}, {"logo.png", Picture(color)}});
    };
    book("red.ebk", Qt::red);
    book("green.ebk", Qt::green);
    Folder.Write("menu.htm", "");
    Go(Folder.Write("shelf.htm", FrameSet("Shelf", "menu.htm")));
    Click("red.ebk", "main");
    EXPECT_TRUE(Shows(View, Qt::red));
    Click("green.ebk", "main");
    EXPECT_TRUE(Shows(View, Qt::green));
    Pages.GoBack();
    EXPECT_TRUE(Shows(View, Qt::red));
    EXPECT_EQ(Window.Title, "Shelf");
}

TEST_F(ViewerLinks, WebAddressesAndFullPathsStayInsideTheBook) {
    const std::string outside = Folder.Write("secret.htm", Page("Secret"));
    OpenBook();
    for (const std::string& url : Texts{"http://example.org/a.ebk", "mailto:me", outside}) {
        Click(url);
        EXPECT_EQ(Text(), "Error!Could not open document \"" + url + "\".");
        EXPECT_TRUE(Reading.Source().IsOpen());
    }

    Reading.OpenFile(outside);
    Click("http://example.org/", "_blank");
    EXPECT_THAT(std::exchange(User.Errors, {}),
                ElementsAre("Can't locate file: http://example.org/"));
}

TEST_F(ViewerLinks, SecondViewerKeepsItsPageWhenTheFirstClosesTheBook) {
    const std::string book =
        OpenBook({{"a.htm", Page("A", "<img src=red.png>")}, {"red.png", Picture(Qt::red)}});
    Click("a.htm#far", "nowhere");
    EXPECT_EQ(Window.Title, "Index");
    EXPECT_EQ(Window.Address, book);
    EXPECT_THAT(Visits(), ElementsAre(book + "!index.htm"));
    ASSERT_EQ(Window.Viewers.size(), 1U);
    Pages.CloseBook();

    TestViewer second(Ini);
    second.Reading.OpenCommandLine(Window.Viewers.front());
    EXPECT_EQ(second.Window.Title, "A");
    EXPECT_EQ(second.Window.Comments, 0);
    EXPECT_GT(second.View.GetActiveViewer()->ScrollPos(), 0);
    second.View.GetActiveViewer()->ScrollTo(0);
    EXPECT_TRUE(Shows(second.View, Qt::red));
}

TEST_F(ViewerLinks, SecondViewerShowsTheCopyWhenTheBookHasGone) {
    std::remove(OpenBook({{"a.htm", Page("A")}}).c_str());
    Click("a.htm", "_blank");
    Go("index.htm");

    TestViewer second(Ini);
    second.Reading.OpenCommandLine(Window.Viewers.at(0));
    EXPECT_EQ(second.Window.Title, "A");
    EXPECT_THAT(second.Visits(), IsEmpty());
}

TEST_F(ViewerLinks, NewWindowForAnotherBookOrFileLeavesThisBookOpen) {
    const std::string page = Folder.Write("Books/-page.htm", "");
    const std::string book = OpenBook();
    Click("other.ebk!a.htm", "_blank");
    Click("file://-page.htm#far", "_blank");
    Click("file://none.htm", "_blank");
    EXPECT_THAT(Window.Viewers,
                ElementsAre(Texts{Folder.Path("Books/other.ebk!a.htm")}, Texts{page + "#far"}));
    EXPECT_EQ(Reading.Source().BookFile(), book);
}

}  // namespace
}  // namespace tovrik::viewer
