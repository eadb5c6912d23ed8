/*
 * Loads framesets, single pages, text files and pictures, and checks where sources are looked for,
 * how frames divide the view, when pages are laid out and what remains after a load that fails or
 * grows too large. The results are read back as titles, bounds, positions and calls to the host. A
 * hook or callback stays set until it is replaced, so its place in a test decides which loads it
 * sees. Expected errors have to be taken out of Errors, which the fixture wants empty at the end.
 */
#include <utility>

#include <QApplication>
#include <QImage>
#include <QTest>

#include "html/frames/frames_fixture.h"
#include "platform/errors.h"
#include "platform/paths.h"

namespace tovrik::html {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StrEq;
using testing::ThrowsMessage;

using FrameLoading = FramesFixture;

std::string Repeated(std::string_view text, int count) {
    std::string result;
    while (count-- > 0) {
        result += text;
    }
    return result;
}

TEST_F(FrameLoading, NestedSetsAndFrameDocumentsShareTheRoom) {
    for (const char* name : {"a.htm", "b.htm", "c.htm", "d.htm"}) {
        Page(name);
    }
    Folder.Write("inner.htm", R"(<frameset cols="25%,*"><frame src=c.htm><frame src=d.htm>)");
    // The set with both attributes is divided by its rows. In a view of 400 by 300, b.htm gets the
    // upper 50 pixels to the right of a.htm, and inner.htm splits the 300 by 250 below it at 25%,
    // giving widths of 75 and 225.
    Open(R"(<title>Top</title><frameset cols="100,*"><frame src=a.htm>
            <frameset cols="1,1" rows="50,*"><frame src=b.htm><frame src=inner.htm></frameset>
            </frameset>)");

    EXPECT_EQ(View.GetDocumentTitle(), "Top");
    EXPECT_EQ(View.GetCurrentFile(), Folder.Path("top.htm"));
    EXPECT_THAT(Titles(), ElementsAre("a.htm", "b.htm", "c.htm", "d.htm"));
    EXPECT_THAT(Bounds(), ElementsAre(QRect(0, 0, 100, 300), QRect(100, 0, 300, 50),
                                      QRect(100, 50, 75, 250), QRect(175, 50, 225, 250)));
    View.resize(500, 200);
    EXPECT_THAT(Bounds(), ElementsAre(QRect(0, 0, 100, 200), QRect(100, 0, 400, 50),
                                      QRect(100, 50, 100, 150), QRect(200, 50, 300, 150)));
}

TEST_F(FrameLoading, DimensionsAndChildrenAreEvenedOut) {
    Page("a.htm");
    // Columns without a frame keep their room: 100,*,* makes 100, 150 and 150, and a.htm stays 100
    // wide.
    Open(R"(<frameset cols="100,*,*"><frame src=a.htm></frameset>)");
    EXPECT_THAT(Bounds(), ElementsAre(QRect(0, 0, 100, 300)));

    // Frames beyond the list count as *, so the third starts at 100 + 150 = 250. The two without a
    // source show no viewer.
    Open(R"(<frameset cols="100"><frame><frame><frame src=a.htm></frameset>)");
    EXPECT_THAT(Bounds(), ElementsAre(QRect(250, 0, 150, 300)));

    // A set takes 20 frames at most, so the columns are 400 / 20 = 20 wide and the last starts at
    // 380.
    Open("<frameset cols=*>" + Repeated("<frame src=a.htm>", 30) + "</frameset>");
    EXPECT_EQ(Viewers().size(), 20U);
    EXPECT_EQ(Bounds().back(), QRect(380, 0, 20, 300));
}

TEST_F(FrameLoading, ShowsPagesAtTheirAnchorsTextAndPictures) {
    const std::string longName = std::string(120, 'n') + ".html";
    Page("Sub Folder/" + longName);
    Folder.Write("notes#1.txt", "<b>as it is");
    ASSERT_TRUE(QImage(4, 4, QImage::Format_Mono).save(Folder.Path("dot.png").c_str()));
    Names pictures;
    View.OnBitmapRequest = [&](TPageView& /*sender*/, const std::string& name) {
        pictures.push_back(name);
        return LoadedPicture{};
    };

    Open(R"(<frameset cols="*,*,*"><frame src="Sub Folder/)" + longName +
         R"(#far"><frame src="notes#1.txt"><frame src=DOT.PNG></frameset>)");

