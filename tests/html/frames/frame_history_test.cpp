/*
 * Loads sets of frames, moves through two kinds of history and checks what returns. The view
 * records whole sets, with index 0 as the newest, and each frame among several keeps a history of
 * its own. Choose picks a menu item in a viewer and reports whether that was possible. In a set
 * with one viewer the menu moves the history of the view, but among several it moves just that
 * frame. Scroll places, live viewers and files in use show what an entry holds and when it is
 * freed.
 */
#include <filesystem>

#include <QApplication>

#include "html/frames/frames_fixture.h"

namespace tovrik::html {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kBack = "Back in Frame";
constexpr const char* kForward = "Forward in Frame";

class FrameHistories : public FramesFixture {
protected:
    Names Recorded() const {
        Names titles;
        for (const FrameHistoryEntry& entry : View.History()) {
            titles.push_back(entry.Head.DocTitle);
        }
        return titles;
    }

    Names InUse() const {
        Names names;
        for (const std::string& file : View.FilesInUse()) {
            // Cuts off as many characters as the folder path has, which presumes that the files
            // lie in that folder.
            names.push_back(file.substr(Folder.Path().size()));
        }
        return names;
    }
};

TEST_F(FrameHistories, KeepTheNewestSetsAndFreeTheRest) {
    int changes = 0;
    View.OnHistoryChange = [&](TFramedView& /*sender*/) { ++changes; };
    for (const char* name : {"a.htm", "b.htm", "c.htm", "d.htm", "e.htm"}) {
        View.LoadFromFile(Page(name));
    }
    // Four sets are kept, so the fifth load pushes out a.htm together with its viewer.
    EXPECT_THAT(Recorded(), ElementsAre("e.htm", "d.htm", "c.htm", "b.htm"));
    EXPECT_EQ(LiveViewers(), 4U);

    // The first 2 moves to c.htm. The repeated 2 and the indexes -1 and 4, outside the four
    // entries, change nothing and are not reported.
    for (const int index : {2, 2, -1, 4}) {
        View.SetHistoryIndex(index);
    }
    EXPECT_EQ(View.GetDocumentTitle(), "c.htm");
    View.LoadFromFile(Page("f.htm"));
    View.SetHistoryMaxCount(4);
    // A load after going back drops the newer entries e.htm and d.htm before it adds its own.
    EXPECT_THAT(Recorded(), ElementsAre("f.htm", "c.htm", "b.htm"));
    EXPECT_EQ(LiveViewers(), 3U);
    // Five loads, one move and the load of f.htm make seven. Setting the limit to 4 again adds
    // none.
    EXPECT_EQ(changes, 7);

    // With a limit of 0 nothing is recorded, and the viewer on show is the only one alive.
    View.SetHistoryMaxCount(0);
    View.LoadFromFile(Page("g.htm"));
    EXPECT_THAT(Recorded(), ElementsAre());
    EXPECT_EQ(LiveViewers(), 1U);
    EXPECT_EQ(changes, 8);
}

TEST_F(FrameHistories, ASetComesBackAsItWasLeftAtTheNewSize) {
    OpenMenuAndMain("href=x");
    View.LoadTargetFromFile("main", Page("next.htm"));
    Viewer(0).SetScrollPos(3);
    Viewer(1).SetScrollPos(20);
    View.LoadFromFile(Page("alone.htm"));
    View.resize(400, 200);

    // Nothing is newer than this set, so there is no way forward.
    EXPECT_FALSE(Choose(Viewer(0), kForward));
    EXPECT_TRUE(Choose(Viewer(0), kBack));

    // The set returns with next.htm, which was loaded into it later, and not with the page that
    // its source names. The frames take the new height of 200.
    EXPECT_THAT(Titles(), ElementsAre("menu.htm", "next.htm"));
    EXPECT_THAT(Bounds(), ElementsAre(QRect(0, 0, 100, 200), QRect(100, 0, 300, 200)));
    EXPECT_EQ(Viewer(0).ScrollPos(), 3);
    EXPECT_EQ(Viewer(1).ScrollPos(), 20);
}

TEST_F(FrameHistories, AmongSeveralFramesTheMenuMovesOnlyOne) {
    LinkPage("next.htm", "href=#far");
    OpenMenuAndMain("href=next.htm target=main");
    ClickLink(Viewer(0));
    ClickLink(Viewer(1));
    EXPECT_GT(Viewer(1).ScrollPos(), 0);

    // The menu frame has not changed its page, so it has nothing to go back to.
    EXPECT_FALSE(Choose(Viewer(0), kBack));
    // The first step back undoes the jump inside next.htm, the second one the load. The history of
    // the view still holds its single entry.
    EXPECT_TRUE(Choose(Viewer(1), kBack));
    EXPECT_EQ(Viewer(1).ScrollPos(), 0);
    EXPECT_TRUE(Choose(Viewer(1), kBack));
    EXPECT_THAT(Titles(), ElementsAre("menu.htm", "main.htm"));
    EXPECT_THAT(Recorded(), ElementsAre("Top"));

    // The frame must notice that its viewer no longer shows the page.
    ClickLink(Viewer(0));
    EXPECT_THAT(Titles(), ElementsAre("menu.htm", "next.htm"));
}

TEST_F(FrameHistories, AnOnlyViewersJumpsAreRecorded) {
    // The link differs from the file name in case but means the same page. The viewer must
    // therefore scroll instead of loading, which the unchanged pointer shows.
    View.LoadFromFile(LinkPage("a.htm", "href=A.HTM#far"));
    const TPageView* viewer = &Viewer(0);
    ClickLink(*viewer);
    const int far = viewer->ScrollPos();
    EXPECT_GT(far, 0);
    EXPECT_EQ(&Viewer(0), viewer);

    EXPECT_TRUE(Choose(*viewer, kBack));
    EXPECT_EQ(viewer->ScrollPos(), 0);
    EXPECT_TRUE(Choose(*viewer, kForward));
    EXPECT_EQ(viewer->ScrollPos(), far);
}

TEST_F(FrameHistories, AnOnlyViewerReturnsToTheEntrysOwnDocument) {
    Page("a.htm");
    Open("<title>Top</title><frameset><frame src=a.htm name=only></frameset>");
    Viewer(0).SetScrollPos(10);
    // With a single frame, a load into it makes a new entry for the view, so the title becomes
    // that of the page.
    View.LoadTargetFromFile("only", Page("b.htm"));
    Viewer(0).SetScrollPos(20);
    EXPECT_EQ(View.GetDocumentTitle(), "b.htm");

    View.SetHistoryIndex(1);
    EXPECT_THAT(Titles(), ElementsAre("a.htm"));
    EXPECT_EQ(Viewer(0).ScrollPos(), 10);
    EXPECT_EQ(View.GetDocumentTitle(), "Top");

    // The same from another set, to an entry that is not the one in which this set was left.
    View.SetHistoryIndex(0);
    EXPECT_EQ(Viewer(0).ScrollPos(), 20);
    View.LoadFromFile(Page("c.htm"));
    // The entries are now c.htm, b.htm and the first set, so index 2 must bring back a.htm at 10,
    // although the set was left showing b.htm at 20.
    View.SetHistoryIndex(2);
    EXPECT_THAT(Titles(), ElementsAre("a.htm"));
    EXPECT_EQ(Viewer(0).ScrollPos(), 10);
}

TEST_F(FrameHistories, BothHistoriesKeepAPlaceFarIntoALongPage) {
    std::string page;
    // More than 65535 blocks, so a block number kept in 16 bits would bring back another place.
    for (int block = 0; block < 70'000; ++block) {
        page += "<p>x";
    }
    OpenMenuAndMain("href=x");
    View.LoadTargetFromFile("main", Folder.Write("long.htm", page));
    Viewer(1).SetPosition({69'000, 0});
    const int steps = Viewer(1).ScrollPos();
    ASSERT_GT(Viewer(1).Position().Block, 65'535);

    // First the history of the frame must restore the place, then that of the view, which needs
    // another set in between.
    View.LoadTargetFromFile("main", Page("next.htm"));
    ASSERT_TRUE(Choose(Viewer(1), kBack));
    EXPECT_EQ(Viewer(1).ScrollPos(), steps);

    View.LoadFromFile(Page("other.htm"));
    View.SetHistoryIndex(1);
    EXPECT_EQ(Viewer(1).ScrollPos(), steps);
}

TEST_F(FrameHistories, FilesThatHaveGoneDoNoHarm) {
    OpenMenuAndMain("href=x");
    View.LoadTargetFromFile("main", Page("next.htm"));
    std::filesystem::remove(Folder.Path("main.htm"));
    EXPECT_TRUE(Choose(Viewer(1), kBack));
    // The error is reported from the event loop, after Choose has returned. The exchange empties
    // the list along with checking it.
    QApplication::processEvents();
    EXPECT_THAT(std::exchange(Errors, {}), ElementsAre(HasSubstr("Can't locate file: ")));

    View.LoadFromFile(Page("alone.htm"));
    std::filesystem::remove(Folder.Path("menu.htm"));
    View.SetHistoryIndex(1);
    // A whole set still returns when one of its files is missing: that frame shows the message as
    // its text, and the other shows its page.
    EXPECT_THAT(TextOf(Viewer(0)), HasSubstr("Can't load " + Folder.Path("menu.htm")));
    EXPECT_EQ(Viewer(1).Title(), "next.htm");
}

TEST_F(FrameHistories, FilesInUseAreThoseThatCanComeBack) {
    // The limit holds for the history of a frame too: after two loads main.htm is out of reach and
    // no longer in use.
    View.SetHistoryMaxCount(2);
    OpenMenuAndMain("href=x");
    for (const char* name : {"1.htm", "2.htm"}) {
        View.LoadTargetFromFile("main", Page(name));
    }
    EXPECT_THAT(InUse(), ElementsAre("1.htm", "2.htm", "menu.htm", "top.htm"));

    View.LoadFromFile(Page("a.htm"));
    EXPECT_THAT(InUse(), ElementsAre("1.htm", "2.htm", "a.htm", "menu.htm", "top.htm"));
    // The second new set pushes out the frames, and with them go the pages held in their own
    // histories.
    View.LoadFromFile(Page("b.htm"));
    EXPECT_THAT(InUse(), ElementsAre("a.htm", "b.htm"));

    // In the middle of a load the old document may yet stay, and the new one is half made.
    View.SetHistoryMaxCount(0);
    Names meanwhile;
    // Runs once for each frame, so the list ends up as it was at the last call. By then x is
    // loaded and y is not, and b.htm still counts because its set has not yet been given up.
    View.FrameHook = [&](const std::string& name, const std::string&) {
        meanwhile = InUse();
        return Page("hooked-" + name);
    };
    Open("<frameset cols=*,*><frame src=x.htm><frame src=y.htm></frameset>", "new.htm");
    EXPECT_THAT(meanwhile, ElementsAre("b.htm", "hooked-x.htm", "new.htm"));
    EXPECT_THAT(InUse(), ElementsAre("hooked-x.htm", "hooked-y.htm", "new.htm"));
}

}  // namespace
}  // namespace tovrik::html
