/*
 * Follows links through frames, books and folders, and checks which page each frame shows, what
 * the address and title say, and what the history records. Many scenarios run twice through a
 * shared routine, once on a book and once on a folder of files, with a function that turns a page
 * name into the address expected there. A visit made in a frame is recorded as the address
 * followed by @ and the frame's name, or by a made-up name such as _frame2.1 for a frame without
 * one. Clicks that count from a certain frame give it the focus first.
 */
#include <algorithm>
#include <functional>

#include <QApplication>
#include <QTest>

#include "viewer/reader_fixture.h"

namespace tovrik::viewer {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;

using ViewerLinks = ReaderFixture;

TEST_F(ViewerLinks, MouseShowsAndFollowsALinkIntoItsFrame) {
    OpenBook({{"index.htm", FrameSet("Frames", "a.htm")},
              {"menu.htm", Page("Menu", "<a href=b.htm#far target=main>Follow</a>")},
              {"a.htm", Page("A")},
              {"b.htm", Page("B")}});
    // The point lies near the top left of the contents frame, on its link. It is mapped to the
    // view because the mouse events go to the view's window.
    const QPoint link = VisibleViewers(View).at(0)->mapTo(&View, QPoint(25, 10));
    QTest::mouseMove(View.windowHandle(), link);
    EXPECT_EQ(Window.Status.back(), " URL: b.htm#far  Target: main");
    QTest::mouseClick(View.windowHandle(), Qt::LeftButton, {}, link);
    EXPECT_THAT(FrameTitles(), ElementsAre("Menu", "B"));
    EXPECT_EQ(Window.Address, "b.htm#far");

    // The query is no part of the page's name, and _top replaces the whole frame set, so a single
    // title is left.
    Click("a.htm?query", "_top");
    EXPECT_THAT(FrameTitles(), ElementsAre("A"));
}

TEST_F(ViewerLinks, AnchorMeansThePageThatHoldsIt) {
    Click("#far");
    // With no page open there is nothing the anchor could belong to, so the click must not make a
    // visit.
    EXPECT_THAT(Visits(), IsEmpty());

    // This frame comes from the disk, as its file lies beside the book.
    Folder.Write("Books/a.htm", Page("A"));
    const std::string book = OpenBook(
        {{"index.htm", FrameSet("Frames", "a.htm")}, {"menu.htm", ""}, {"a.htm", Page("A")}});
    Click("#far");
    EXPECT_THAT(FrameTitles(), ElementsAre("", "A"));
    EXPECT_GT(View.GetActiveViewer()->ScrollPos(), 0);
    // The record names the page in the frame that scrolled, not the page of the set, so a later
    // visit can find both the page and the place.
    EXPECT_EQ(Visits().back(), book + "!a.htm#far @main");
}

// The contents frame has no name, and no link has a target.
Entries FramedPages() {
    return {{"index.htm", FrameSet("Frames", "a.htm")},
            {"menu.htm", Page("Menu", "<a href=b.htm>B</a>")},
            {"a.htm", Page("A", "<a href=#far>Far</a>")},
            {"b.htm", Page("B", "<a href=#far>Far</a>")},
            {"c.htm", Page("C")}};
}

class FramedReading : public ReaderFixture {
protected:
    // Clicks a link as if it stood in the given frame, counted in the order of VisibleViewers. A
    // number beyond the frames on show makes at() throw and so ends the test.
    void ClickIn(std::size_t frame, const std::string& url, const std::string& target = "") {
        // The click goes out from the active viewer, so the focus has to arrive, with its events
        // handled, before the link is followed.
        VisibleViewers(View).at(frame)->setFocus();
        QApplication::processEvents();
        Click(url, target);
        // Widgets given to deleteLater stay until this event is delivered, and processEvents need
        // not deliver it here. Without this line a replaced viewer could linger into the checks
        // that follow.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Each click stays in its frame, and Back and Forward show the whole window of each visit
    // again: every frame with its page, where it stood. `address` gives the address of a page.
    void ReadBackAndForth(const std::function<std::string(const std::string&)>& address) {
        struct Step {
            // The frame in which the link is clicked, and below, the titles of all frames after
            // the click.
            std::size_t Frame;
            std::string Url;
            Texts Titles;
        };
        // The clicks move between the two frames and load some pages more than once, so that Back
        // cannot get by with restoring just the frame that changed last or with looking up a page
        // by its name.
        const std::vector<Step> steps = {
            {0, "b.htm", {"B", "A"}},       {0, "#far", {"B", "A"}},
            {1, "c.htm", {"B", "C"}},       {1, "#far", {"B", "C"}},
            {0, "menu.htm", {"Menu", "C"}}, {1, "a.htm#far", {"Menu", "A"}},
            {0, "c.htm", {"C", "A"}},       {1, "b.htm", {"C", "B"}},
            {0, "#far", {"C", "B"}},        {0, "b.htm", {"B", "B"}},
            {1, "c.htm", {"B", "C"}},       {0, "menu.htm", {"Menu", "C"}}};
        const auto scrolls = [this] {
            std::vector<int> positions;
            for (const html::TPageView* viewer : VisibleViewers(View)) {
                positions.push_back(viewer->ScrollPos());
            }
            return positions;
        };
        // Entry i holds the scroll positions after step i, to be compared when Back and Forward
        // return to that step.
        std::vector<std::vector<int>> shown;
        for (const Step& step : steps) {
            ClickIn(step.Frame, step.Url);
            EXPECT_THAT(FrameTitles(), ElementsAreArray(step.Titles)) << step.Url;
            if (step.Url.starts_with('#')) {
                EXPECT_GT(VisibleViewers(View).at(step.Frame)->ScrollPos(), 0) << step.Url;
            }
            shown.push_back(scrolls());
        }
        EXPECT_EQ(Window.Title, "Frames");
        const Texts visits = Visits();
        // Opening the set is visit 0, so step i is visit i + 1: visits[4] belongs to step 3, the
        // click on #far in the right frame.
        ASSERT_EQ(visits.size(), steps.size() + 1);
        EXPECT_EQ(visits[1], address("b.htm") + " @_frame1");
        EXPECT_EQ(visits[2], address("b.htm#far") + " @_frame1");
        EXPECT_EQ(visits[4], address("c.htm#far") + " @main");

        // Starts at the last step and ends at the state after step 0, so the opening visit itself
        // is not reached. With 12 steps this makes 11 moves back, and the loop below makes the
        // same 11 forward.
        for (std::size_t i = steps.size() - 1; i > 0; --i) {
            Pages.GoBack();
            EXPECT_THAT(FrameTitles(), ElementsAreArray(steps[i - 1].Titles)) << i;
            EXPECT_EQ(scrolls(), shown[i - 1]) << i;
        }
        for (std::size_t i = 1; i < steps.size(); ++i) {
            Pages.GoForward();
            EXPECT_THAT(FrameTitles(), ElementsAreArray(steps[i].Titles)) << i;
            EXPECT_EQ(scrolls(), shown[i]) << i;
        }
        EXPECT_EQ(Window.Title, "Frames");
        // Moving through the history must neither add a visit nor change one.
        EXPECT_EQ(Visits(), visits);

        // "Back in Frame" moves in the history of the frame that was right-clicked.
        html::TPageView& contents = *VisibleViewers(View).at(0);
        // A higher index lies further back. The left frame showed B before Menu, and the right one
        // has to keep C.
        contents.SetHistoryIndex(contents.HistoryIndex() + 1);
        EXPECT_THAT(FrameTitles(), ElementsAre("B", "C"));
    }

    void ReadFoldersOfPages(const std::function<std::string(const std::string&)>& address,
                            const std::function<std::string(const std::string&)>& recorded);
    // Back, Forward and the history list through a load that replaces a set.
    void ReadNestedSets(const std::function<std::string(const std::string&)>& address);
    void ReadColumnOfFrames(const std::function<std::string(const std::string&)>& address);

    // The titles of the frames, and how far each is scrolled.
    std::pair<Texts, std::vector<int>> Screen() const {
        std::vector<int> positions;
        for (const html::TPageView* viewer : VisibleViewers(View)) {
            positions.push_back(viewer->ScrollPos());
        }
        return {FrameTitles(), positions};
    }
};

TEST_F(FramedReading, LinksOfABookStayInTheirFrames) {
    const std::string book = OpenBook(FramedPages());
    ReadBackAndForth([&](const std::string& page) { return book + "!" + page; });
}

TEST_F(FramedReading, LinksOfAFolderStayInTheirFrames) {
    // The same pages are written as plain files, keeping their names below Site, so the routine
    // can run unchanged on a folder.
    for (const auto& [name, content] : FramedPages()) {
        Folder.Write("Site/" + name, content);
    }
    Go("Site/index.htm");
    ReadBackAndForth([&](const std::string& page) { return Folder.Path("Site/" + page); });
}

TEST_F(FramedReading, ParentAndSelfMeanTheSetAndTheFrameAroundTheLink) {
    OpenBook({{"index.htm",
               "<title>Outer</title><frameset cols='50%,*'><frame src=menu.htm>"
               "<frame src=inner.htm></frameset>"},
              {"inner.htm", "<frameset rows='50%,*'><frame src=a.htm><frame src=b.htm>"},
              {"menu.htm", Page("Menu")},
              {"a.htm", Page("A")},
              {"b.htm", Page("B")},
              {"c.htm", Page("C")},
              {"notes.txt", "plain"}});
    // From here on the frames count as 0 for Menu, 1 for the upper and 2 for the lower frame of
    // the inner set.
    ASSERT_THAT(FrameTitles(), ElementsAre("Menu", "A", "B"));
    ClickIn(2, "c.htm#far");

    ClickIn(1, "c.htm");
    // The name says where the frame stands: the first frame within the second frame of the outer
    // set.
    EXPECT_THAT(Visits().back(), testing::EndsWith("!c.htm @_frame2.1"));
    ClickIn(1, "menu.htm", "_self");
    EXPECT_THAT(FrameTitles(), ElementsAre("Menu", "Menu", "C"));
    // The parent of the lower frame is the inner set, so A takes the place of both inner frames
    // while the menu stays.
    ClickIn(2, "a.htm", "_parent");
    EXPECT_THAT(FrameTitles(), ElementsAre("Menu", "A"));
    EXPECT_EQ(Window.Title, "Outer");
    // The menu's parent is the outer set, so the page takes the whole window.
    ClickIn(0, "b.htm", "_parent");
    EXPECT_THAT(FrameTitles(), ElementsAre("B"));

    // A frame shows pages only.
    Go("index.htm");
    ClickIn(1, "notes.txt");
    EXPECT_EQ(VisibleViewers(View).size(), 1U);
    EXPECT_EQ(Text(), "plain");
}

// Pages in folders that link their neighbours, one folder up and the book's root, and a frame set
// whose frames lie in its folder. "sub/old.htm" names its neighbour from the root, as older books
// do.
Entries FoldersOfPages() {
    return {{"index.htm", Page("Index")},
            {"sub/a.htm", Page("A", "<img src=../_static/logo.png><img src=./dot.png>")},
            {"sub/b.htm", Page("B", "<body background=../_static/paper.png>")},
            {"_static/paper.png", Picture(Qt::yellow)},
            {"sub/dot.png", Picture(Qt::blue)},
            {"_static/logo.png", Picture(Qt::green)},
            {"sub/old.htm", Page("Old")},
            {"sub/c.htm", Page("C")},
            {"docs/frames.htm",
             "<title>Docs</title><frameset cols='100,*'><frame src=left.htm>"
             "<frame name=main src=./right.htm></frameset>"},
            {"docs/left.htm", Page("Left")},
            {"docs/right.htm", Page("Right")},
            {"docs/right2.htm", Page("Right 2")}};
}

// Reads the pages above; `address` gives the address of a page, `recorded` what the history
// records for it.
void FramedReading::ReadFoldersOfPages(
    const std::function<std::string(const std::string&)>& address,
    const std::function<std::string(const std::string&)>& recorded) {
    Go(address("sub/a.htm"));
    EXPECT_TRUE(Shows(View, Qt::green));
    EXPECT_TRUE(Shows(View, Qt::blue));
    Click("b.htm#far");
    EXPECT_EQ(Window.Title, "B");
    EXPECT_TRUE(Shows(View, Qt::yellow));
    EXPECT_GT(View.GetActiveViewer()->ScrollPos(), 0);
    Click("../index.htm");
    EXPECT_EQ(Window.Title, "Index");
    // The history holds resolved addresses, with no .. left in them.
    EXPECT_THAT(Visits(), ElementsAre(recorded("sub/a.htm"), recorded("sub/b.htm#far"),
                                      recorded("index.htm")));

    Go(address("docs/frames.htm"));
    EXPECT_THAT(FrameTitles(), ElementsAre("Left", "Right"));
    // With the target main the left frame keeps its page. Without a target the same link replaces
    // the page in the left frame itself.
    for (const std::string target : {"main", ""}) {
        ClickIn(0, "right2.htm", target);
        EXPECT_THAT(FrameTitles(), ElementsAre(target.empty() ? "Right 2" : "Left", "Right 2"));
    }
    // The first part made visits 0 to 2 and opening the set made visit 3, so 4 is the click with
    // the target main.
    EXPECT_EQ(Visits().at(4), recorded("docs/right2.htm") + " @main");
}

TEST_F(FramedReading, NamesInABookCountFromTheFolderOfTheirPage) {
    const std::string book = MakeBook("Books/Guide.ebk", FoldersOfPages());
    ReadFoldersOfPages([&](const std::string& page) { return book + "!" + page; },
                       [&](std::string page) {
                           // The addresses are given with slashes, but the history of a book
                           // records its entries with backslashes. The page comes in by value
                           // because it is changed here.
                           std::ranges::replace(page, '/', '\\');
                           return book + "!" + page;
                       });

    // Where the folder holds no such entry, the name counts from the root.
    Go(book + "!sub/old.htm");
    // Counted from the page's folder this would be sub/sub/c.htm, which the book does not hold.
    Click("sub/c.htm");
    EXPECT_EQ(Window.Title, "C");

    // A name never leaves the book, nor is it found beside the book.
    Folder.Write("Books/outside.htm", Page("Outside"));
    Go(book + "!sub/a.htm");
    // From sub one step up is already the root of the book, so the second step would lead out of
    // it to the file just written.
    Click("../../outside.htm");
    EXPECT_EQ(Window.Title, "*** ERROR MESSAGE ***");
}

// Frames take a file of the disk only where the book holds no such entry, and only by a plain name
// that stays in the book's folder.
TEST_F(FramedReading, FramesOfABookShowItsEntriesAndNoFileOutsideIt) {
    const std::string secret = Folder.Write("Secret/passwd.htm", Page("Secret"));
    const std::string book = MakeBook(
        "Books/Guide.ebk",
        {{"a/frames.htm", "<frameset cols='*,*,*,*,*'><frame src='" + secret +
                              "'><frame src='../outside.htm'><frame src='sub/sib.htm'>"
                              "<frame src='beside.htm'><frame src='Sub/Page.htm'></frameset>"},
         {"a/sub/sib.htm", Page("Entry")},
         {"a/Sub/Page.htm", Page("Capitals")}});
    Folder.Write("outside.htm", Page("Outside"));
    Folder.Write("Books/sub/sib.htm", Page("Sibling file"));
    Folder.Write("Books/beside.htm", Page("Beside"));
    // Two entries lie in folders that differ in case alone, sub and Sub, so names are to be taken
    // here with their case as written.
    Reading.Settings().IgnoreURLCase = false;

    Go(book + "!a/frames.htm");
    // A frame that gets nothing shows the error page in its own place, and the frames beside it
    // load as usual.
    EXPECT_THAT(FrameTitles(), ElementsAre("*** ERROR MESSAGE ***", "*** ERROR MESSAGE ***",
                                           "Entry", "Beside", "Capitals"));
    // The text is read from the frame that has the focus, so the first frame must be given it.
    VisibleViewers(View).at(0)->setFocus();
    EXPECT_THAT(Text(), HasSubstr("Could not open document \"" + secret + "\"."));
}

TEST_F(FramedReading, NamesInAFolderCountFromTheFolderOfTheirPage) {
    for (const auto& [name, content] : FoldersOfPages()) {
        Folder.Write("Site/" + name, content);
    }
    const auto path = [&](const std::string& page) { return Folder.Path("Site/" + page); };
    // Files are recorded under the same path by which they are opened, so one function serves as
    // both address and record.
    ReadFoldersOfPages(path, path);
}

// A contents frame beside a frame without a name that holds a second set: "main" above another
// frame without a name.
Entries NestedSets() {
    return {
        {"index.htm",
         "<title>Outer</title><frameset cols='30%,*'><frame name=toc src=toc.htm>"
         "<frame src=inner.htm></frameset>"},
        {"inner.htm", "<frameset rows='50%,*'><frame name=main src=top.htm><frame src=bottom.htm>"},
        {"toc.htm", Page("Toc")},
        {"top.htm", Page("Top")},
        {"x.htm", Page("X")},
        {"bottom.htm", Page("Bottom")},
        {"bottom2.htm", Page("Bottom 2")},
        {"p1.htm", Page("P1")}};
}

// Makes three visits inside the sets, the last of which replaces the inner set by a page, and then
// walks the history in both directions and by number. Frame 0 is the contents, 1 is main and 2 is
// the frame below it.
void FramedReading::ReadNestedSets(const std::function<std::string(const std::string&)>& address) {
    Go(address("index.htm"));
    ClickIn(2, "bottom2.htm");
    // The link stands in the outer set, but its target is a frame of the inner one, so names have
    // to be found across sets.
    ClickIn(0, "x.htm", "main");
    ClickIn(2, "p1.htm", "_parent");
    ASSERT_THAT(FrameTitles(), ElementsAre("Toc", "P1"));
    // Frames without a name are recorded by their position, _frame2.2 for the lower inner frame
    // and _frame2 for the one that held the inner set.
    EXPECT_THAT(Visits(),
                ElementsAre(address("index.htm"), address("bottom2.htm") + " @_frame2.2",
                            address("x.htm") + " @main", address("p1.htm") + " @_frame2"));

    // Each visit brings back the whole window as it was: the sets it was made in and what every
    // frame of them showed.
    const auto back = [this] { Pages.GoBack(); };
    const auto forward = [this] { Pages.GoForward(); };
    // The visit is copied into the returned function, so each entry in the table below keeps its
    // own number.
    const auto pick = [this](int visit) { return [this, visit] { Pages.GoToVisit(visit); }; };
    // The moves start at visit 3 and reach 2, 1, 0, 1, 2, 3 and then 1, 3, 2, 0. Each move between
    // 3 and any other visit has to take the inner set down or build it up again.
    const std::pair<std::function<void()>, Texts> moves[] = {
        {back, {"Toc", "X", "Bottom 2"}},      {back, {"Toc", "Top", "Bottom 2"}},
        {back, {"Toc", "Top", "Bottom"}},      {forward, {"Toc", "Top", "Bottom 2"}},
        {forward, {"Toc", "X", "Bottom 2"}},   {forward, {"Toc", "P1"}},
        {pick(1), {"Toc", "Top", "Bottom 2"}}, {pick(3), {"Toc", "P1"}},
        {pick(2), {"Toc", "X", "Bottom 2"}},   {pick(0), {"Toc", "Top", "Bottom"}}};
    for (std::size_t step = 0; step < std::size(moves); ++step) {
        moves[step].first();
        EXPECT_THAT(FrameTitles(), ElementsAreArray(moves[step].second)) << step;
        EXPECT_EQ(Window.Title, "Outer") << step;
    }
    // Ten moves leave just the four visits that were made by links and by opening the set.
    EXPECT_EQ(Visits().size(), 4U);
}

// A contents frame beside a column of two frames that is a set of its own, with no frame around it.
Entries ColumnOfFrames() {
    return {{"index.htm",
             "<title>Docs</title><frameset cols='30%,*'><frame name=toc src=toc.htm>"
             "<frameset rows='40%,*'><frame name=list src=list.htm>"
             "<frame name=page src=intro.htm></frameset></frameset>"},
            {"toc.htm", Page("Toc")},
            {"list.htm", Page("List")},
            {"list2.htm", Page("List 2")},
            {"intro.htm", Page("Intro")},
            {"class.htm", Page("Class")},
            {"whole.htm", Page("Whole")}};
}

void FramedReading::ReadColumnOfFrames(
    const std::function<std::string(const std::string&)>& address) {
    Go(address("index.htm"));
    // Entry i is the window as it stood when visit i was left, which may differ from how it stood
    // on arrival because the reader can scroll in between.
    std::vector<std::pair<Texts, std::vector<int>>> left;
    const auto leave = [&] { left.push_back(Screen()); };
    leave();
    ClickIn(0, "list2.htm", "list");
    // The reader scrolls the contents, and then clicks in the list.
    VisibleViewers(View).at(0)->SetScrollPos(7);
    leave();
    ClickIn(1, "class.htm#far", "page");
    leave();
    // The parent of this frame is the inner column, which has no page of its own, so the new page
    // takes the place of both its frames. The visit is recorded under the column's position in the
    // outer set, _frame2.
    ClickIn(2, "whole.htm", "_parent");
    leave();
    ASSERT_EQ(left.back(), Screen());
    ASSERT_THAT(FrameTitles(), ElementsAre("Toc", "Whole"));
    // The contents frame has not moved since visit 1 was left. If it had, the comparisons below
    // would be testing something else.
    ASSERT_EQ(left[1].second.front(), VisibleViewers(View).at(0)->ScrollPos());
    EXPECT_THAT(Visits(), ElementsAre(address("index.htm"), address("list2.htm") + " @list",
                                      address("class.htm#far") + " @page",
                                      address("whole.htm") + " @_frame2"));

    // The first step back has to rebuild the column from its set, because the page that replaced
    // it is what the window shows at that moment.
    for (int visit = 2; visit >= 0; --visit) {
        Pages.GoBack();
        EXPECT_EQ(Screen(), left[visit]) << visit;
        EXPECT_EQ(Window.Title, "Docs");
    }
    for (int visit = 1; visit <= 3; ++visit) {
        Pages.GoForward();
        EXPECT_EQ(Screen(), left[visit]) << visit;
    }
    EXPECT_EQ(Visits().size(), 4U);
}

TEST_F(FramedReading, BackBringsBackAColumnThatALinkReplacedInABook) {
    const std::string book = MakeBook("Books/Docs.ebk", ColumnOfFrames());
    ReadColumnOfFrames([&](const std::string& page) { return book + "!" + page; });
}

TEST_F(FramedReading, BackBringsBackAColumnThatALinkReplacedInAFolder) {
    // Written as files, the same pages have to give the same history as they do inside a book.
    for (const auto& [name, content] : ColumnOfFrames()) {
        Folder.Write("Site/" + name, content);
    }
    ReadColumnOfFrames([&](const std::string& page) { return Folder.Path("Site/" + page); });
}

// A set that a page took over is a frame of that page, and shows that it has gone as a frame does.
TEST_F(FramedReading, BackToASetWhosePageHasGoneShowsItsErrorPageThere) {
    for (const auto& [name, content] : ColumnOfFrames()) {
        Folder.Write("Site/" + name, content);
    }
    const std::string whole = Folder.Path("Site/whole.htm");
    Go(Folder.Path("Site/index.htm"));
    ClickIn(2, "whole.htm", "_parent");
    // Leaving for a page outside the set means that Back must rebuild the set, and not just change
    // one frame.
    Go(Folder.Write("c.htm", Page("C")));
    // The file has to go after the visit was made and before the step back, so that the history
    // still names it and loading it fails.
    std::filesystem::remove(whole);
    Pages.GoBack();
    // The contents still load, and only the frame of the missing page shows the error, which has
    // no title.
    EXPECT_THAT(FrameTitles(), ElementsAre("Toc", ""));
    EXPECT_EQ(Text(), "Can't load " + whole);
    EXPECT_EQ(Window.Title, "Docs");
    EXPECT_EQ(Window.Address, whole);
    // Three visits were made: the set, the page in it and the page outside. The failed load still
    // counts as a return to the middle one.
    EXPECT_EQ(Pages.Visited().HistIndex(), 1);
}

TEST_F(FramedReading, BackBringsBackTheFrameSetsOfABook) {
    const std::string book = MakeBook("Books/Guide.ebk", NestedSets());
    ReadNestedSets([&](const std::string& page) { return book + "!" + page; });
}

TEST_F(FramedReading, BackBringsBackTheFrameSetsOfAFolder) {
    for (const auto& [name, content] : NestedSets()) {
        Folder.Write("Site/" + name, content);
    }
    ReadNestedSets([&](const std::string& page) { return Folder.Path("Site/" + page); });
}

// A frame shows pages only, so a text takes the whole window whatever the link's target.
TEST_F(FramedReading, ATextTakesTheWholeWindowWhateverItsTarget) {
    const std::string book = OpenBook({{"index.htm", FrameSet("Frames", "a.htm")},
                                       {"menu.htm", Page("Menu", "<base target=main>")},
                                       {"a.htm", Page("A")},
                                       {"notes.txt", "plain"}});
    for (const std::string target : {"main", ""}) {
        // The text has replaced the whole set, so each round has to open the book again to get its
        // frames back.
        Go(book);
        ClickIn(0, "notes.txt", target);
        EXPECT_EQ(VisibleViewers(View).size(), 1U) << target;
        EXPECT_EQ(Text(), "plain") << target;
        // The record names no frame, unlike that of a page which opened in one.
        EXPECT_EQ(Visits().back(), book + "!notes.txt") << target;
    }
}

TEST_F(ViewerLinks, EachStepOnDiskIsRecordedOnce) {
    const std::string first = Folder.Write("Site/a.htm", Page("A"));
    const std::string second = Folder.Write("Site/Sub/B.html", Page("B"));
    Go("Site/a.htm");
    Click("Sub/B.html#far", "_top");
    Click("#top");
    // The name counts from Site/Sub, the folder of the page on show, and so leads back to the
    // first page. That return is a fourth visit although the address is already in the list.
    Click("../a.htm");
    EXPECT_THAT(Visits(), ElementsAre(first, second + "#far @_top", second + "#top", first));
}

TEST_F(ViewerLinks, OtherBooksAndFilesCountFromTheBooksFolder) {
    const std::string other = MakeBook("Books/More/Other.ebk", {{"intro.htm", Page("Intro")}});
    Folder.Write("Books/More/notes.htm", Page("Notes"));
    OpenBook();
    // The link is written in small letters and must still find the book in More. The visit is
    // recorded with the path as it stands on the disk.
    Click("more/other.ebk!intro.htm#far");
    EXPECT_EQ(Window.Title, "Intro");
    // One comment was shown for each of the two books opened so far.
    EXPECT_EQ(Window.Comments, 2);
    EXPECT_EQ(Visits().back(), other + "!intro.htm#far");

    // The name now counts from the folder of the second book and means that book itself. It is
    // already open, so its comment is not shown again.
    Click("Other.ebk!intro.htm");
    EXPECT_EQ(Window.Comments, 2);
    // The scheme counts in capitals too, and the file is looked for beside the current book. Going
    // to a plain file closes the book.
    Click("FILE://notes.htm");
    EXPECT_EQ(Window.Title, "Notes");
    EXPECT_FALSE(Reading.Source().IsOpen());
}

TEST_F(ViewerLinks, LinkToAMissingBookNamesTheBook) {
    // A page of the same name lies on the disk where the missing book would be. It must not be
    // shown in the book's place, and the message has to blame the book.
    Folder.Write("Books/intro.htm", Page("On disk"));
    OpenBook();
    Click("none.ebk!intro.htm");
    EXPECT_THAT(Text(), HasSubstr("none.ebk\"."));
}

TEST_F(ViewerLinks, PicturesOfOneBookDoNotShowInTheNext) {
    // Both books hold their picture under the same entry name, so a picture kept by its name alone
    // would show up in the wrong book.
    const auto book = [&](const std::string& name, QColor color) {
        MakeBook(name, {{"index.htm", "<img src=logo.png>"}, {"logo.png", Picture(color)}});
    };
    book("red.ebk", Qt::red);
    book("green.ebk", Qt::green);
    Folder.Write("menu.htm", "");
    // The shelf is a set on the disk, and the books open inside its main frame. The title
    // therefore stays that of the set.
    Go(Folder.Write("shelf.htm", FrameSet("Shelf", "menu.htm")));
    Click("red.ebk", "main");
    EXPECT_TRUE(Shows(View, Qt::red));
    Click("green.ebk", "main");
    EXPECT_TRUE(Shows(View, Qt::green));
    // The green book is the open one at this point, so Back has to return to the red book before
    // its picture can be found.
    Pages.GoBack();
    EXPECT_TRUE(Shows(View, Qt::red));
    EXPECT_EQ(Window.Title, "Shelf");
}

TEST_F(ViewerLinks, WebAddressesAndFullPathsStayInsideTheBook) {
    const std::string outside = Folder.Write("secret.htm", Page("Secret"));
    OpenBook();
    // A web address that ends like a book, a mail address and a full path to a file that exists:
    // all three give the error page and leave the book open.
    for (const std::string& url : Texts{"http://example.org/a.ebk", "mailto:me", outside}) {
        Click(url);
        EXPECT_EQ(Text(), "Error!Could not open document \"" + url + "\".");
        EXPECT_TRUE(Reading.Source().IsOpen());
    }

    Reading.OpenFile(outside);
    Click("http://example.org/", "_blank");
    // Outside a book the failure is told in a message. The exchange takes the list and leaves it
    // empty in one step.
    EXPECT_THAT(std::exchange(User.Errors, {}),
                ElementsAre("Can't locate file: http://example.org/"));
}

TEST_F(ViewerLinks, SecondViewerKeepsItsPageWhenTheFirstClosesTheBook) {
    const std::string book =
        OpenBook({{"a.htm", Page("A", "<img src=red.png>")}, {"red.png", Picture(Qt::red)}});
    // No frame has this name, so the page goes to a new viewer. The first one keeps its title, its
    // address and its single visit.
    Click("a.htm#far", "nowhere");
    EXPECT_EQ(Window.Title, "Index");
    EXPECT_EQ(Window.Address, book);
    EXPECT_THAT(Visits(), ElementsAre(book + "!index.htm"));
    ASSERT_EQ(Window.Viewers.size(), 1U);
    // The book is closed before the second viewer starts, so whatever that viewer shows has to
    // come from the command line it was handed.
    Pages.CloseBook();

    TestViewer second(Ini);
    second.Reading.OpenCommandLine(Window.Viewers.front());
    EXPECT_EQ(second.Window.Title, "A");
    // The second viewer goes on reading the same book, so it does not show the comment again.
    EXPECT_EQ(second.Window.Comments, 0);
    EXPECT_GT(second.View.GetActiveViewer()->ScrollPos(), 0);
    // The anchor scrolled the page down, and the picture can be seen only from the top.
    second.View.GetActiveViewer()->ScrollTo(0);
    EXPECT_TRUE(Shows(second.View, Qt::red));
}

TEST_F(ViewerLinks, SecondViewerShowsTheCopyWhenTheBookHasGone) {
    // The file is removed right after the book was opened, so the second viewer cannot open it by
    // its path.
    std::remove(OpenBook({{"a.htm", Page("A")}}).c_str());
    Click("a.htm", "_blank");
    Go("index.htm");

    TestViewer second(Ini);
    second.Reading.OpenCommandLine(Window.Viewers.at(0));
    EXPECT_EQ(second.Window.Title, "A");
    // A page shown from a copy leaves no visit, as its address could not be opened again.
    EXPECT_THAT(second.Visits(), IsEmpty());
}

TEST_F(ViewerLinks, NewWindowForAnotherBookOrFileLeavesThisBookOpen) {
    // The name starts with a dash, which on a command line could pass for an option. The test
    // expects the full path to be handed over, and that cannot start with one.
    const std::string page = Folder.Write("Books/-page.htm", "");
    const std::string book = OpenBook();
    Click("other.ebk!a.htm", "_blank");
    Click("file://-page.htm#far", "_blank");
    Click("file://none.htm", "_blank");
    // Two viewers are started for three clicks. The book is passed on by name although the test
    // makes no such file, while the missing page starts no viewer at all.
    EXPECT_THAT(Window.Viewers,
                ElementsAre(Texts{Folder.Path("Books/other.ebk!a.htm")}, Texts{page + "#far"}));
    EXPECT_EQ(Reading.Source().BookFile(), book);
}

}  // namespace
}  // namespace tovrik::viewer