    EXPECT_EQ(Viewer(0).CurrentFile(), Folder.Path("Sub Folder/" + longName));
    // The position is read before PositionTo can move the page, so equal values show that the load
    // had already gone to the anchor.
    const int loadedAt = Viewer(0).ScrollPos();
    EXPECT_TRUE(Viewer(0).PositionTo("far"));
    EXPECT_EQ(loadedAt, Viewer(0).ScrollPos());
    EXPECT_THAT(TextOf(Viewer(1)), HasSubstr("<b>as it is"));
    EXPECT_THAT(pictures, ElementsAre(Folder.Path("dot.png")));
}

TEST_F(FrameLoading, SourcesFollowTheBaseElseTheDocumentElseTheCurrentDirectory) {
    Page("a.htm");
    Page("based/a.htm");
    Page("current/a.htm");
    ChangeDirectory(Folder.Path("current"));
    const std::string frames = "<frameset><frame src=a.htm></frameset>";

    Open("<base href=\"file://" + Folder.Path("based/x.htm") + "\">" + frames);
    EXPECT_THAT(Titles(), ElementsAre("based/a.htm"));
    // This base points at the current directory, though an a.htm also lies beside the document.
    Open("<base href=DosPath>" + frames);
    EXPECT_THAT(Titles(), ElementsAre("current/a.htm"));

    Page("current/b.htm");
    Folder.Write("based/inner.htm", frames);
    // Without a base, a.htm comes from beside the document that names it, and for inner.htm that
    // is its own folder. b.htm is not beside top.htm, so the current directory supplies it.
    Open("<frameset><frame src=a.htm><frame src=based/inner.htm><frame src=b.htm></frameset>");
    EXPECT_THAT(Titles(), ElementsAre("a.htm", "based/a.htm", "current/b.htm"));
}

TEST_F(FrameLoading, ASourceIsTriedAsWrittenFirst) {
    Page("a.htm");
    Page("a.html");
    // A missing .html file may be answered by the .htm one, so with both present each source must
    // get its own.
    Open("<frameset cols=*,*><frame src=a.html><frame src=a.htm></frameset>");
    EXPECT_THAT(Titles(), ElementsAre("a.html", "a.htm"));
}

TEST_F(FrameLoading, AFolderNameMayHoldANumberSign) {
    Page("C#/a.htm");
    // A cut at the first number sign would end the path at C; the anchors here are x and far.
    View.LoadFromFile(Folder.Write("C#/top.htm", "<frameset><frame src=a.htm#far>") + "#x");
    EXPECT_THAT(Titles(), ElementsAre("C#/a.htm"));
    EXPECT_GT(Viewer(0).ScrollPos(), 0);
}

TEST_F(FrameLoading, AMissingSourceGivesAnErrorPageUntilItCanBeReloaded) {
    // The source is decoded once to give the file name, and the error page has to escape it again,
    // or the name would turn into markup.
    Open(R"(<frameset><frame src="&lt;b&gt;&amp;amp;.htm"></frameset>)");
    const std::string message = "Can't load " + Folder.Path("<b>&amp;.htm");
    EXPECT_THAT(TextOf(Viewer(0)), HasSubstr(message));
    View.Reload();
    EXPECT_THAT(TextOf(Viewer(0)), HasSubstr(message));

    Folder.Write("<b>&amp;.htm", "<title>Found</title>");
    View.Reload();
    EXPECT_THAT(Titles(), ElementsAre("Found"));
}

