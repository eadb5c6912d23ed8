#pragma once

#include <QMouseEvent>
#include <QTimer>

#include "html/view/navigator.h"
#include "html/view/selection.h"

namespace tovrik::html {

// What the mouse does on the panel: it shows and follows links, selects text, and scrolls while it
// is held above or below the window.
class MouseTracker {
public:
    MouseTracker(ViewEvents& events, Viewport& viewport, Selection& selection,
                 Navigator& navigator);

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
    Navigator& Moves;

    TUrlTarget FLink;
    QPoint DragPoint;
    QTimer AutoScrollTimer;
};

}  // namespace tovrik::html
