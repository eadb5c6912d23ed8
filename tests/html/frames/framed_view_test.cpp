/*
 * Checks which viewer the view's commands, keys and settings reach when several pages are on
 * screen. Focus is the shared state: clicks, FocusFrame and setFocus decide the active viewer, and
 * Find, SelectAll and CopyToClipboard then act on it. The clipboard belongs to the application, so
 * it also shows that a refused copy left the earlier text alone.
 */
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include "html/frames/frames_fixture.h"

namespace tovrik::html {
namespace {

using testing::ElementsAre;

using FramedView = FramesFixture;

TEST_F(FramedView, CommandsGoToTheViewerThatLastHadTheFocus) {
    OpenMenuAndMain("href=x");
    EXPECT_EQ(View.GetActiveViewer(), nullptr);
    EXPECT_FALSE(View.Find("Follow", LetterCase::Match));
    View.SelectAll();
    EXPECT_EQ(View.SelLength(), 0);

    // x 300 lies in main.htm, which does not hold the word; x 30 lies in menu.htm, which does.
    QTest::mouseClick(View.windowHandle(), Qt::LeftButton, {}, {300, 200});
    EXPECT_FALSE(View.Find("Follow", LetterCase::Match));
    QTest::mouseClick(View.windowHandle(), Qt::LeftButton, {}, {30, 200});
    EXPECT_TRUE(View.Find("foll", LetterCase::Ignore));
    View.CopyToClipboard();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "Foll\r\n");
}

TEST_F(FramedView, FocusFrameChoosesTheLargestViewerUnderTheName) {
    Page("a.htm");
    Folder.Write("inner.htm", "<frameset cols=*,2*><frame src=a.htm><frame src=a.htm></frameset>");
    // The frames are 50, 120 and 230 wide, and inner.htm divides its 120 into 40 and 80. So the
    // name set leads to the viewer of 80, at index 2, and an empty or unknown name to the last
    // one, the largest of all.
    Open(R"(<frameset cols=50,120,*><frame src=a.htm name=small><frame src=inner.htm name=set>
            <frame src=a.htm></frameset>)");
    const struct {
        const char* Name;
        std::size_t Index;
    } cases[] = {{"", 3}, {"SMALL", 0}, {"set", 2}, {"unknown", 3}};
    for (const auto& test : cases) {
        View.FocusFrame(test.Name);
        EXPECT_TRUE(Viewer(test.Index).hasFocus()) << test.Name;
        EXPECT_EQ(View.GetActiveViewer(), &Viewer(test.Index)) << test.Name;
    }
}

TEST_F(FramedView, RefusesToCopyTooMuch) {
    const auto select = [&](int length) {
        // Both line ends count as two characters: 16000 + 2 + (length - 16004) + 2 = length.
        Open("<pre>" + std::string(16000, 'x') + '\n' + std::string(length - 16004, 'x'));
        View.SelectAll();
        ASSERT_EQ(View.SelLength(), length) << "with the line ends";
    };
    select(31999);
    View.CopyToClipboard();
    EXPECT_EQ(QApplication::clipboard()->text().size(), 31999);

    select(32000);
    EXPECT_THROW(View.CopyToClipboard(), EBufferTooSmall);
    EXPECT_EQ(QApplication::clipboard()->text().size(), 31999);
}

TEST_F(FramedView, SettingsReachTheViewersOnScreenAndLaterOnes) {
    View.LoadFromFile(Page("old.htm"));
    View.SetDefFontSize(20);
    Page("a.htm");
    Open("<frameset cols=*,*><frame src=a.htm scrolling=No><frame src=a.htm></frameset>");
    View.SetDefFontColor(clRed);

    for (const TPageView* viewer : Viewers()) {
        EXPECT_EQ(viewer->DefFontSize(), 20);
        EXPECT_EQ(viewer->DefFontColor(), clRed);
        EXPECT_TRUE(viewer->ViewImages());
    }
    EXPECT_EQ(Viewer(0).ScrollBars(), TScrollStyle::ssNone);
    EXPECT_EQ(Viewer(1).ScrollBars(), TScrollStyle::ssBoth);

    // Index 1 brings back old.htm, which was not on screen when the colour was set and so keeps
    // its own.
    View.SetHistoryIndex(1);
    EXPECT_EQ(Viewer(0).DefFontColor(), clBtnText);
}

TEST_F(FramedView, HoldsTheFocusAcrossLoadsAndReportsKeys) {
    QWidget window;
    QLineEdit field(&window);
    TFramedView inner(&window);
    Names events;
    inner.OnEnter = [&](TFramedView& /*sender*/) { events.emplace_back("enter"); };
    inner.OnExit = [&](TFramedView& /*sender*/) { events.emplace_back("exit"); };
    inner.OnKeyPress = [&](QWidget& /*sender*/, const QKeyEvent& event) {
        events.push_back(event.text().toStdString());
    };
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    inner.LoadFromFile(Page("a.htm"));
    EXPECT_TRUE(field.hasFocus());
    inner.setFocus();
    QTest::keyClick(window.windowHandle(), 'a');
    inner.LoadFromFile(Page("b.htm"));
    QTest::keyClick(window.windowHandle(), 'b');
    field.setFocus();

    // Loading b.htm replaces the viewer that has the focus, yet the view reports neither an exit
    // nor a second enter.
    EXPECT_THAT(events, ElementsAre("enter", "a", "b", "exit"));
}

}  // namespace
}  // namespace tovrik::html