TEST_F(FrameLoading, ADocumentThatNamesItselfEnds) {
    Page("a.htm");
    Open("<frameset cols=*,*><frame src=a.htm><frame src=top.htm></frameset>");
    EXPECT_EQ(Viewers().size(), 4U);

    Open("<frameset>" + Repeated("<frame src=top.htm>", 20) + "</frameset>");
    // Called for its effect: widgets that still wait for deletion would be counted below.
    LiveViewers();
    EXPECT_LT(View.findChildren<QWidget*>().size(), 1000);

    View.ClearHistory();
    // Twenty sets of twenty frames ask for 400 viewers, and the load must stop between 201 and
    // 256.
    Open("<frameset>" +
         Repeated("<frameset>" + Repeated("<frame src=a.htm>", 20) + "</frameset>", 20));
    EXPECT_THAT(Viewers().size(), testing::AllOf(testing::Gt(200U), testing::Le(256U)));
}

TEST_F(FrameLoading, FramesStayEmptyOnceTheOthersWeighTooMuch) {
    const std::string frames = "<frameset>" + Repeated("<frame src=heavy.htm>", 20);
    // A comment adds weight without text to lay out. Three such pages make 27 million bytes, below
    // 32 MB, so a fourth is still read; at 36 million the other frames stay empty.
    const std::string padding = "<!--" + std::string(9'000'000, ' ') + "-->";

    // Once a load, the reader is told.
    const auto toldOnce = [this] {
        QApplication::processEvents();
        return std::exchange(Errors, {}) ==
               std::vector<std::string>{
                   "Some frames of this page were left out: together their "
                   "pages come to more than the 32 MB that the frames of one "
                   "page may read."};
    };
    Folder.Write("heavy.htm", "<p>" + padding);
    Open(frames);
    EXPECT_EQ(Viewers().size(), 4U);
    EXPECT_TRUE(toldOnce());
    // A reload reads again only what was shown.
    View.Reload();
    EXPECT_EQ(Viewers().size(), 4U);
    QApplication::processEvents();
    EXPECT_THAT(Errors, testing::IsEmpty());

    // Now the fourth heavy.htm passes the limit itself, so the light.htm inside it is left out and
    // three viewers remain.
    Folder.Write("heavy.htm", "<frameset><frame src=light.htm></frameset><p>" + padding);
    Page("light.htm");
    Open(frames);
    EXPECT_EQ(Viewers().size(), 3U) << "frame documents count too";
    EXPECT_TRUE(toldOnce());

    // These pages are 210,000 bytes each, so the limit is reached by the weight of their 10,000
    // controls and not by their text.
    Folder.Write("heavy.htm", Repeated("<input type=checkbox>", 10000));
    Open(frames);
    EXPECT_THAT(Viewers().size(), testing::AllOf(testing::Gt(1U), testing::Lt(5U)));
    EXPECT_TRUE(toldOnce());
}

TEST_F(FrameLoading, AFailedLoadLeavesTheOldDocumentInUse) {
    Page("next.htm");
    OpenMenuAndMain("href=next.htm target=main");
    Viewer(1).SetScrollPos(7);

    EXPECT_THAT([&] { View.LoadFromFile(Folder.Path("no.htm#x")); },
                ThrowsMessage<EInOutError>(StrEq("Can't locate file: " + Folder.Path("no.htm"))));
    EXPECT_THROW(View.LoadTargetFromFile("main", Folder.Path("no.htm")), EInOutError);
    // This failure comes from within the load, when new.htm itself has been found and its frame is
    // being looked up.
    View.FrameHook = [](const std::string&, const std::string&) -> std::string {
        throw EInOutError("disk full");
    };
    EXPECT_THROW(Open("<frameset cols=*,*><frame src=x.htm></frameset>", "new.htm"), EInOutError);
    View.FrameHook = nullptr;

    EXPECT_FALSE(View.IsProcessing());
    EXPECT_EQ(View.GetDocumentTitle(), "Top");
    EXPECT_EQ(View.History().size(), 1U);
    EXPECT_EQ(Viewer(1).ScrollPos(), 7);
    ClickLink(Viewer(0));
    EXPECT_THAT(Titles(), ElementsAre("menu.htm", "next.htm"));
}

