#pragma once

#include <QMouseEvent>
#include <QTimer>

#include "html/view/page_moves.h"
#include "html/view/selection.h"

namespace tovrik::html {

// What the mouse does on the panel: it shows and follows links, selects text, and scrolls while it
// is held above or below the window.
class MouseTracker {
public:
    MouseTracker(ViewEvents& events, Viewport& viewport, Selection& selection, PageMoves& moves);

    // Under the mouse, or last clicked.
    const TUrlTarget& Link() const { return FLink; }

private:
    void PanelMouseDown(const QMouseEvent& event);
    void PanelMouseMove(const QMouseEvent& event);
    void PanelMouseUp(const QMouseEvent& event);
    void Hover(QPoint point);
    void Drag(QPoint point);
    void AutoScroll();

    ViewEvents& Events;
    Viewport& Window;
    Selection& Selected;
    PageMoves& Moves;

    TUrlTarget FLink;
    // A button of a form passes on the rest of a press that slides off it. That is not the panel's.
    bool LeftButtonDown = false;
    QPoint DragPoint;
    QTimer AutoScrollTimer;
};

}  // namespace tovrik::html
