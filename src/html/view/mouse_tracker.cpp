/*
 * Turns the panel's mouse events into link hovering, link clicks, text selection and scrolling. A
 * press begins a drag in Selected, moves extend it, and the release ends it and may follow a link
 * through Moves. LeftButtonDown ties the three together: without a press seen here, moves and
 * releases neither select nor click. While the mouse is held outside the window, a timer repeats
 * the last drag point.
 */
#include "html/view/mouse_tracker.h"

#include <chrono>
#include <utility>

namespace tovrik::html {
namespace {

constexpr std::chrono::milliseconds kAutoScrollInterval{100};
// Further out than this, the page scrolls several steps at a time.
constexpr int kFastDistance = 15;
constexpr int kFastSteps = 8;

// Gives negative steps for up, positive for down. For a height of 300, y = 300 gives 0, 315 gives
// 1 and 316 gives 8, while y = 0 already gives -1.
int AutoScrollSteps(int y, int height) {
    if (y <= 0) {
        return y < -kFastDistance ? -kFastSteps : -1;
    }
    if (y > height) {
        return y > height + kFastDistance ? kFastSteps : 1;
    }
    return 0;
}

}  // namespace

MouseTracker::MouseTracker(ViewEvents& events, Viewport& viewport, Selection& selection,
                           PageMoves& moves)
    : Events(events), Window(viewport), Selected(selection), Moves(moves) {
    // The handlers keep a pointer to this object, so it must stay at its address for as long as
    // the panel can call them.
    const auto guarded = [this](void (MouseTracker::*handler)(const QMouseEvent&)) {
        return [this, handler](const QMouseEvent& event) {
            Events.Guard([&] { (this->*handler)(event); });
        };
    };
    TPaintPanel& panel = Window.Panel();
    panel.OnMouseDown = guarded(&MouseTracker::PanelMouseDown);
    panel.OnMouseMove = guarded(&MouseTracker::PanelMouseMove);
    panel.OnMouseUp = guarded(&MouseTracker::PanelMouseUp);

    AutoScrollTimer.setInterval(kAutoScrollInterval);
    AutoScrollTimer.callOnTimeout([this] { AutoScroll(); });
}

// The click that brings the focus leaves the selection alone.
void MouseTracker::PanelMouseDown(const QMouseEvent& event) {
    const bool left = event.button() == Qt::LeftButton;
    LeftButtonDown = LeftButtonDown || left;
    Events.Fire(&TPageView::OnMouseDown, event);
    if (!Window.hasFocus()) {
        Selected.EndDrag();
        Window.setFocus(Qt::MouseFocusReason);
    } else if (left) {
        Selected.BeginDrag(event.pos());
    }
}

void MouseTracker::PanelMouseMove(const QMouseEvent& event) {
    Events.Fire(&TPageView::OnMouseMove, event);
    Hover(event.pos());
    // A move can only clear the flag, as when the release went elsewhere; it never starts a drag.
    LeftButtonDown = LeftButtonDown && event.buttons().testFlag(Qt::LeftButton);
    if (LeftButtonDown) {
        Drag(event.pos());
    } else {
        AutoScrollTimer.stop();
    }
}

void MouseTracker::PanelMouseUp(const QMouseEvent& event) {
    // The flag is taken only for the left button, so releasing another one leaves a drag going.
    const bool left = event.button() == Qt::LeftButton && std::exchange(LeftButtonDown, false);
    if (left) {
        AutoScrollTimer.stop();
    }
    Events.Fire(&TPageView::OnMouseUp, event);
    if (!left) {
        return;
    }
    Selected.ExtendSelection(event.pos());
    Selected.EndDrag();
    const std::optional<TUrlTarget> link = Window.UrlAt(event.pos());
    if (link && Selected.AmountsToClick()) {
        FLink = *link;
        // Comes last, because following the link may replace the page that the selection belongs
        // to.
        Moves.FollowLink(link->Url);
    }
}

void MouseTracker::Hover(QPoint point) {
    const std::optional<TUrlTarget> found = Window.UrlAt(point);
    TPaintPanel& panel = Window.Panel();
    if (found) {
        panel.setCursor(Qt::PointingHandCursor);
    } else if (panel.testAttribute(Qt::WA_SetCursor)) {
        panel.unsetCursor();
    }
    const TUrlTarget link = found.value_or(TUrlTarget());
    // FLink is updated before the event, so a handler that asks for Link() gets the new one.
    // Moving between two targets with the same Url fires nothing.
    if (std::exchange(FLink, link).Url != link.Url) {
        Events.Fire(&TPageView::OnHotSpotCovered, link.Url);
    }
}

void MouseTracker::Drag(QPoint point) {
    DragPoint = point;
    if (AutoScrollSteps(point.y(), Window.height()) == 0) {
        AutoScrollTimer.stop();
    } else if (!AutoScrollTimer.isActive()) {
        // The first step comes at once, the others with the timer. Moves made while it runs add no
        // steps of their own.
        AutoScrollTimer.start();
        AutoScroll();
    }
    Selected.ExtendSelection(point);
}

void MouseTracker::AutoScroll() {
    Window.SetScrollPos(Window.ScrollPos() + AutoScrollSteps(DragPoint.y(), Window.height()));
    // After the scroll the same point lies over other text, so the selection has to be extended
    // again.
    Selected.ExtendSelection(DragPoint);
}

}  // namespace tovrik::html
