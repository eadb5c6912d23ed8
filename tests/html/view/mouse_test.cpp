/*
 * Drives a page view with a simulated mouse and checks what hovering, clicking, dragging and
 * searching do to the page, the clipboard and the host's events. Input goes in at points that
 * Behind works out from text widths, and results come back through Copied, Screen, ScrollPos and
 * the event handlers. The fixture starts with the focus on another widget and fails a test that
 * leaves messages in Errors, so a link that must not be followed may simply name a file that does
 * not exist.
 */
#include <QMessageBox>

#include "html/view/view_fixture.h"

namespace tovrik::html {
namespace {

using testing::ElementsAre;

class PageViewMouse : public ViewFixture {
protected:
    void ClickLinkTo(const std::string& url) {
        Open("start.htm", "<a href='" + url + "'>link</a>" + NumberedPage(100));
        View->ScrollTo(0);
        Click(kFirstLetter);
    }
};

TEST_F(PageViewMouse, HoveringReportsEachLinkOnceAndShowsTheHand) {
    View->LoadFromBuffer("plain <a href=a.htm target=side>a long link</a>");
    std::vector<std::string> covered;
    View->OnHotSpotCovered = [&covered](TPageView& view, const std::string& url) {
        covered.push_back(url + "@" + view.Target());
    };
    MoveTo(kFirstLetter);
    MoveTo(Behind("plain a"));
    // Still inside the same link, so this move must add nothing to covered. Leaving the link then
    // reports an empty URL and an empty target, which gives the bare "@".
    MoveTo(Behind("plain a long"));
    EXPECT_EQ(Panel().cursor().shape(), Qt::PointingHandCursor);
    MoveTo(kFirstLetter);
    EXPECT_EQ(Panel().cursor().shape(), Qt::IBeamCursor);
    EXPECT_THAT(covered, ElementsAre("a.htm@side", "@"));
}

TEST_F(PageViewMouse, AClickFollowsLinksToPagesAnchorsAndPictures) {
    Folder.Write("Sub/Other.html", NumberedPage(100));
    Folder.Write("photo.jpeg", "");
    Folder.Write("film.avi", "");
    View->SetHistoryMaxCount(10);
    // Entries of 0 marks a link that leads nowhere. It is compared as 1, because the page that
    // ClickLinkTo opens has an entry of its own.
    const struct {
        const char* Url;
        const char* File;
        bool Scrolls;
        std::size_t Entries;
    } cases[] = {
        {"#n40", "start.htm", true, 2},           {"START.html#n40", "start.htm", true, 2},
        {"#missing", "start.htm", false, 0},      {"sub/other.html#n40", "Sub/Other.html", true, 2},
        {"photo.jpeg#x", "photo.jpeg", false, 2}, {"film.avi", "start.htm", false, 0},
    };
    for (const auto& test : cases) {
        // Starts each case from an empty page and history, so that the entries counted are its
        // own.
        View->LoadFromBuffer("");
        View->ClearHistory();
        ClickLinkTo(test.Url);
        EXPECT_EQ(View->CurrentFile(), Folder.Path(test.File)) << test.Url;
        EXPECT_EQ(View->ScrollPos() > 0, test.Scrolls) << test.Url;
        EXPECT_EQ(View->History().size(), std::max<std::size_t>(test.Entries, 1)) << test.Url;
    }
}

TEST_F(PageViewMouse, TheHostMayTakeAClickAndHitsFollowTheScrolledPage) {
    std::vector<std::string> clicked;
    View->OnHotSpotClick = [&clicked](TPageView&, const std::string& url) {
        clicked.push_back(url);
        // Returning true keeps the view from following the link. Otherwise the missing gone.htm
        // would be reported and the fixture's check of Errors would fail.
        return true;
    };
    Folder.Write("map.png", Encode(Solid(900, 900, Qt::red), "png"));
    View->SetViewImages(true);
    Open("a.htm", "<a href=gone.htm><img src=map.png border=0 ismap></a>");
    // With ismap the place inside the picture is added to the URL as "?x,y". The picture starts 10
    // pixels from the left, so 110 becomes 100.
    Click({110, 100});
    View->SetScrollPos(10);
    Key(Qt::Key_Right);
    Click({110, 100});
    ASSERT_EQ(clicked.size(), 2U);
    const auto place = [](const std::string& url) {
        // std::stoi stops at the first character that is no digit, so the x part needs no cutting
        // at the comma.
        return QPoint(std::stoi(url.substr(url.find('?') + 1)),
                      std::stoi(url.substr(url.find(',') + 1)));
    };
    EXPECT_EQ(place(clicked[0]).x(), 100);
    // The page moved by 10 lines of 16 pixels and by one step of 15 to the right, so the same
    // point of the panel hits the picture 15 further right and 160 further down.
    EXPECT_EQ(place(clicked[1]) - place(clicked[0]), QPoint(15, 160));
}

TEST_F(PageViewMouse, ABrokenLinkIsReportedAfterTheClick) {
    Open("start.htm", "<a href='&lt;b&gt;gone.htm'>link</a>");
    // Both clicks go straight to the panel with no RunEvents between them. The report waits for
    // the event loop, and the two clicks end in a single message.
    QTest::mouseClick(&Panel(), Qt::LeftButton, {}, kFirstLetter);
    QTest::mouseClick(&Panel(), Qt::LeftButton, {}, kFirstLetter);
    EXPECT_THAT(Errors, testing::IsEmpty());
    RunEvents();
    const std::string message = "Can't locate file: " + Folder.Path("<b>gone.htm");
    // Emptying Errors here is needed, as the fixture's destructor expects none left.
    EXPECT_THAT(std::exchange(Errors, {}), ElementsAre(message));

    View->OnError = nullptr;
    Click(kFirstLetter);
    RunEvents();
    const auto* box = Window.findChild<QMessageBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text().toStdString(), message);
    // The file name holds "<b>", which rich text would take for a tag instead of showing it.
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
}

TEST_F(PageViewMouse, DraggingSelectsOnceTheViewHasTheFocus) {
    View->LoadFromBuffer("one <a href=gone.htm>two three</a> four");
    const QImage unselected = Screen();
    const auto drag = [this](std::string_view from, std::string_view to) {
        Press(Behind(from));
        MoveTo(Behind(to));
        Release(Behind(to));
    };
    // The neighbour still has the focus, so this first drag only brings it to the view and selects
    // nothing.
    drag("one two three ", "");
    EXPECT_EQ(View->SelLength(), 0);

    Press(Behind("one two"));
    MoveTo(Behind(""));
    EXPECT_EQ(Copied(), "one two");
    EXPECT_NE(Screen(), unselected);
    // The release sets the end of the selection, even without a move before it. The selection runs
    // from behind "two", and Copied trims the space before "thr". Press and release both lie in
    // the link, yet it is not followed.
    Release(Behind("one two thr"));
    EXPECT_EQ(Copied(), "thr");

    View->SetNoSelect(true);
    EXPECT_EQ(Screen(), unselected);
    drag("", "one");
    View->SelectAll();
    EXPECT_EQ(View->SelLength(), 0);
    // Without selecting, the drag still moves the caret to where it ended, behind the three
    // letters of "one".
    EXPECT_EQ(View->CaretPos(), 3);
}

TEST_F(PageViewMouse, HoldingTheMouseOutsideScrollsAndSelectsUntilItIsReleased) {
    View->LoadFromBuffer("Start" + NumberedPage(500));
    View->setFocus();
    Press(kFirstLetter);
    // Five pixels below the panel, which is 300 high. The further out the pointer is, the faster
    // the page scrolls, as the move to 320 shows.
    MoveTo({50, 305});
    EXPECT_TRUE(QTest::qWaitFor([this] { return View->ScrollPos() >= 2; }));
    EXPECT_LT(View->ScrollPos(), 8);
    const int slow = View->ScrollPos();
    MoveTo({50, 320});
    EXPECT_TRUE(QTest::qWaitFor([&] { return View->ScrollPos() >= slow + 16; }));
    EXPECT_THAT(Copied(), testing::HasSubstr("Line 10."));

    Release({50, 320});
    const int stopped = View->ScrollPos();
    QTest::qWait(250);
    EXPECT_EQ(View->ScrollPos(), stopped);
}

TEST_F(PageViewMouse, AUtf8PageCopiesThePlainFormsOfWhatTheCodePageLacks) {
    Open("menus.htm", "Image → Mode<p>lower ( text ) → text<p>2001:db8:\u200B2e0::1 &#8594; ≤ 5′");
    // What a drag selects is what was painted, character by character.
    Click(kFirstLetter);
    Press(kFirstLetter);
    // Behind measures the two characters "->", so the drag ends at the right place only if the
    // arrow was painted in that form too.
    MoveTo(Behind("Image ->"));
    Release(Behind("Image ->"));
    EXPECT_EQ(Copied(), "Image ->");

    View->SelectAll();
    // The zero-width space vanishes, while the reference &#8594; is copied as it was written.
    EXPECT_EQ(Copied(),
              "Image -> Mode\r\n\r\nlower ( text ) -> text\r\n\r\n2001:db8:2e0::1 &#8594; <= 5'");
}

TEST_F(PageViewMouse, FindGoesOnFromTheCaretAndScrollsOnlyToWhatIsOutOfSight) {
    View->LoadFromBuffer("Caf\xE9" + NumberedPage(50) + "caf\xE9" + NumberedPage(50));
    EXPECT_FALSE(View->Find("", LetterCase::Ignore));
    ASSERT_TRUE(View->Find("CAFÉ", LetterCase::Ignore));
    EXPECT_EQ(Copied(), "Café");
    EXPECT_EQ(View->ScrollPos(), 0);

    ASSERT_TRUE(View->Find("café", LetterCase::Ignore));
    const int found = View->ScrollPos();
    EXPECT_NEAR(found, Bar(Qt::Vertical).maximum() / 2, 4);
    // The search does not wrap round to the first match, and a failed one leaves the selection
    // alone.
    EXPECT_FALSE(View->Find("café", LetterCase::Ignore));
    EXPECT_EQ(Copied(), "café");
    ASSERT_TRUE(View->Find("Line 1.", LetterCase::Match));
    EXPECT_EQ(View->ScrollPos(), found);

    View->SelectAll();
    EXPECT_THAT(Copied(),
                testing::AllOf(testing::StartsWith("Café"), testing::EndsWith("Line 49.")));
}

}  // namespace
}  // namespace tovrik::html
