/*
 * Checks when scroll bars appear, how keys, bar and wheel move the page, and that the panel shows
 * the right pixels afterwards. The geometry is tested on plain numbers, the rest on a real window.
 * Vertical positions count steps of 16 pixels and horizontal ones count pixels. Several tests
 * compare the screen or the places of controls before and after a move, so events must have run
 * before each look.
 */
#include <optional>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QScreen>
#include <QWheelEvent>

#include "html/view/view_fixture.h"

namespace tovrik::html {
namespace {

using enum TScrollStyle;

TEST(ScrollGeometry, BarsAppearWhenThePageNeedsThem) {
    const struct {
        TScrollStyle Style;
        PageExtent Page;
        bool Horizontal, Vertical;
    } cases[] = {
        {ssBoth, {380, 283}, false, false},      {ssBoth, {364, 300}, false, true},
        {ssBoth, {365, 300}, true, true},        {ssBoth, {381, 283}, true, false},
        {ssBoth, {365, 284}, true, true},        {ssVertical, {999, 299}, false, false},
        {ssHorizontal, {381, 999}, true, false}, {ssNone, {999, 999}, false, false},
    };
    for (const auto& test : cases) {
        const ScrollGeometry geometry = ViewShape{{400, 302}, 16, test.Style}.Arrange(test.Page);
        // Names the failing row by its index in the table.
        SCOPED_TRACE(&test - cases);
        EXPECT_EQ(geometry.Horizontal.Visible, test.Horizontal);
        EXPECT_EQ(geometry.Vertical.Visible, test.Vertical);
        EXPECT_EQ(geometry.Panel,
                  QRect(1, 1, test.Vertical ? 382 : 398, test.Horizontal ? 284 : 300));
    }

    const ViewShape shape{{400, 302}, 16, ssVertical};
    // The same 364 as above: the width that fits beside a vertical bar.
    EXPECT_EQ(shape.LayoutWidth(), 364);
    EXPECT_EQ(shape.Arrange({0, 1000}).Vertical.Maximum, 45);
    // The panel holds 18 whole steps of 16 in its 300 pixels. A page moves one less, which keeps a
    // line in sight.
    EXPECT_EQ(shape.Arrange({0, 1000}).Vertical.LargeChange, 17);
    // In steps of 16 this height is 2^46, more than a 32-bit int holds, and the maximum must still
    // come out positive.
    EXPECT_GT(shape.Arrange({0, Coord{1} << 50}).Vertical.Maximum, 0);
}

using PageViewScrolling = ViewFixture;

TEST_F(PageViewScrolling, KeysScrollUnlessTheHostTakesThem) {
    Open("a.htm", "<pre>" + std::string(100, 'x') + "</pre>" + NumberedPage(100));
    View->setFocus();
    const int page = Panel().height() / 16 - 1;
    const int end = Bar(Qt::Vertical).maximum();
    // Each row gives the position after its key, counted from where the rows before it left the
    // page. Up at the top and a second Left at the edge change nothing.
    const struct {
        Qt::Key Key;
        int Steps, Left;
    } moves[] = {
        {Qt::Key_Up, 0, 0},
        {Qt::Key_Down, 1, 0},
        {Qt::Key_PageDown, 1 + page, 0},
        {Qt::Key_Right, 1 + page, 15},
        {Qt::Key_End, end, 15},
        {Qt::Key_PageUp, end - page, 15},
        {Qt::Key_Left, end - page, 0},
        {Qt::Key_Left, end - page, 0},
        {Qt::Key_Home, 0, 0},
    };
    for (const auto& move : moves) {
        Key(move.Key);
        EXPECT_EQ(View->ScrollPos(), move.Steps) << &move - moves;
        EXPECT_EQ(Bar(Qt::Horizontal).value(), move.Left) << &move - moves;
    }

    std::string heard;
    View->OnKeyDown = [](QWidget&, const QKeyEvent& event) { return event.key() == Qt::Key_Down; };
    View->OnKeyPress = [&heard](QWidget&, const QKeyEvent& event) {
        heard += event.text().toStdString();
    };
    View->OnKeyUp = [&heard](QWidget&, const QKeyEvent&) { heard += '^'; };
    Key(Qt::Key_Down);
    Key(Qt::Key_A);
    EXPECT_EQ(View->ScrollPos(), 0);
    // The handler takes Down, so the page stays at the top, but its release is still heard. The A
    // then adds "a^".
    EXPECT_EQ(heard, "^a^");
}

TEST_F(PageViewScrolling, TheBarAndTheWheelScrollAndBringTheFocus) {
    Open("a.htm", NumberedPage(100));
    const QImage top = Screen();
    QScrollBar& bar = Bar(Qt::Vertical);
    // The slider is at the top of a long page, so the middle of the bar lies below it and a click
    // there moves one page.
    Click(bar.geometry().center());
    EXPECT_EQ(View->ScrollPos(), bar.pageStep());
    EXPECT_TRUE(View->hasFocus());
    EXPECT_NE(Screen(), top);

    QWheelEvent turn({50, 50}, Panel().mapToGlobal(QPoint(50, 50)), {}, {0, 120}, {}, {},
                     Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(Panel().parent(), &turn);
    // An angle of 120 is one notch away from the reader, which goes back three lines.
    EXPECT_EQ(View->ScrollPos(), bar.pageStep() - 3);

    // As in a frame with SCROLLING=NO.
    View->SetScrollBars(TScrollStyle::ssNone);
    QCoreApplication::sendEvent(Panel().parent(), &turn);
    // Hiding the bars must not stop the wheel.
    EXPECT_EQ(View->ScrollPos(), bar.pageStep() - 6);
}

TEST_F(PageViewScrolling, WhatScrollingLeavesOnTheScreenEqualsAFreshPaint) {
    // Neither side of the tile is a multiple of the 16-pixel step, so a background that stayed
    // behind would show.
    QImage tile = Solid(37, 23, Qt::white);
    tile.setPixelColor(3, 3, Qt::red);
    Folder.Write("tile.png", Encode(tile, "png"));
    View->SetViewImages(true);
    Open("a.htm", "<body background=tile.png>" +
                      NumberedPage(30,
                                   "<i>jiffy</i><sup>\xC5</sup><img src=no.gif align=left><hr>"
                                   "<table border><tr><td rowspan=2>a<td>b<tr><td>c</table>"));
    View->setFocus();
    const auto onScreen = [this] {
        RunEvents();
        const QRect area = Panel().rect();
        // Takes the pixels that are really on the screen, while Screen paints the panel afresh.
        // The view stands at the window's corner, so the panel's size is enough to cut it out.
        return Window.screen()
            ->grabWindow(Window.winId(), 0, 0, area.width(), area.height())
            .toImage();
    };
    View->ScrollTo(203);
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_PageDown,
                              Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up}) {
        // Lets earlier painting finish, so that the key scrolls pixels already on the screen.
        onScreen();
        Key(key);
        ASSERT_EQ(onScreen(), Screen());
    }
}

// So many controls in sight that they scroll with the pixels of the page rather than one by one.
TEST_F(PageViewScrolling, AWindowFullOfControlsKeepsEachAtItsPlaceOnThePage) {
    std::string page = "<form>";
    for (int i = 0; i < 600; ++i) {
        page += "<input type=checkbox>" + std::to_string(i) + ' ';
    }
    Open("a.htm", page);
    View->setFocus();
    const auto boxes = Panel().findChildren<QCheckBox*>(Qt::FindDirectChildrenOnly);
    // Where each box stands on the page, and whether it is shown.
    const auto places = [&] {
        RunEvents();
        std::vector<std::optional<int>> tops;
        for (const QCheckBox* box : boxes) {
            EXPECT_TRUE(!box->isVisible() || box->geometry().intersects(Panel().rect()))
                << box->y();
            // Adding the scrolled pixels gives a place that scrolling must not change: a box at 32
            // after 2 steps and at 16 after 3 is at 64 both times.
            tops.push_back(box->isVisible() ? std::optional(box->y() + View->ScrollPos() * 16)
                                            : std::nullopt);
        }
        return tops;
    };
    const std::vector<std::optional<int>> first = places();
    // Makes sure that the page really puts this many boxes in sight, without which the test would
    // prove little.
    ASSERT_GT(std::ranges::count_if(first, [](const auto& top) { return top.has_value(); }), 64);
    for (const Qt::Key key :
         {Qt::Key_Down, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_Up, Qt::Key_PageUp, Qt::Key_Up}) {
        const std::vector<std::optional<int>> before = places();
        Key(key);
        const std::vector<std::optional<int>> after = places();
        for (std::size_t i = 0; i < before.size(); ++i) {
            // A box that was hidden before or after the key has no place to compare.
            if (before[i] && after[i]) {
                ASSERT_EQ(*before[i], *after[i]) << i;
            }
        }
    }
    // The keys cancel out, two Downs and a PageDown against two Ups and a PageUp, so the same
    // boxes must be in sight again.
    EXPECT_EQ(places(), first);
}

TEST_F(PageViewScrolling, TheBackgroundPatternFollowsTheScrollBar) {
    QImage tile = Solid(64, 64, Qt::white);
    tile.setPixelColor(0, 0, Qt::red);
    Folder.Write("tile.png", Encode(tile, "png"));
    Open("a.htm", "<body background=tile.png bgcolor=#0000ff>" + NumberedPage(100));
    View->ScrollTo(1003);
    EXPECT_EQ(Screen().pixelColor(320, 32), Qt::blue);

    View->SetViewImages(true);
    View->ScrollTo(1003);
    // ScrollTo stops at a whole step: 1003 becomes 62 steps, or 992 pixels. Row 32 is then 1024 on
    // the page, 16 tiles of 64, and column 320 is 5 tiles, so the tile's red corner lands here.
    EXPECT_EQ(Screen().pixelColor(320, 32), Qt::red);
    EXPECT_EQ(Screen().pixelColor(320, 33), Qt::white);
}

TEST_F(PageViewScrolling, TheFrameShowsAsTheBorderStyleSays) {
    // The bottom right pixel of the 400 by 300 view, which belongs to the frame if there is one.
    const auto framed = [this] { return View->grab().toImage().pixelColor(399, 299) == Qt::black; };
    int entered = 0;
    View->OnEnter = [&entered](TPageView&) { ++entered; };
    View->SetBorderStyle(TPageBorderStyle::htSingle);
    EXPECT_TRUE(framed());
    View->SetBorderStyle(TPageBorderStyle::htFocused);
    EXPECT_FALSE(framed());
    Click({50, 50});
    EXPECT_TRUE(framed());
    EXPECT_EQ(entered, 1);
    View->SetBorderStyle(TPageBorderStyle::htNone);
    EXPECT_FALSE(framed());

    // Without the focus the frame blends into the control, which a dark theme does not darken.
    const QPalette theme = QApplication::palette();
    QApplication::setPalette(QPalette(Qt::white, Qt::black, Qt::black, Qt::black, Qt::black,
                                      Qt::white, Qt::white, Qt::black, Qt::black));
    View->SetBorderStyle(TPageBorderStyle::htFocused);
    Neighbour.setFocus();
    RunEvents();
    const QImage unfocused = View->grab().toImage();
    // The palette belongs to the whole application, so it is put back before the check and later
    // tests do not see it.
    QApplication::setPalette(theme);
    EXPECT_EQ(unfocused.pixelColor(399, 299), QColor(0xC0, 0xC0, 0xC0));
}

}  // namespace
}  // namespace tovrik::html
