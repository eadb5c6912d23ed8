/*
 * Loads framesets into a live view, sends real mouse and key events to its window and checks which
 * pages then stand in which frames. A test writes pages to the fixture's folder, opens a frameset,
 * clicks and compares the titles on screen from left to right, then from top to bottom. Some tests
 * hook the host's callbacks to watch a link, take it over or load something in the middle of it.
 * Viewers are found by place, so Viewer(1) may be another one after a click.
 */
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "html/frames/frames_fixture.h"

namespace tovrik::html {
namespace {

using testing::ElementsAre;

class FrameLinks : public FramesFixture {
protected:
    // "side.htm" in the frame "side", and in a set beside it "link.htm" above "below.htm".
    void OpenNested(const std::string& linkStart, const std::string& topHead = {}) {
        for (const char* name : {"side.htm", "below.htm", "next.htm", "one.htm", "two.htm"}) {
            Page(name);
        }
        // The link has to open the page, because ClickLink aims at a fixed point near the viewer's
        // top left corner.
        Page("link.htm", linkStart);
        Folder.Write("frames.htm", "<frameset cols=*,*><frame src=one.htm><frame src=two.htm>");
        // In a view of 400 by 300 the side frame is 100 wide and the two others are 150 high each,
        // so link.htm is Viewer(1).
        Open(topHead + R"(<frameset cols="100,*"><frame src=side.htm name=Side>
             <frameset rows="*,*"><frame src=link.htm><frame src=below.htm></frameset></frameset>)");
    }
};

TEST_F(FrameLinks, GoToTheirTargets) {
    // A link's own target wins over a base in its page, and that wins over a base in the frameset
    // document. next.html finds next.htm, and a bare #far with _top puts link.htm itself in the
    // whole view. frames.htm splits the link's frame at x 100 and 250, so below.htm, at x 100 but
    // lower down, comes between one.htm and two.htm in the titles.
    const struct {
        std::string TopHead;
        std::string Link;
        Names Titles;
    } cases[] = {
        {"", "<a href=next.html>", {"side.htm", "next.htm", "below.htm"}},
        {"", "<a href=next.htm target=SIDE>", {"next.htm", "link.htm", "below.htm"}},
        {"", "<a href=next.htm target=_Parent>", {"side.htm", "next.htm"}},
        {"", "<a href=next.htm target=_TOP>", {"next.htm"}},
        {"", "<a href=#far target=_top>", {"link.htm"}},
        {"", "<a href=next.htm target=nowhere>", {"side.htm", "link.htm", "below.htm"}},
        {"", "<a href=film.avi>", {"side.htm", "link.htm", "below.htm"}},
        {"", "<a href=frames.htm>", {"side.htm", "one.htm", "below.htm", "two.htm"}},
        {"", "<a href=frames.htm target=_parent>", {"side.htm", "one.htm", "two.htm"}},
        {"<base target=side>", "<a href=next.htm>", {"next.htm", "link.htm", "below.htm"}},
        {"<base target=side>", "<base target=_top><a href=next.htm>", {"next.htm"}},
        {"",
         "<base target=_top><a href=next.htm target=_Self>",
         {"side.htm", "next.htm", "below.htm"}},
    };
    for (const auto& c : cases) {
        OpenNested(c.Link + "Follow</a>", c.TopHead);
        ClickLink(Viewer(1));
        EXPECT_EQ(Titles(), c.Titles) << c.TopHead << c.Link;
    }
}

TEST_F(FrameLinks, TheAreasOfAnImageMapHaveTheirOwnTargets) {
    ASSERT_TRUE(QImage(140, 80, QImage::Format_RGB32).save(Folder.Path("buttons.png").c_str()));
    Page("main.htm");
    Page("next.html");
    Page("frm_next.html");
    Folder.Write("menu.htm", R"(<title>menu.htm</title><img src=buttons.png usemap="#buttons">
        <map name=buttons>
        <area shape=poly coords="0,0,139,0,139,39,0,39" href=frm_next.html target="_top">
        <area shape=rect coords="0,40,139,79" href=next.html target=main></map>)");
    const auto click = [&](QPoint point) {
        Open(R"(<frameset cols="172,*"><frame src=menu.htm><frame src=main.htm name=main>)");
        QApplication::processEvents();  // the areas lie where the picture was painted
        const QPoint onMenu = Viewer(0).mapTo(&View, point);
        QTest::mouseMove(View.windowHandle(), onMenu);
        const QWidget* panel = QApplication::widgetAt(View.mapToGlobal(onMenu));
        EXPECT_EQ(panel->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(View.windowHandle(), Qt::LeftButton, {}, onMenu);
        return Titles();
    };
    // y 60 lies in the lower area (40 to 79), which leads to main; y 20 lies in the upper one (0
    // to 39), which replaces the whole set.
    EXPECT_THAT(click({40, 60}), ElementsAre("menu.htm", "next.html"));
    EXPECT_THAT(click({40, 20}), ElementsAre("frm_next.html"));
}

TEST_F(FrameLinks, AViewerOutlivesTheClickThatEndsIt) {
    // With no history, a replaced viewer is not kept for going back, so its end can be checked.
    View.SetHistoryMaxCount(0);
    for (const std::string target : {"_self", "_parent", "_top"}) {
        OpenNested("<a href=frames.htm target=" + target + ">Follow</a> <input name=field>");
        const QPointer<TPageView> clicked = &Viewer(1);
        clicked->findChild<QLineEdit*>()->setFocus();
        // Hosts open dialogs in the middle of a click, and Qt deletes what it can meanwhile.
        View.OnProcessing = [&](TFramedView& /*sender*/, bool /*on*/) {
            QEventLoop dialog;
            QTimer::singleShot(1, &dialog, &QEventLoop::quit);
            dialog.exec();
            EXPECT_NE(clicked, nullptr) << target;
        };
        ClickLink(*clicked);
        // The callback refers to this round's clicked and target, so it must go before they do.
        View.OnProcessing = nullptr;

        // LiveViewers runs the pending deletions, so it must come before the check that the
        // clicked viewer is gone.
        EXPECT_EQ(LiveViewers(), Viewers().size()) << target;
        EXPECT_EQ(clicked, nullptr) << target;
    }
}

TEST_F(FrameLinks, AFormMayReplaceItsOwnPage) {
    View.SetHistoryMaxCount(0);
    View.OnFormSubmit = [&](TPageView& /*sender*/, const FormSubmission& form) {
        View.LoadFromFile(Folder.Path(form.Action));
    };
    OpenNested("<form action=next.htm><input name=field></form>");
    Viewer(1).findChild<QLineEdit*>()->setFocus();
    EXPECT_EQ(View.GetActiveViewer(), &Viewer(1));

    QTest::keyClick(View.windowHandle(), Qt::Key_Return);
    QApplication::processEvents();

    EXPECT_THAT(Titles(), ElementsAre("next.htm"));
    EXPECT_EQ(LiveViewers(), 1U);
}

TEST_F(FrameLinks, TheHostSeesTheClickedViewersLinkEvenWithoutTheFocus) {
    LinkPage("a.htm", "href=x.htm target=first");
    Page("b.htm", "<base target=second href=\"/there/\"><a href=y.htm>Follow</a>");
    Open("<frameset cols=*,*><frame src=a.htm><frame src=b.htm></frameset>");
    // The first viewer had the focus last, and then another window takes it, so nothing but the
    // mouse can tell the view which link is meant.
    Viewer(0).setFocus();
    QWidget otherWindow;
    otherWindow.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&otherWindow));

