/*
 * Checks how addresses turn into pages and how the history records and replays them, for books,
 * files on disk and frames. A test moves by Go, Click, a typed address or the history, then
 * compares what is on screen with the visits recorded and the errors told. An address into a book
 * reads book!entry#anchor, and a visit to a named frame ends in " @" and the frame's name.
 * Relative names depend on what was opened before, so the order of moves within a test matters.
 */
#include <algorithm>
#include <filesystem>
#include <random>

#include <QTest>

#include "engine/name_packer.h"
#include "engine/record_header.h"
#include "platform/errors.h"
#include "viewer/reader_fixture.h"

namespace tovrik::viewer {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using ViewerNavigation = ReaderFixture;

TEST_F(ViewerNavigation, BookOpensAtItsIndexPageInAnySpelling) {
    const std::string book = MakeBook("Books/Guide.ebk", {{"INDEX.HTML", Page("Index")}});
    // The index page is found in capitals even when case counts, so that search does not follow
    // the setting.
    Reading.Settings().IgnoreURLCase = false;
    for (const char* ending : {"", "!", "#far"}) {
        Go(book + ending);
        EXPECT_EQ(Window.Title, "Index") << ending;
        EXPECT_EQ(Window.Address, book + ending);
    }
    EXPECT_GT(View.GetActiveViewer()->ScrollPos(), 0);
    // Three addresses leave two visits: the plain book and the one ending in "!" lead to the same
    // entry, and a page that is already current is not recorded again.
    EXPECT_THAT(Visits(), ElementsAre(book + "!INDEX.HTML", book + "!INDEX.HTML#far"));
    EXPECT_THAT(Window.Status, testing::Contains("Extracting INDEX.HTML"));
    EXPECT_EQ(Window.Status.back(), "");
    // The comment is shown when a book is opened, so a count of one means that the later addresses
    // used the book already open.
    EXPECT_EQ(Window.Comments, 1);
}

TEST_F(ViewerNavigation, BookIsReopenedByAnotherSpellingOrFromTheAddressBox) {
    MakeBook("Books/Guide.ebk", {{"index.htm", Page("Index")}, {"a.htm", Page("A")}});
    Go("Books/Guide.ebk");
    Go("Guide.ebk!a.htm");
    EXPECT_EQ(Window.Comments, 1);
    // Another spelling counts as another book and opens it anew. The address box does so even for
    // a spelling already in use, which brings the count to three.
    Go("GUIDE.EBK!a.htm");
    EXPECT_EQ(Window.Comments, 2);
    Reading.OpenTypedAddress("Guide.ebk!a.htm");
    EXPECT_EQ(Window.Comments, 3);
    EXPECT_EQ(Window.Title, "A");
}

TEST_F(ViewerNavigation, PlainNameIsLookedUpInTheBookAsTheSettingSays) {
    Folder.Write("Books/Page.htm", Page("On disk"));
    OpenBook({{"Page.html", Page("In book")}});
    // Neither case nor the ending has to match: page.htm finds Page.html, and the book comes
    // before the folder, where Page.htm lies.
    Go("page.htm");
    EXPECT_EQ(Window.Title, "In book");

    Reading.Settings().IgnoreURLCase = false;
    Go("page.htm");
    EXPECT_EQ(Window.Title, "*** ERROR MESSAGE ***");
    // With case counting, only the ending is still forgiven. The book wins even over a file on
    // disk with exactly the typed name.
    Go("Page.htm");
    EXPECT_EQ(Window.Title, "In book");
}

TEST_F(ViewerNavigation, TypedNamesTakeDotsAndDoubledSlashesAsLinksDo) {
    const std::string book = OpenBook({{"a/side.htm", Page("Side")}});
    for (const char* name : {"./index.htm", "a//side.htm", "a/b/../side.htm", "./a/./side.htm"}) {
        // Leaves the error page up, so a typed name that did nothing could not pass. It also makes
        // sub the current folder, yet "./index.htm" must find the page at the top of the book.
        Go(book + "!sub/none.htm");
        Reading.OpenTypedAddress(name);
        EXPECT_NE(Window.Title, "*** ERROR MESSAGE ***") << name;
    }
    // Whatever the slashes and dots typed, the visit holds one plain form with a backslash.
    EXPECT_THAT(Visits(), testing::Contains(book + "!a\\side.htm"));
    // The first ".." cancels "a" and the second climbs above the top of the book, where nothing is
    // found.
    Reading.OpenTypedAddress("a/../../side.htm");
    EXPECT_EQ(Window.Title, "*** ERROR MESSAGE ***");
}

TEST_F(ViewerNavigation, MissingAndDamagedEntriesShowTheErrorPage) {
    const std::string book = MakeBook("Guide.ebk", {{"z.txt", Page("Z")}});
    Damage("Guide.ebk");
    // The tag must appear as text, so the name has to be escaped when the error page is built.
    // Failures inside a book are recorded as visits, unlike those on disk.
    for (const std::string name : {"<i>Missing.htm", "z.txt"}) {
        Go(book + '!' + name);
        EXPECT_EQ(Text(), "Error!Could not open document \"" + name + "\".");
        EXPECT_EQ(Visits().back(), book + '!' + name);
    }
}

TEST_F(ViewerNavigation, ADamagedBookOrNoneIsSaidSoOnceAndShowsWhatCouldBeRead) {
    MakeBook("Whole.ebk", {{"index.htm", Page("Index")}, {"z.htm", Page("Z")}});
    const std::string whole = Folder.Read("Whole.ebk");
    // The fixed seed gives the same noise at every run.
    std::mt19937 random(7);
    std::string noise(5000, '\0');
    std::ranges::generate(noise, [&random] { return static_cast<char>(random()); });
    const struct {
        const char* Name;
        std::string Bytes;
        const char* Title;
    } cases[] = {
        {"Empty.ebk", "", ""},
        {"Zeros.ebk", std::string(5000, '\0'), ""},
        {"Noise.ebk", noise, ""},
        {"Cut.ebk", whole.substr(0, whole.size() - 10), "Index"},
    };
    for (const auto& test : cases) {
        const std::string book = Folder.Write(test.Name, test.Bytes);
        // A title left by the previous case would otherwise hide that nothing was shown.
        Window.Title.clear();
        Go(book);
        EXPECT_THAT(User.Errors,
                    ElementsAre(book + " is damaged, or is not a book.\n\nOnly the pages that "
                                       "could be read before the damage can be shown."));
        EXPECT_EQ(Window.Title, test.Title) << test.Name;
        // A second address in the same damaged book must not bring the message again.
        Go(book + "!z.htm");
        EXPECT_EQ(User.Errors.size(), 1U) << test.Name;
        User.Errors.clear();
    }
    // The path is new to this viewer and the bytes are complete, so the earlier damage must leave
    // no trace.
    Go(Folder.Write("Whole.ebk", whole));
    EXPECT_EQ(Window.Title, "Index");
    EXPECT_THAT(User.Errors, IsEmpty());
}

// The directory takes from the memory of the pages, and only what the pages leave free.
TEST_F(ViewerNavigation, ABookOfMoreEntriesThanFitIsSaidSoOnceAndShowsThoseThatFit) {
    const std::string book = MakeBook("Large.ebk", {{"index.htm", Page("Index")}});
    std::string records;
    // Adds 5000 entries, z10000.htm to z14999.htm, each a header with a name and no contents. They
    // open as empty pages, which tells them from missing ones.
    for (int entry = 10000; entry < 15000; ++entry) {
        tRecordHeader header = NewHeader(RecordKind::Entry);
        header.Name = PackName("z" + std::to_string(entry) + ".htm").value();
        records += EncodeHeader(header);
    }
    Folder.Write("Large.ebk", Folder.Read("Large.ebk") + records);
    MemoryBudget& memory = *Reading.Source().Memory();
    // Takes the budget down to its last 100,000, as pages held in memory would, so the directory
    // cannot hold every entry.
    const std::int64_t pages = memory.Free() - 100'000;
    ASSERT_TRUE(memory.Take(pages));

    Go(book);
    EXPECT_THAT(User.Errors, ElementsAre(book + " has more entries than the viewer can hold in "
                                                "memory.\n\nOnly the pages among its first "
                                                "entries, as many as fit, can be shown."));
    EXPECT_EQ(Window.Title, "Index");
    EXPECT_GT(memory.InUse(), pages);
    // The first added entry fits and opens empty; the last does not and gets the error page.
    Go(book + "!z10000.htm");
    EXPECT_THAT(Text(), IsEmpty());
    Go(book + "!z14999.htm");
    EXPECT_EQ(Text(), "Error!Could not open document \"z14999.htm\".");
    EXPECT_EQ(User.Errors.size(), 1U);
    User.Errors.clear();

    Pages.CloseBook();
    // Closing must give back exactly what the directory took, or each book opened would leave less
    // for the next.
    EXPECT_EQ(memory.InUse(), pages);
    memory.GiveBack(pages);
    // With the budget free again the same book fits whole, so the earlier limit must not stick to
    // it.
    Go(book + "!z14999.htm");
    EXPECT_THAT(Text(), IsEmpty());
    EXPECT_THAT(User.Errors, IsEmpty());
}

TEST_F(ViewerNavigation, MissingBookShowsTheErrorPageAndLeavesNoneOpen) {
    OpenBook();
    // The name is taken relative to the open book's folder. That book is given up even though the
    // new one does not exist, and the error names the missing book, not its entry.
    Go("None.ebk!a.htm");
    EXPECT_THAT(Text(), HasSubstr("Could not open document \"" + Folder.Path("Books/None.ebk\".")));
    EXPECT_FALSE(Reading.Source().IsOpen());
    EXPECT_FALSE(View.FrameHookActive());
    EXPECT_EQ(Visits().back(), Folder.Path("Books/None.ebk!a.htm"));
}

TEST_F(ViewerNavigation, MissingFileOrFolderThrowsAndRecordsNothing) {
    EXPECT_THROW(Go("none.htm"), EInOutError);
    EXPECT_THROW(Go("none/a.htm"), EInOutError);
    // An empty address changes nothing: the box keeps the one that failed last.
    Go("");
    EXPECT_EQ(Window.Address, "none/a.htm");
    EXPECT_THAT(Visits(), IsEmpty());
}

TEST_F(ViewerNavigation, OddFoldersAndNamesWorkOnEveryRoad) {
    // The names hold the characters that divide an address, "!", "#", "@" and "?", besides blanks
    // and Cyrillic letters. An address has to be split at the right one of several: in "C#
    // x!.htm#far" only the last "#" starts an anchor.
    const std::string odd = "Wow! C# me @home? Книги/";
    const std::string book = MakeBook(odd + "A b!.ebk", {{"C# x!.htm", Page("In book")}});
    const std::string page = Folder.Write(odd + "p #1.htm", Page("On disk"));
    Go(page + "#far");
    EXPECT_GT(View.GetActiveViewer()->ScrollPos(), 0);
    Lists.SetBookmark();
    Click("A b!.ebk!C# x!.htm#far");
    EXPECT_EQ(Window.Title, "In book");
    EXPECT_GT(View.GetActiveViewer()->ScrollPos(), 0);

    Pages.GoBack();
    EXPECT_EQ(Window.Title, "On disk");
    Pages.GoForward();
    EXPECT_EQ(Window.Title, "In book");
    Window.NextPick = page + "#far";
    Lists.PickBook();
    EXPECT_EQ(Window.Title, "On disk");
    // Back and forward add nothing; the third visit comes from the picked bookmark.
    EXPECT_THAT(Visits(), ElementsAre(page + "#far", book + "!C# x!.htm#far", page + "#far"));
}

TEST_F(ViewerNavigation, FramesShowPagesPicturesTextsAndErrors) {
    // The link's capitals differ from the entry's name, so pictures within pages ignore case as
    // well.
    OpenBook({{"menu.htm", Page("Menu", "<img src=Images/Red.PNG>")},
              {"images/red.png", Picture(Qt::red)},
              {"green.png", Picture(Qt::green)},
              {"notes.txt", "<b>plain"},
              {"picture.htm", FrameSet("", "green.png")},
              {"text.htm", FrameSet("", "notes.txt")},
              {"broken.htm", FrameSet("", "none.gif")}});
    Go("picture.htm");
    EXPECT_TRUE(Shows(View, Qt::red));
    EXPECT_TRUE(Shows(View, Qt::green));
    Go("text.htm");
    // The tag is shown as written, so a text file in a frame is not read as HTML.
    EXPECT_EQ(Text(), "<b>plain");
    Go("broken.htm");
    EXPECT_THAT(Text(), HasSubstr("Could not open document \"none.gif\"."));
}

TEST_F(ViewerNavigation, KeyboardScrollsTheMainFrame) {
    OpenBook(
        {{"index.htm", FrameSet("", "a.htm")}, {"menu.htm", Page("Menu")}, {"a.htm", Page("A")}});
    // The key goes to the view as a whole, with no frame clicked first, and must reach the second
    // frame, not the menu.
    QTest::keyClick(View.windowHandle(), Qt::Key_PageDown);
    EXPECT_GT(VisibleViewers(View).at(1)->ScrollPos(), 0);
}

TEST_F(ViewerNavigation, NewPageAfterBackDropsWhatLayAhead) {
    const std::string book = OpenBook({{"b.htm", Page("B")}, {"c.htm", Page("C")}});
    // At the first visit there is nothing to go back to, so this must change nothing; the same
    // holds for the forward move below at the last visit.
    Pages.GoBack();
    Go("b.htm");
    // The repeat is not recorded. If it were, the single step back below would show B again.
    Go("b.htm");
    Pages.GoForward();
    Pages.GoBack();
    EXPECT_EQ(Window.Title, "Index");
    Go("c.htm");
    EXPECT_THAT(Visits(), ElementsAre(book + "!index.htm", book + "!c.htm"));
}

TEST_F(ViewerNavigation, BackBringsTheFrameSetOfAFramedPageBack) {
    const std::string book = OpenBook({{"index.htm", FrameSet("Frames", "a.htm")},
                                       {"menu.htm", Page("Menu")},
                                       {"a.htm", Page("A")},
                                       {"b.htm", Page("B")}});
    Go("b.htm", "main");
    Go("b.htm", "main");
    // This page replaces the whole window, so going back must load index.htm again and then put
    // b.htm, not the a.htm it names, into the main frame.
    Go("a.htm");
    Pages.GoBack();
    EXPECT_THAT(FrameTitles(), ElementsAre("Menu", "B"));
    EXPECT_EQ(Window.Title, "Frames");
    EXPECT_THAT(Window.Viewers, IsEmpty());
    // Visits to a frame are kept even when repeated, unlike those to the whole window.
    EXPECT_THAT(Visits(), ElementsAre(book + "!index.htm", book + "!b.htm @main",
                                      book + "!b.htm @main", book + "!a.htm"));
}

TEST_F(ViewerNavigation, VisitsLeftAtAnAnchorComeBackToThePixel) {
    // The picture puts the anchor between two steps of the scroll bar.
    OpenBook({{"index.htm", FrameSet("Frames", "menu.htm")},
              {"menu.htm", Page("Menu")},
              {"a.htm", Page("A", "<img width=10 height=7>")},
              {"b.htm", Page("B")}});
    for (const std::string target : {"_top", "main"}) {
        SCOPED_TRACE(target);
        Go("index.htm");
        Click("a.htm#far", target);
        // Comparing pixels is stricter than comparing scroll steps, since the anchor lies between
        // two of them.
        const QImage left = View.grab().toImage();
        Click("b.htm", target);
        Pages.GoBack();
        EXPECT_EQ(View.grab().toImage(), left);
        // Stepping past the visit and forward again reaches it from the other side, where the
        // place must be kept too.
        Pages.GoBack();
        Pages.GoForward();
        EXPECT_EQ(View.grab().toImage(), left);
    }
}

TEST_F(ViewerNavigation, FramesThatComeBackReadOnlyThePagesOfTheirVisit) {
    OpenBook({{"index.htm", FrameSet("Frames", "a.htm")},
              {"menu.htm", Page("Menu")},
              {"a.htm", Page("A")},
              {"b.htm", Page("B")},
              {"c.htm", Page("C")}});
    Click("b.htm", "main");
    Go("c.htm");
    for (const auto move : {&Navigator::GoBack, &Navigator::GoForward, &Navigator::GoBack}) {
        // Cleared before each move, so only the last step back is judged. a.htm must be missing
        // from its messages, although index.htm names it for the frame.
        Window.Status.clear();
        (Pages.*move)();
    }
    EXPECT_THAT(FrameTitles(), ElementsAre("Menu", "B"));
    std::erase(Window.Status, "");
    EXPECT_THAT(Window.Status,
                ElementsAre("Extracting index.htm", "Extracting menu.htm", "Extracting b.htm"));
}

TEST_F(ViewerNavigation, ClosingABookEmptiesTheFramesThatShowedItsPages) {
    Folder.Write("menu.htm", Page("Menu"));
    Go(Folder.Write("shelf.htm", FrameSet("Shelf", "menu.htm")));
    Go(MakeBook("red.ebk", {{"index.htm", Page("Red", "<a href=#far>Far</a>")}}), "main");
    // Moving to an anchor changes the frame's address, but the page in it still comes from the
    // book and must go with it.
    Click("#far");
    ASSERT_THAT(FrameTitles(), ElementsAre("Menu", "Red"));
    Pages.CloseBook();
    EXPECT_THAT(FrameTitles(), ElementsAre("Menu"));
    // A reload must not fetch the closed book's page again.
    Pages.Reload();
    EXPECT_THAT(FrameTitles(), ElementsAre("Menu"));
    EXPECT_EQ(Window.Title, "Shelf");
}

TEST_F(ViewerNavigation, FrameWhosePageHasGoneShowsItsErrorPageAtBackAndTheOthersTheirs) {
    Folder.Write("menu.htm", Page("Menu"));
    Folder.Write("a.htm", Page("A"));
    const std::string gone = Folder.Write("gone.htm", Page("Gone"));
    const std::string frames = Folder.Write("frames.htm", FrameSet("Frames", "a.htm"));
    Go(frames);
    // Scrolls the menu to a place it would not have by itself, so that a frame set made again must
    // restore it.
    View.SetFramePosition("_frame1", {12, 3});
    const int menuScroll = VisibleViewers(View).at(0)->ScrollPos();
    Click("gone.htm", "main");
    Click("a.htm", "main");
    Go(Folder.Write("c.htm", Page("C")));
    // Removed only now, so the history already holds the visit and meets the missing file on the
    // way back.
    std::filesystem::remove(gone);

    const auto showsTheErrorPageInItsFrame = [&] {
        EXPECT_THAT(FrameTitles(), ElementsAre("Menu", ""));
        EXPECT_EQ(Text(), "Can't load " + gone);
        EXPECT_EQ(VisibleViewers(View).at(0)->ScrollPos(), menuScroll);
        EXPECT_EQ(Window.Title, "Frames");
        EXPECT_EQ(Window.Address, gone);
        // The visits are frames, gone, a and c, numbered from 0, so the failed page still counts
        // as reached.
        EXPECT_EQ(Pages.Visited().HistIndex(), 1);
    };
    // The frame set is made again.
    Pages.GoBack();
    // The first step, from c.htm to a.htm, builds the frame set; the second loads gone.htm into
    // its frame.
    Pages.GoBack();
    showsTheErrorPageInItsFrame();
    // The frame alone loads.
    Pages.GoForward();
    Pages.GoBack();
    showsTheErrorPageInItsFrame();
    EXPECT_THAT(Visits(), ElementsAre(frames, gone + " @main", Folder.Path("a.htm") + " @main",
                                      Folder.Path("c.htm")));
}

TEST_F(ViewerNavigation, PageForAFrameThatWentWithItsBookTakesTheWholeWindow) {
    const std::string book =
        OpenBook({{"index.htm", FrameSet("Frames", "menu.htm")}, {"menu.htm", Page("Menu")}});
    const std::string other = MakeBook("Other.ebk", {{"index.htm", Page("Other")}});
    const std::string page = Folder.Write("page.htm", Page("On disk"));
    // Opening the other book closes the one that supplied the frame set, and the main frame goes
    // with it. The page then fills the window and its visit carries no frame name.
    Go(other, "main");
    EXPECT_THAT(FrameTitles(), ElementsAre("Other"));
    Go(book);
    Go(page, "main");
    EXPECT_THAT(FrameTitles(), ElementsAre("On disk"));
    EXPECT_EQ(Window.Title, "On disk");
    EXPECT_THAT(Window.Viewers, IsEmpty());
    EXPECT_THAT(Visits(),
                ElementsAre(book + "!index.htm", other + "!index.htm", book + "!index.htm", page));
}

TEST_F(ViewerNavigation, FailedHistoryMoveDoesNotStopTheRecording) {
    const std::string gone = Folder.Write("gone.htm", Page("Gone"));
    Go(gone);
    Go(Folder.Write("b.htm", Page("B")));
    std::remove(gone.c_str());
    // Here the missing page would fill the whole window, so the error is thrown and not shown in a
    // frame.
    EXPECT_THROW(Pages.GoBack(), EInOutError);
    Go(Folder.Write("c.htm", Page("C")));
    // The step back counts although it failed: the history stands at gone.htm, so c.htm drops
    // b.htm and follows it. If the exception left recording switched off, c.htm would be missing.
    EXPECT_THAT(Visits(), ElementsAre(gone, Folder.Path("c.htm")));
}

}  // namespace
}  // namespace tovrik::viewer
