/*
 * Drives a viewer through its bookmarks, its history list and the contents of books, and judges it
 * by the page on screen, the lists it offers and the text of qzviewer.ini. A choice is put in
 * Window.NextPick before the call that shows a list; with none set the list is cancelled but can
 * still be read in Window.LastList. The fixture's own viewer runs before a test body starts. Tests
 * that need another run build a TestViewer on the same ini file, which carries the marks over.
 */
#include <iterator>
#include <utility>
#include <vector>

#include <QApplication>
#include <QTest>
#include <QWheelEvent>

#include "engine/book_writer.h"
#include "platform/paths.h"
#include "viewer/reader_fixture.h"

namespace tovrik::viewer {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using ViewerLists = ReaderFixture;

// Four marks are asked for and three are kept. The call before any book is open adds nothing; the
// others give index.htm, a.htm and a.htm#far. The page was asked for as A.HTM, yet its marks have
// the book's own spelling.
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

    EXPECT_THAT(Folder.Read("qzviewer.ini"),
                testing::EndsWith("[NonEBKFiles]\nMark1=" + book + "\n\n[" + book +
                                  "]\nMark1=index.htm\nMark2=a.htm\nMark3=a.htm#far\n"));
}

TEST_F(ViewerLists, BooksWhosePathsDifferOnlyInTheirSlashesOrCaseKeepTheirOwnBookmarks) {
    // Without slashes the first two paths both end in colabc.ebk. The third differs from the first
    // by one capital, so the disk must tell case apart or it would overwrite that book. MakeBook
    // uses the same "pages" folder for each book; a braced list builds its elements in order, so
    // the books do not mix.
    const std::vector<std::pair<std::string, std::string>> books = {
        {MakeBook("col/a/bc.ebk", {{"index.htm", Page("Index")}, {"one.htm", Page("One")}}),
         "one.htm"},
        {MakeBook("col/ab/c.ebk", {{"index.htm", Page("Index")}, {"two.htm", Page("Two")}}),
         "two.htm"},
        {MakeBook("col/A/bc.ebk", {{"index.htm", Page("Index")}, {"six.htm", Page("Six")}}),
         "six.htm"},
    };
    for (const auto& [book, page] : books) {
        Go(book + "!" + page);
        Lists.SetBookmark();
    }

    for (const auto& [book, page] : books) {
        TestViewer next(Ini);
        next.Go(book);
        // No pick is set, so the list is noted and cancelled. Setting one mark in a new book has
        // left two entries, index.htm and then the page itself.
        next.Lists.PickBookmark();
        EXPECT_THAT(next.Window.LastList->Items, ElementsAre("index.htm", page)) << book;
    }
}

// Earlier versions named the section after the path without its slashes.
TEST_F(ViewerLists, BookmarksOfTheFormerSectionAreReadAndMoveOverWithTheNextMark) {
    const std::string book = MakeBook(
        "col/a/bc.ebk", {{"index.htm", Page("Index")}, {"a.htm", Page("A")}, {"b.htm", Page("B")}});
    std::string former = book;
    // The path /t/col/a/bc.ebk would become tcolabc.ebk.
    std::erase(former, '/');
    const std::string formerSection = "[" + former + "]\nMark1=index.htm\nMark2=a.htm#far\n";
    // The fixture's viewer is already running, so these marks are found only if the file is read
    // after the start.
    Folder.Write("qzviewer.ini", formerSection);
    Go(book);
    Window.NextPick = "a.htm#far";
    Lists.PickBookmark();
    EXPECT_EQ(Window.Title, "A");

    Click("b.htm");
    Lists.SetBookmark();
    // The former section stays as it was at the start of the file, while the new one at its end
    // takes over both marks and adds b.htm as Mark3.
    EXPECT_THAT(Folder.Read("qzviewer.ini"), testing::StartsWith(formerSection));
    EXPECT_THAT(
        Folder.Read("qzviewer.ini"),
        testing::EndsWith("[" + book + "]\nMark1=index.htm\nMark2=a.htm#far\nMark3=b.htm\n"));
}