// Whatever the current directory holds, a name that the host's document wrote means what the host
// says, and nothing where it has nothing of the name.
TEST_F(FrameLoading, TheHookSuppliesEveryFrameThatItsDocumentsName) {
    Page("Book Folder/disk.htm");
    Page("Book Folder/none.htm");
    // The current directory holds disk.htm and none.htm, so a lookup that passed the hook by would
    // find them.
    ChangeDirectory(Folder.Path("Book Folder"));
    const std::string supplied = Page("Private $(1)/_$HTML$&.htm");
    Names asked;
    Names holders;
    View.FrameHook = [&](const std::string& name, const std::string& holder) {
        asked.push_back(name);
        holders.push_back(holder);
        return name == "none.htm" ? "" : supplied;
    };

    Open(R"(<base href="elsewhere/"><frameset cols="*,*,*,*"><frame src=disk.htm>
            <frame src="Part/One.htm#far"><frame src=Two.htm><frame src=none.htm></frameset>)",
         "Private $(1)/_$HTML$_.htm");

    // The hook gets names without the base or the anchor and with backslashes for slashes; the
    // anchor is then applied to the page it returns.
    EXPECT_THAT(asked, ElementsAre("disk.htm", "Part\\One.htm", "Two.htm", "none.htm"));
    EXPECT_THAT(holders, Each(Folder.Path("Private $(1)/_$HTML$_.htm")));
    EXPECT_EQ(Viewer(0).CurrentFile(), supplied);
    EXPECT_EQ(Viewer(1).CurrentFile(), supplied);
    EXPECT_GT(Viewer(1).ScrollPos(), 0);
    EXPECT_THAT(TextOf(Viewer(3)), HasSubstr("Can't load none.htm"));
}

TEST_F(FrameLoading, WithAHookTheSameFileIsReadAgain) {
    OpenMenuAndMain("href=x");
    const std::string main = Folder.Write("main.htm", "<title>Changed</title>");
    View.LoadTargetFromFile("main", main);
    // Without a hook, a file that its target already shows is not read again, so the old title
    // stays.
    EXPECT_EQ(Viewer(1).Title(), "main.htm");

    View.FrameHook = [](const std::string& name, const std::string&) { return name; };
    View.LoadTargetFromFile("main", main);
    EXPECT_EQ(Viewer(1).Title(), "Changed");
}

TEST_F(FrameLoading, LoadsIntoTargets) {
    Names windows;
    View.OnBlankWindowRequest = [&](TFramedView&, const std::string& target,
                                    const std::string& url) {
        windows = {target, url};
    };
    const std::string page = Page("a.html");
    Page("b.htm");
    Open("<frameset cols=*,*,*><frame src=b.htm name=x><frame src=b.htm name=X><frame name=empty>");

    // Two frames answer to x, and the later one gets the page. EMPTY has no page yet and receives
    // its first. The text file is dropped, and other, which names no frame, goes to the host.
    View.LoadTargetFromFile("x", page);
    View.LoadTargetFromFile("EMPTY", page + "#far");
    View.LoadTargetFromFile("x", Folder.Write("ignored.txt", "text"));
    View.LoadTargetFromFile("other", "c.htm#d");
    EXPECT_THAT(Titles(), ElementsAre("b.htm", "a.html", "a.html"));
    EXPECT_GT(Viewer(2).ScrollPos(), 0);
    EXPECT_THAT(windows, ElementsAre("other", "c.htm#d"));

    View.LoadTargetFromFile("_Parent", page);
    EXPECT_THAT(Titles(), ElementsAre("a.html"));
    EXPECT_EQ(View.GetDocumentTitle(), "a.html");
}