    Names seen;
    View.OnHotSpotTargetCovered = [&](TPageView&, const std::string& target,
                                      const std::string& url) {
        seen = {target, url};
    };
    QTest::mouseMove(View.windowHandle(), LinkOf(Viewer(0)));
    EXPECT_THAT(seen, ElementsAre("first", "x.htm"));

    View.OnHotSpotTargetClick = [&](TFramedView&, const std::string& target,
                                    const std::string& url) {
        // The base of the clicked page must count here: y.htm becomes /there/y.htm although the
        // other viewer had the focus last. Returning true keeps both pages as they are.
        seen = {target, View.ExpandFileName(url)};
        return true;
    };
    ClickLink(Viewer(1));
    EXPECT_THAT(seen, ElementsAre("second", "/there/y.htm"));
    EXPECT_EQ(View.GetTarget(), "second");
    EXPECT_THAT(Titles(), ElementsAre("a.htm", "b.htm"));
}

TEST_F(FrameLinks, AnUnknownTargetAsksForAWindow) {
    Names request;
    View.OnBlankWindowRequest = [&](TFramedView&, const std::string& target,
                                    const std::string& url) {
        request = {target, url};
    };
    OpenMenuAndMain("href=main.htm#far target=_blank");
    ClickLink(Viewer(0));
    EXPECT_THAT(request, ElementsAre("_blank", "main.htm#far"));
}

TEST_F(FrameLinks, ALinkIsDroppedWhenTheHostHasLoadedSomethingElse) {
    View.OnHotSpotTargetClick = [&](TFramedView&, const std::string&, const std::string&) {
        View.LoadFromFile(Page("hosts.htm"));
        // False leaves the link to the view, but the page that held it is gone by now, so main.htm
        // must not load over hosts.htm.
        return false;
    };
    OpenMenuAndMain("href=main.htm");
    ClickLink(Viewer(0));
    EXPECT_THAT(Titles(), ElementsAre("hosts.htm"));
}

TEST_F(FrameLinks, ABrokenLinkIsReportedAndChangesNothing) {
    OpenMenuAndMain("href=gone.htm target=main");
    ClickLink(Viewer(0));
    QApplication::processEvents();

    // Taking the errors out keeps the fixture's destructor from failing on one that is expected.
    EXPECT_THAT(std::exchange(Errors, {}),
                ElementsAre("Can't locate file: " + Folder.Path("gone.htm")));
    EXPECT_THAT(Titles(), ElementsAre("menu.htm", "main.htm"));
    EXPECT_FALSE(View.IsProcessing());
}

TEST_F(FrameLinks, AnOnlyViewerGivesWayToAnotherFileAndKeepsTheKeys) {
    Page("next.htm");
    LinkPage("a.htm", "href=next.htm");
    Open("<frameset cols=*,*><frame src=a.htm></frameset>");
    ClickLink(Viewer(0));

    EXPECT_EQ(View.GetCurrentFile(), Folder.Path("next.htm"));
    EXPECT_THAT(Bounds(), ElementsAre(View.rect()));
    // The key goes to the window and from there to the widget with the focus, so a scroll of 1
    // shows that the new viewer has it.
    QTest::keyClick(View.windowHandle(), Qt::Key_Down);
    EXPECT_EQ(Viewer(0).ScrollPos(), 1);
}

}  // namespace
}  // namespace tovrik::html
