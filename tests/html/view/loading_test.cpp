/*
 * Loads pages into a view from files, buffers and strings, then checks what the view shows and
 * remembers: scroll position, title, base, pictures and history. Layouts are counted through
 * OnProcessing, to tell the changes that lay the page out again from those that do not. Pages in
 * the history tests carry their name as title, so that the history can be compared as a list of
 * titles.
 */
#include "html/parser/parser.h"
#include "html/view/qt_picture.h"
#include "html/view/view_fixture.h"
#include "platform/errors.h"

namespace tovrik::html {
namespace {

using testing::ElementsAre;

constexpr std::string_view kFiller =
    "Enough words to be broken over a different number of lines at each width of the window.";

class PageViewLoading : public ViewFixture {
protected:
    // Only calls with true are counted, so a start and its end make one. Layouts done before this
    // call are not included, so load the page first.
    void CountLayouts() {
        View->OnProcessing = [this](TPageView&, bool on) { Layouts += on ? 1 : 0; };
    }

    // Moves to the anchor and compares: if the position stays the same, the view was there
    // already. A view still at the top fails, so the anchor must lie further down. The view is
    // left at the anchor.
    bool ShowsAnchor(const char* name) const {
        const int shown = View->ScrollPos();
        return View->PositionTo(name) && View->ScrollPos() == shown && shown > 0;
    }

    std::vector<std::string> Titles() const {
        std::vector<std::string> titles;
        for (const HistoryEntry& entry : View->History()) {
            titles.push_back(entry.Title);
        }
        return titles;
    }

    std::string OpenTitled(const std::string& title) {
        return Open(title + ".htm", "<title>" + title + "</title>" + NumberedPage(100));
    }