TEST_F(ViewerLists, BookmarksLeadBackInTheNextRunWithOrWithoutTheirFrame) {
    // index.htm is given here, so OpenBook keeps this frame set and does not add its plain index
    // page. Both frames start on menu.htm; the click puts a.htm in "main", and the mark reads
    // "a.htm @main".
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

    // The set of the frame comes back from the history of the window, as far as it goes.
    next.Go("menu.htm");
    // Going to menu.htm has put a single page in place of the frame set, but this window has
    // visited the set and can show it again. The third viewer starts at menu.htm without such a
    // visit, so a.htm comes up alone.
    next.Window.NextPick = "a.htm @main";
    next.Lists.PickBookmark();
    EXPECT_THAT(next.FrameTitles(), ElementsAre("Menu", "A"));
    TestViewer third(Ini);
    third.Go(book + "!menu.htm");
    third.Window.NextPick = "a.htm @main";
    third.Lists.PickBookmark();
    EXPECT_THAT(third.FrameTitles(), ElementsAre("A"));
    EXPECT_THAT(next.Window.Viewers, IsEmpty());
    EXPECT_THAT(third.Window.Viewers, IsEmpty());
}

TEST_F(ViewerLists, BookmarkNotesThePageThatTheReaderLastClickedIntoOrScrolled) {
    const std::string book = OpenBook({{"index.htm", FrameSet("Frames", "a.htm")},
                                       {"menu.htm", Page("Menu")},
                                       {"a.htm", Page("A")},
                                       {"b.htm", Page("B")},
                                       {"c.htm", Page("C")}});
    const auto centre = [this](std::size_t frame) {
        const html::TPageView& viewer = *VisibleViewers(View).at(frame);
        return viewer.mapTo(&View, viewer.rect().center());
    };
    Click("b.htm#far", "main");
    const QPoint menu = centre(0);
    // One notch of the wheel towards the reader, -120 in Qt's eighths of a degree, scrolls the
    // menu down although the last link went to "main".
    QWheelEvent turn(menu, View.mapToGlobal(menu), {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
    // As Qt hands it on from the panel under the mouse.
    QApplication::sendEvent(View.childAt(menu)->parentWidget(), &turn);
    ASSERT_GT(VisibleViewers(View).at(0)->ScrollPos(), 0);
    Lists.SetBookmark();

    Go("c.htm", "_frame1");
    // View has no parent, so its coordinates are also those of its window. The click lands in the
    // right frame after c.htm was loaded elsewhere: the mark must name the page clicked into, not
    // the one loaded last.
    QTest::mouseClick(View.windowHandle(), Qt::LeftButton, {}, centre(1));
    Lists.SetBookmark();
    EXPECT_THAT(Folder.Read("qzviewer.ini"),
                testing::EndsWith("Mark1=index.htm\nMark2=menu.htm\nMark3=b.htm @main\n"));
}

TEST_F(ViewerLists, BookmarkOnDiskHoldsThePageInTheFrame) {
    Folder.Write("menu.htm", Page("Menu"));
    const std::string page = Folder.Write("a.htm", Page("A"));
    const std::string frames = Folder.Write("frames.htm", FrameSet("Frames", "menu.htm"));
    Go(frames);
    Click("a.htm", "main");
    Lists.SetBookmark();

    Go(frames);
    // A page on disk is marked by its full path. Such marks share the section NonEBKFiles with the
    // names of the books.
    Window.NextPick = page + " @main";
    Lists.PickBookmark();
    EXPECT_EQ(Window.LastList->Caption, "Bookmark List for NonEBKFiles");
    EXPECT_THAT(FrameTitles(), ElementsAre("Menu", "A"));
}

// Kept as a page alone, a mark made in a frame without a name cannot bring the page into the
// frame of another set. The values written before, with the place of the frame, are read the same.
TEST_F(ViewerLists, BookmarkOfAFrameWithoutANameHoldsThePageAlone) {
    const std::string book = OpenBook({{"index.htm",
                                        "<frameset cols='50%,*'><frame src=menu.htm>"
                                        "<frame src=a.htm></frameset>"},
                                       {"two.htm",
                                        "<frameset cols='50%,*'><frame src=menu.htm>"
                                        "<frame src=b.htm></frameset>"},
                                       {"menu.htm", Page("Menu")},
                                       {"a.htm", Page("A")},
                                       {"b.htm", Page("B")},
                                       {"p1.htm", Page("P1")}});
    // Click is given no target and acts on the active frame. The focus makes that the right one,
    // so p1.htm replaces a.htm and not the menu.
    VisibleViewers(View).at(1)->setFocus();
    Click("p1.htm#far");
    ASSERT_THAT(FrameTitles(), ElementsAre("Menu", "P1"));
    Lists.SetBookmark();
    EXPECT_THAT(Folder.Read("qzviewer.ini"),
                testing::EndsWith("Mark1=index.htm\nMark2=p1.htm#far\n"));
    // The new line joins the book's section because that section ends the file. It is numbered 3
    // because reading stops at a gap in the numbers.
    Folder.Write("qzviewer.ini", Folder.Read("qzviewer.ini") + "Mark3=p1.htm @_frame2\n");

    for (const std::string mark : {"p1.htm#far", "p1.htm @_frame2"}) {
        TestViewer next(Ini);
        // Another set is on screen when the mark is picked. Had the page gone into one of its
        // frames, the titles would be "Menu" and "P1" and not "P1" alone.
        next.Go(book + "!two.htm");
        next.Window.NextPick = mark;
        next.Lists.PickBookmark();
        EXPECT_THAT(next.FrameTitles(), ElementsAre("P1")) << mark;
        EXPECT_THAT(next.Window.Viewers, IsEmpty());
    }
}

// The list of books names a book as the reader opened it, and its section has that name.
TEST_F(ViewerLists, BookmarksKeptUnderTheNameTheBookWasOpenedByAreFound) {
    const std::string book = MakeBook(
        "Books/x.ebk", {{"index.htm", Page("Index")}, {"a.htm", Page("A")}, {"b.htm", Page("B")}});
    Folder.Write("qzviewer.ini",
                 "[NonEBKFiles]\nMark1=x.ebk\n\n[x.ebk]\nMark1=index.htm\nMark2=a.htm#far\n");
    ChangeDirectory(Folder.Path("Books"));
    Go("x.ebk");
    Window.NextPick = "a.htm#far";
    Lists.PickBookmark();
    EXPECT_EQ(Window.Title, "A");
    // The anchor lies half way down the page, so a position above 0 shows that #far was followed.
    EXPECT_GT(View.GetActiveViewer()->ScrollPos(), 0);

    Click("b.htm");
    Lists.SetBookmark();
    EXPECT_THAT(Folder.Read("qzviewer.ini"),
                testing::EndsWith("[NonEBKFiles]\nMark1=x.ebk\n\n[x.ebk]\nMark1=index.htm\n"
                                  "Mark2=a.htm#far\nMark3=b.htm\n"));
}

TEST_F(ViewerLists, HistoryListMovesWithoutRecordingAndCancelChangesNothing) {
    const std::string book = OpenBook({{"a.htm", Page("A")}});
    Go("a.htm");
    // Visits are numbered from 0, oldest first: index.htm is 0, and a.htm is 1 and highlighted.
    // With no pick the position stays at 1.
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
    // The order ignores case; by bytes, C.wav would come before b.htm. Each item starts with two
    // blanks, which a pick must repeat.
    EXPECT_THAT(Window.LastList->Items, ElementsAre("  A.gif", "  b.htm", "  C.wav"));
    EXPECT_THAT(Visits(), IsEmpty());

    Window.NextPick = "  b.htm";
    Go(book);
    EXPECT_EQ(Window.Title, "B");
    EXPECT_THAT(Visits(), ElementsAre(book + "!b.htm"));
}

// Whatever its name holds, an entry chosen from the contents is that entry of the book, never a
// file of the disk nor another book. A name with a forward slash, as a stranger's book may store
// it, is never found, for names are asked for with backslashes: it shows its error page.
TEST_F(ViewerLists, ContentsOpenTheEntryChosenWhateverItsNameHolds) {
    // Decoys on the disk: a name such as a.ebk!b.htm#c must not be taken apart and lead to one of
    // these.
    Folder.Write("x.htm", "<title>Disk</title>The disk's own x.htm");
    Folder.Write("b.htm", "<title>Disk</title>The disk's own b.htm");
    const std::string onDisk = Folder.Path("x.htm");
    struct Case {
        std::string Name;
        bool IsFound;
    };
    const Case cases[] = {
        {"/etc/passwd", false}, {"\\etc\\shadow", true}, {onDisk, false},
        {"C:\\x.htm", true},    {"a.ebk!b.htm#c", true}, {"..\\x.htm", true},
        {"#x.htm", true},       {"x.ebk", true},         {"index.htm#x", true},
    };
    // Written with BookWriter, since MakeBook first stores each entry as a file under its own
    // name, and a name with slashes would become a path.
    const std::string book = Folder.Path("names.ebk");
    {
        BookWriter writer(HostFileSystem(), book);
        writer.WriteSignature({});
        for (const Case& c : cases) {
            // The same scratch file serves for every entry. Its text repeats the entry's name, so
            // the page shown tells which entry was opened.
            writer.AddFile(0, Folder.Write("page", "<title>Entry</title>Entry " + c.Name), c.Name);
        }
        writer.Book().Finish();
    }
    Go(book);
    ASSERT_TRUE(Window.LastList);
    ASSERT_EQ(Window.LastList->Items.size(), std::size(cases));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Window.NextPick = "  " + c.Name;
        Lists.PickFromContents();
        EXPECT_EQ(Reading.Source().BookFile(), book);
        EXPECT_EQ(Text(), c.IsFound ? "Entry " + c.Name
                                    : "Error!Could not open document \"" + c.Name + "\".");
    }  // Nor do their addresses in the history lead out of the book.
    // Starting at 1 makes one step fewer than there are entries: eight steps back after nine
    // picks.
    for (int visit = 1; visit < std::ssize(cases); ++visit) {
        Pages.GoBack();
        EXPECT_EQ(Reading.Source().BookFile(), book);
        EXPECT_THAT(Text(), testing::AnyOf(testing::StartsWith("Entry "),
                                           testing::StartsWith("Error!Could not open document")));
    }
}

TEST_F(ViewerLists, ContentsListWhatTheMemoryLeftCanHoldAndSaySo) {
    // index.htm is put in here and not left to OpenBook, which would add it to its own copy:
    // `entries` must match the 201 entries of the book when it is used below.
    Entries entries{{"index.htm", Page("Index")}};
    for (int i = 0; i < 200; ++i) {
        // The numbers 1000 to 1199 all have four digits, so the order of the map is also their
        // numeric order. Each name is 108 characters long.
        entries.emplace(std::string(100, 'n') + std::to_string(1000 + i) + ".htm", "");
    }
    OpenBook(entries);
    const std::shared_ptr<MemoryBudget> memory = Reading.Source().Memory();
    Lists.PickFromContents();
    EXPECT_EQ(Window.LastList->Items.size(), 201U);
    EXPECT_EQ(Window.LastList->Note, "");

    html::MemoryCharge pages(memory);
    // This leaves 10,000 bytes free. A hundred names of 108 characters need 10,800, so the list
    // must stop short of 100 items.
    ASSERT_TRUE(pages.Take(memory->Free() - 10'000));
    const std::int64_t held = memory->InUse();
    Lists.PickFromContents();
    const PickList& list = *Window.LastList;
    ASSERT_GT(list.Items.size(), 10U);
    ASSERT_LT(list.Items.size(), 100U);
    EXPECT_EQ(list.Items.front(), "  index.htm");
    EXPECT_EQ(list.Items.back(), "  " + std::next(entries.begin(), list.Items.size() - 1)->first);
    EXPECT_EQ(list.Note,
              "This book has more entries than the viewer can list in the memory it has left: the "
              "list shows the first " +
                  std::to_string(list.Items.size()) + " of 201.");
    // Given back when the list closes.
    EXPECT_EQ(memory->InUse(), held);
}

// The last book is closed before the contents of the next are shown, but its page stays on screen
// until another takes its place: nothing of it is left to reload.
TEST_F(ViewerLists, ContentsCancelledForTheNextBookLeaveThePageOfTheLastOnScreen) {
    OpenBook();
    const std::string next = MakeBook("x.ebk", {{"b.htm", Page("B")}});
    // No pick is set, so the contents are cancelled. By then the reader's source is already the
    // next book, while Index is still shown.
    Reading.OpenFile(next);
    ASSERT_TRUE(Window.LastList);
    EXPECT_EQ(Reading.Source().BookFile(), next);
    EXPECT_THAT(FrameTitles(), ElementsAre("Index"));
    EXPECT_EQ(Window.Title, "Index");
    EXPECT_THAT(TemporaryFiles(), IsEmpty());

    // Reloading clears the view: Index came from a book that is closed, and no page of x.ebk has
    // been chosen.
    Pages.Reload();
    EXPECT_THAT(VisibleViewers(View), IsEmpty());
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(Reading.Source().BookFile(), next);

    Window.NextPick = "  b.htm";
    Lists.PickFromContents();
    EXPECT_THAT(FrameTitles(), ElementsAre("B"));
    Pages.GoBack();
    EXPECT_THAT(FrameTitles(), ElementsAre("Index"));
    EXPECT_EQ(Window.Title, "Index");
}

}  // namespace
}  // namespace tovrik::viewer
