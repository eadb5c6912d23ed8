#include "viewer/reader_fixture.h"

namespace tovrik::viewer {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using ViewerLists = ReaderFixture;

TEST_F(ViewerLists, BookmarkHoldsTheNameInTheBookHoweverThePageWasReached) {
    Lists.SetBookmark();
    const std::string book = OpenBook({{"a.htm", Page("A")}, {"b.htm", Page("B")}});
    Lists.SetBookmark();
    Go(book + "!A.HTM#far");
    Click("b.htm");
    View.SetHistoryIndex(1);
    Lists.SetBookmark();
    Pages.GoBack();
    Lists.SetBookmark();

    std::string section = book;
    std::erase(section, '/');
    EXPECT_THAT(Folder.Read("qzviewer.ini"),
                testing::EndsWith("[NonEBKFiles]\nMark1=" + book + "\n\n[" + section +
                                  "]\nMark1=index.htm\nMark2=a.htm\n"));
}

TEST_F(ViewerLists, BookmarksLeadBackInTheNextRunWithOrWithoutTheirFrame) {
    const std::string book = OpenBook({{"index.htm", FrameSet("Frames", "menu.htm")},
                                       {"menu.htm", Page("Menu")},
                                       {"a.htm", Page("A")}});
    Click("a.htm", "main");
    Lists.SetBookmark();

    TestViewer next(Ini);
    next.Window.NextPick = book;
    next.Lists.PickBook();
    EXPECT_EQ(next.Window.LastList->Caption, "List of Books");
    next.Window.NextPick = "a.htm @main";
    next.Lists.PickBookmark();
    EXPECT_EQ(next.Window.LastList->Caption, "Bookmark List for " + BookmarkSection(book));
    EXPECT_THAT(next.FrameTitles(), ElementsAre("Menu", "A"));

    next.Go("menu.htm");
    next.Window.NextPick = "a.htm @main";
    next.Lists.PickBookmark();
    EXPECT_THAT(next.FrameTitles(), ElementsAre("A"));
    EXPECT_THAT(next.Window.Viewers, IsEmpty());
}

TEST_F(ViewerLists, BookmarkOnDiskHoldsThePageInTheFrame) {
    Folder.Write("menu.htm", Page("Menu"));
    const std::string page = Folder.Write("a.htm", Page("A"));
    const std::string frames = Folder.Write("frames.htm", FrameSet("Frames", "menu.htm"));
    Go(frames);
    Click("a.htm", "main");
    Lists.SetBookmark();

    Go(frames);
    Window.NextPick = page + " @main";
    Lists.PickBookmark();
    EXPECT_EQ(Window.LastList->Caption, "Bookmark List for NonEBKFiles");
    EXPECT_THAT(FrameTitles(), ElementsAre("Menu", "A"));
}

TEST_F(ViewerLists, HistoryListMovesWithoutRecordingAndCancelChangesNothing) {
    const std::string book = OpenBook({{"a.htm", Page("A")}});
    Go("a.htm");
    Lists.PickFromHistory();
    EXPECT_EQ(Window.LastList->Highlighted, 1);
    EXPECT_EQ(Pages.Visited().HistIndex(), 1);

    Window.NextPick = book + "!index.htm";
    Lists.PickFromHistory();
    EXPECT_EQ(Window.Title, "Index");
    EXPECT_EQ(Visits().size(), 2U);
    EXPECT_TRUE(Pages.Visited().CanGoForward());
}

TEST_F(ViewerLists, BookWithoutIndexPageOffersItsContents) {
    Lists.PickFromContents();
    EXPECT_FALSE(Window.LastList);

    const std::string book =
        MakeBook("x.ebk", {{"b.htm", Page("B")}, {"A.gif", ""}, {"C.wav", ""}});
    Go(book);
    EXPECT_EQ(Window.LastList->Caption, "Table of Contents for file " + book);
    EXPECT_THAT(Window.LastList->Items, ElementsAre("  A.gif", "  b.htm", "  C.wav"));
    EXPECT_THAT(Visits(), IsEmpty());

    Window.NextPick = "  b.htm";
    Go(book);
    EXPECT_EQ(Window.Title, "B");
    EXPECT_THAT(Visits(), ElementsAre(book + "!b.htm"));
}

TEST_F(ViewerLists, ContentsCancelledForTheNextBookLeaveNothingOfTheLast) {
    OpenBook();
    const std::string next = MakeBook("x.ebk", {{"b.htm", Page("B")}});
    Reading.OpenFile(next);
    ASSERT_TRUE(Window.LastList);
    EXPECT_THAT(VisibleViewers(View), IsEmpty());
    EXPECT_EQ(Text(), "");
    Pages.Reload();
    EXPECT_THAT(VisibleViewers(View), IsEmpty());
    EXPECT_EQ(Reading.Source().BookFile(), next);
}

}  // namespace
}  // namespace tovrik::viewer