    int Layouts = 0;
};

TEST_F(PageViewLoading, ALoadEndsAtItsAnchorOrTheTopAndAReloadStaysPut) {
    // The hash in the folder's name must not be taken for the start of the anchor. The single byte
    // E9 in the title has to come back as é.
    const std::string path = Folder.Write(
        "C#/a.htm", "<title>Caf\xE9</title><base href=b/ target=main>" + NumberedPage(100));
    View->LoadFromFile(path + "#N50");
    EXPECT_EQ(View->CurrentFile(), path);
    EXPECT_EQ(View->Title(), "Café");
    EXPECT_EQ(View->BaseTarget(), "main");
    // A base set by the page itself wins over one set from outside.
    View->SetBase("ignored/");
    EXPECT_EQ(View->Base(), "b/");
    EXPECT_TRUE(ShowsAnchor("n50"));

    View->LoadFromFile(path);
    EXPECT_TRUE(ShowsAnchor("#n50"));
    View->LoadFromFile(Folder.Write("b.htm", NumberedPage(100)) + "#missing");
    EXPECT_EQ(View->ScrollPos(), 0);
}

TEST_F(PageViewLoading, FailuresReachTheCallerAndLeaveTheViewUsable) {
    const std::string path = OpenTitled("Kept");
    EXPECT_THAT([&] { View->LoadFromFile("gone.htm#x"); },
                testing::ThrowsMessage<EInOutError>(testing::StrEq("Can't locate file: gone.htm")));
    // An empty name loads nothing and leaves the page as it is.
    View->LoadFromFile("");
    EXPECT_EQ(View->CurrentFile(), path);
    EXPECT_EQ(View->Title(), "Kept");

    // The comment that is never closed fails the load after "before" was read. That text stays in
    // the view, and the busy state and the wait cursor have to end in spite of the exception.
    EXPECT_THROW(View->LoadStrings({"before", "<!-- open"}), EParseError);
    EXPECT_FALSE(View->Processing());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(View->CurrentFile(), "");
    EXPECT_TRUE(View->Find("before", LetterCase::Match));

    View->Clear();
    EXPECT_FALSE(View->Find("before", LetterCase::Match));
}

TEST_F(PageViewLoading, BlocksThatCannotBeLaidOutAreReportedOnceAndAfterwards) {
    const std::string tooWide = "<table><tr><td colspan=30>a<td>b</table>";
    View->LoadFromBuffer(tooWide + tooWide + "rest");
    EXPECT_THAT(Errors, testing::IsEmpty());
    RunEvents();
    // Both tables fail, but one message comes for the two, and the text after them is still laid
    // out.
    EXPECT_THAT(std::exchange(Errors, {}), ElementsAre("Table has too many Columns"));
    EXPECT_TRUE(View->Find("rest", LetterCase::Match));
}

TEST_F(PageViewLoading, AViewWithoutASizeLaysOutOnceWhenItGetsOne) {
    delete View;
    View = new TPageView(&Window);
    View->SetViewImages(true);
    int requests = 0;
    View->OnBitmapRequest = [&requests](TPageView&, const std::string&) {
        ++requests;
        return LoadedPicture();
    };
    // With no width there is nothing to break lines to, so the anchor and the new font size are
    // kept until the view gets one. Pictures are not asked for before then either.
    View->LoadFromFile(Folder.Write("a.htm", "<img src=a.gif>" + NumberedPage(200, kFiller)) +
                       "#n150");
    View->SetDefFontSize(14);
    EXPECT_EQ(requests, 0);

    CountLayouts();
    View->resize(500, 300);
    View->show();
    EXPECT_EQ(Layouts, 1);
    EXPECT_EQ(requests, 1);
    EXPECT_TRUE(ShowsAnchor("n150"));
}

TEST_F(PageViewLoading, OnlyANewWidthLaysOutAndTheReadingPositionNeverDrifts) {
    Open("a.htm", NumberedPage(300, kFiller));
    View->SetScrollPos(401);
    const ReadingPosition position = View->Position();
    CountLayouts();
    View->resize(400, 420);
    EXPECT_EQ(Layouts, 0);
    // The widths run from 250 to 679 in 40 steps, none of them 400, so the return to 400 makes
    // layout 41. Small roundings at each step must not add up, or the view would not come back to
    // 401.
    for (int width = 250; width < 690; width += 11) {
        View->resize(width, 300);
        ASSERT_NEAR(View->Position().Block, position.Block, 2);
    }
    View->resize(400, 300);
    EXPECT_EQ(Layouts, 41);
    EXPECT_EQ(View->ScrollPos(), 401);
}

TEST_F(PageViewLoading, PositionsDoNotWrapInVeryLongPages) {
    // The table is a single block, so a position in it depends on the distance within the block.
    // In the numbered page the block itself tells most of the place.
    std::string oneBlock = "<table>";
    for (int row = 0; row < 5000; ++row) {
        oneBlock += "<tr><td>cell";
    }
    for (const std::string& page : {NumberedPage(40'000), oneBlock}) {
        View->LoadFromBuffer(page);
        const int nearEnd = Bar(Qt::Vertical).maximum() - 10;
        View->SetScrollPos(nearEnd);
        const ReadingPosition position = View->Position();
        View->ScrollTo(0);
        View->SetPosition(position);
        EXPECT_EQ(View->ScrollPos(), nearEnd);
        // Neither page has this many blocks, and such a position leaves the view where it is.
        View->SetPosition({1'000'000, 0});
        EXPECT_EQ(View->ScrollPos(), nearEnd);
    }
}

TEST_F(PageViewLoading, SettingsAreLimitedAndLayOutOnlyWhenSizesChange) {
    Open("a.htm", "<body bgcolor=#00ff00>" + NumberedPage(50));
    const int length = Bar(Qt::Vertical).maximum();
    CountLayouts();
    View->SetDefFontName("times new roman");
    View->SetDefFontColor(clRed);
    View->SetImageCacheCount(50);
    EXPECT_EQ(Layouts, 0);
    EXPECT_EQ(View->DefFontName(), "Times New Roman");
    EXPECT_EQ(View->ImageCacheCount(), 20);

    DisplaySettings settings = View->Settings();
    // A size of 4 is raised to 6 and a name of 40 letters is cut to 31. All the changes are handed
    // over together and cost one layout.
    settings.Defaults.FontSize = 4;
    settings.Defaults.PreFontName = std::string(40, 'x');
    settings.ViewImages = true;
    View->SetSettings(settings);
    EXPECT_EQ(Layouts, 1);
    EXPECT_EQ(View->DefFontSize(), 6);
    EXPECT_EQ(View->DefPreFontName().size(), 31U);
    EXPECT_LT(Bar(Qt::Vertical).maximum(), length);

    EXPECT_EQ(Screen().pixelColor(2, 2), Qt::green);
    View->SetDefBackground(clYellow);
    EXPECT_EQ(Screen().pixelColor(2, 2), Qt::yellow);
}

TEST_F(PageViewLoading, PicturesComeFromTheDiskOrTheHostAndAreCached) {
    View->SetViewImages(true);
    View->SetDefBackground(clWhite);
    const std::string picture =
        Folder.Write("Pics/\"Half\".png", Encode(Solid(40, 40, {0, 0, 0, 128}), "png"));
    Open("a.htm", "<img src='pics/\"half\".png'>");
    // Black with alpha 128 over white leaves 255 - 128 = 127. The page writes the file's name in
    // lower case, and it is found all the same.
    EXPECT_NEAR(Screen().pixelColor(30, 20).red(), 127, 1);

    std::vector<std::string> asked;
    View->OnBitmapRequest = [&asked](TPageView&, const std::string& name) {
        asked.push_back(name);
        return LoadedPicture{name == "b.gif" ? std::make_shared<QtPicture>(Solid(40, 40, Qt::red))
                                             : nullptr};
    };
    View->LoadFromBuffer("<img src=b.gif>");
    View->LoadFromBuffer("<img src=b.gif>");
    EXPECT_EQ(Screen().pixelColor(30, 20), Qt::red);
    EXPECT_THAT(asked, ElementsAre("b.gif"));

    // The host's refusal holds for a picture file too.
    View->LoadImageFile(picture);
    EXPECT_THAT(asked, ElementsAre("b.gif", picture));
    EXPECT_EQ(Screen().pixelColor(45, 35), Qt::white);

    // Without a handler the file is read from the disk, so the refusal must not have been
    // remembered for it.
    View->OnBitmapRequest = nullptr;
    View->LoadImageFile(picture);
    EXPECT_NEAR(Screen().pixelColor(45, 35).red(), 127, 1);
}

TEST_F(PageViewLoading, TheHistoryKeepsTheNewestPlacesAndDropsThoseAhead) {
    int changes = 0;
    View->OnHistoryChange = [&changes](TPageView&) { ++changes; };
    OpenTitled("Unrecorded");
    EXPECT_EQ(changes, 0);

    View->SetHistoryMaxCount(4);
    for (const char* title : {"A", "B", "C"}) {
        OpenTitled(title);
    }
    View->SetScrollPos(33);
    OpenTitled("D");
    OpenTitled("E");
    OpenTitled("E");
    EXPECT_THAT(Titles(), ElementsAre("E", "D", "C", "B"));

    // The entries are E, D, C and B at 0 to 3. Both -1 and 4 are out of range and 0 is the current
    // page, so only 2 moves, back to C and its position 33.
    for (const int index : {-1, 0, 4, 2}) {
        View->SetHistoryIndex(index);
    }
    EXPECT_EQ(View->Title(), "C");
    EXPECT_EQ(View->ScrollPos(), 33);
    OpenTitled("F");
    EXPECT_THAT(Titles(), ElementsAre("F", "C", "B"));
    // Five loads from A to E, one step back and the load of F make seven. Loading E again adds
    // none.
    EXPECT_EQ(changes, 7);

    View->SetHistoryMaxCount(9);
    EXPECT_EQ(Titles().size(), 3U);
    // Raising the limit keeps the entries, but lowering it empties the history, even though three
    // would fit in eight.
    View->SetHistoryMaxCount(8);
    EXPECT_EQ(Titles().size(), 0U);
    EXPECT_EQ(changes, 8);
}

TEST_F(PageViewLoading, GoingBackLoadsAFileAsItWasLoadedOrFailsWithoutMoving) {
    View->SetHistoryMaxCount(5);
    const std::string gone = OpenTitled("Gone");
    const std::string path = Folder.Write("a.htm", "<b>bold</b>");
    View->LoadTextFile(path);
    View->LoadFromFile(path);
    EXPECT_FALSE(View->Find("<b>", LetterCase::Match));
    // Entry 1 is the same file loaded as text, so its tags must be shown as words again.
    View->SetHistoryIndex(1);
    EXPECT_TRUE(View->Find("<b>", LetterCase::Match));

    std::remove(gone.c_str());
    EXPECT_THROW(View->SetHistoryIndex(2), EInOutError);
    EXPECT_EQ(View->HistoryIndex(), 1);
}

}  // namespace
}  // namespace tovrik::html
