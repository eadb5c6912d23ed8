/*
 * Drives the borders between frames with simulated mouse events and reads back cursors, the drag
 * line and the frames' bounds. OpenGrid builds a view of 400 by 300 with column borders at x 100
 * and 300 and a row border at y 100 between them. Events go to the window rather than to a frame,
 * so Qt picks the receiving widget as it does for a real mouse. A drag needs press, move and
 * release in that order, and the bounds change at the release.
 */
#include <QMouseEvent>
#include <QTest>
#include <QWindow>

#include "html/frames/border_drag.h"
#include "html/frames/frames_fixture.h"

namespace tovrik::html {
namespace {

using testing::ElementsAre;

class FrameBorders : public FramesFixture {
protected:
    // Three columns; the second holds two rows, the upper of which has these attributes.
    void OpenGrid(const std::string& attributes = "src=a.htm") {
        Page("a.htm");
        Open(R"(<frameset cols="100,200,*"><frame src=a.htm><frameset rows="100,*"><frame )" +
             attributes + "><frame src=a.htm></frameset><frame src=a.htm></frameset>");
    }

    Qt::CursorShape CursorAt(QPoint point) {
        QTest::mouseMove(View.windowHandle(), point);
        // The point must lie over a child of the view, because childAt gives null elsewhere.
        return View.childAt(point)->cursor().shape();
    }

    void Press(QPoint point) { QTest::mousePress(View.windowHandle(), Qt::LeftButton, {}, point); }

    void Release(QPoint point) {
        QTest::mouseRelease(View.windowHandle(), Qt::LeftButton, {}, point);
    }

    void Drag(QPoint from, QPoint to) {
        Press(from);
        QTest::mouseMove(View.windowHandle(), to);
        Release(to);
    }

    // Empty while none shows.
    QRect DragLine() const {
        // The line is looked up by type among the children at all depths, and its corner is mapped
        // to the view so that it compares directly with mouse points.
        for (const QWidget* widget : View.findChildren<QWidget*>()) {
            if (dynamic_cast<const BorderDrag*>(widget) != nullptr && widget->isVisible()) {
                return {widget->mapTo(&View, QPoint()), widget->size()};
            }
        }
        return {};
    }
};

TEST_F(FrameBorders, ShowTheSplitCursorOfTheirSet) {
    OpenGrid();
    EXPECT_EQ(CursorAt({99, 200}), Qt::SplitHCursor);
    EXPECT_EQ(CursorAt({100, 200}), Qt::SplitHCursor);
    EXPECT_EQ(CursorAt({200, 100}), Qt::SplitVCursor);
    // Near the crossing of both borders the column border of the outer set wins over the row
    // border.
    EXPECT_EQ(CursorAt({101, 100}), Qt::SplitHCursor);
    EXPECT_EQ(CursorAt({200, 299}), Qt::IBeamCursor);

    // Having shown the split cursor, the view must give it up as soon as the mouse is on the
    // scroll bar.
    EXPECT_EQ(CursorAt({99, 200}), Qt::SplitHCursor);
    EXPECT_EQ(CursorAt({92, 200}), Qt::ArrowCursor) << "on the scroll bar";
}

TEST_F(FrameBorders, ALineFollowsTheMouseAndTheBorderMovesAtTheRelease) {
    OpenGrid();
    const std::vector<QRect> before = Bounds();
    Press({101, 200});
    QTest::mouseMove(View.windowHandle(), {160, 20});
    // The line is 2 thick and centred on the mouse, not on the offset at which the border was
    // gripped. It keeps the full height of the set, as movement along the border is ignored.
    EXPECT_EQ(DragLine(), QRect(159, 0, 2, 300));
    EXPECT_EQ(Bounds(), before);

    Release({150, 20});
    EXPECT_EQ(DragLine(), QRect());
    Drag({200, 99}, {10, 220});
    EXPECT_THAT(Bounds(), ElementsAre(QRect(0, 0, 150, 300), QRect(150, 0, 150, 220),
                                      QRect(150, 220, 150, 80), QRect(300, 0, 100, 300)));

    // A new size lays the set out from its attributes again, so the dragged borders are forgotten.
    View.resize(401, 300);
    EXPECT_EQ(Bounds()[1], before[1]);
}

TEST_F(FrameBorders, StayBetweenTheirNeighboursAndCanBeFetchedBack) {
    OpenGrid();
    // The next border is at 100, so this one stops at 101 and leaves the middle column 1 wide.
    // Both borders are then in reach of the mouse at 102, and the nearer one, at 101, must be
    // gripped.
    Drag({300, 200}, {5, 200});
    EXPECT_EQ(Bounds().back(), QRect(101, 0, 299, 300));
    Drag({102, 200}, {300, 200});
    EXPECT_EQ(Bounds().back(), QRect(300, 0, 100, 300));

    Drag({99, 200}, {-50, 200});
    EXPECT_EQ(Bounds()[1], QRect(1, 0, 299, 100));
    Drag({1, 200}, {70, 200});
    EXPECT_EQ(Bounds()[0], QRect(0, 0, 70, 300));
}

TEST_F(FrameBorders, NoResizeFixesThoseAroundTheFrameAndItsSet) {
    OpenGrid("src=a.htm noresize");
    const std::vector<QRect> before = Bounds();
    // The fixed frame is the upper one of the inner set. That holds its own row border and also
    // both borders of the column, even at y 200, beside the lower frame.
    for (const QPoint point : {QPoint(99, 200), {200, 99}, {200, 100}, {300, 200}}) {
        EXPECT_EQ(CursorAt(point), Qt::IBeamCursor);
        Drag(point, point + QPoint(30, 30));
    }
    EXPECT_EQ(Bounds(), before);
}

TEST_F(FrameBorders, AnEmptyFrameLeavesTheMouseToTheHost) {
    QPoint pressed;
    View.OnMouseDown = [&](QWidget& /*sender*/, const QMouseEvent& event) {
        pressed = event.pos();
    };
    OpenGrid("");
    const std::vector<QRect> before = Bounds();
    Drag({200, 99}, {200, 150});
    // The host gets the point relative to the frame, which starts at x 100. The press is on the
    // row border, yet no drag begins.
    EXPECT_EQ(pressed, QPoint(100, 99));
    EXPECT_EQ(Bounds(), before);
}

TEST_F(FrameBorders, ALoadEndsTheDrag) {
    OpenGrid();
    const std::vector<QRect> before = Bounds();
    Press({99, 200});
    View.LoadFromFile(Page("other.htm"));
    // Going back shows the first set again, so a drag that had survived the load could still move
    // its border at the late release.
    View.SetHistoryIndex(1);
    EXPECT_EQ(DragLine(), QRect());
    Release({50, 200});
    EXPECT_EQ(Bounds(), before);
}

}  // namespace
}  // namespace tovrik::html