TEST_F(FrameLoading, TellsWhereATargetLeadsAndWhatItShows) {
    OpenMenuAndMain("href=x");
    for (const char* target : {"", "MAIN", "_Top", "_parent", "_self"}) {
        EXPECT_FALSE(View.IsWindowTarget(target)) << target;
    }
    EXPECT_TRUE(View.IsWindowTarget("_blank"));
    EXPECT_EQ(View.FrameFile(""), std::nullopt) << "a frame without a name answers to none";

    const std::string next = Page("next.htm");
    View.LoadTargetFromFile("main", next + "#far");
    EXPECT_EQ(View.FrameFile("MAIN"), next);
    // Index 1 is the page before the current one, so FrameFile must tell what the frame shows now,
    // not what was loaded last.
    Viewer(1).SetHistoryIndex(1);
    EXPECT_EQ(View.FrameFile("main"), Folder.Path("main.htm"));

    View.LoadFromFile(next);
    EXPECT_TRUE(View.IsWindowTarget("main"));
    EXPECT_EQ(View.FrameFile("main"), std::nullopt);
}

TEST_F(FrameLoading, ReloadReadsEveryFrameAgainAtItsPosition) {
    OpenMenuAndMain("href=x");
    View.LoadTargetFromFile("main", Page("next.htm"));
    Viewer(0).SetScrollPos(3);
    Viewer(1).SetScrollPos(20);
    // The second title is added to the first, so "next.htm again" shows that the file was read
    // once more, and that the frame did not fall back to main.htm, which the frameset names.
    Page("next.htm", "<title> again</title>");

    View.Reload();

    EXPECT_THAT(Titles(), ElementsAre("menu.htm", "next.htm again"));
    EXPECT_EQ(Viewer(0).ScrollPos(), 3);
    EXPECT_EQ(Viewer(1).ScrollPos(), 20);
}

TEST_F(FrameLoading, PagesAreLaidOutOnceAtTheirRealSize) {
    Page("a.htm", "<img src=x.gif>");
    Folder.Write("inner.htm", "<frameset cols=100,*><frame src=a.htm><frame src=a.htm></frameset>");
    const std::string top = Folder.Write(
        "top.htm", "<frameset cols=150,*><frame src=a.htm><frame src=inner.htm></frameset>");

    for (const bool sizedFirst : {true, false}) {
        TFramedView hidden;
        std::vector<int> widths;
        hidden.OnBitmapRequest = [&](TPageView& sender, const std::string& /*name*/) {
            widths.push_back(sender.width());
            return LoadedPicture{};
        };
        if (sizedFirst) {
            hidden.resize(600, 200);
        }
        hidden.LoadFromFile(top);

        int layouts = 0;
        // Counting starts after the load: a view that had its size by then needs no further
        // layout, while an unsized one lays out its three pages when the size is known.
        hidden.OnProcessing = [&](TFramedView& /*sender*/, bool on) { layouts += on ? 1 : 0; };
        hidden.resize(600, 200);
        hidden.show();
        hidden.resize(600, 250);
        // A viewer is 4 pixels narrower than its frame: 150 gives 146, and inner.htm's 450 divides
        // into 100 and 350, giving 96 and 346. The change of height alone adds no layout.
        EXPECT_THAT(widths, ElementsAre(146, 96, 346));
        EXPECT_EQ(layouts, sizedFirst ? 0 : 3);
    }
}

TEST_F(FrameLoading, NothingElseStartsDuringALoad) {
    const std::string other = Page("other.htm");
    View.LoadFromFile(other);
    std::vector<bool> reports;
    View.OnProcessing = [&](TFramedView& /*sender*/, bool on) { reports.push_back(on); };
    // These three calls come in the middle of a load and must be ignored, or a callback could
    // replace the very viewer that called it.
    View.OnBitmapRequest = [&](TPageView& /*sender*/, const std::string& /*name*/) {
        View.LoadFromFile(other);
        View.LoadTargetFromFile("", other);
        View.SetViewImages(false);
        return LoadedPicture{};
    };

    View.LoadFromFile(Page("a.htm", "<img src=x.gif>"));

    EXPECT_THAT(Titles(), ElementsAre("a.htm"));
    EXPECT_TRUE(View.ViewImages());
    EXPECT_THAT(reports, ElementsAre(true, false));

    // A viewer that works on its own account is reported too.
    Viewer(0).Layout();
    EXPECT_THAT(reports, ElementsAre(true, false, true, false));
}

}  // namespace
}  // namespace tovrik::html
