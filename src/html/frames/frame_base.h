#pragma once

#include <optional>

#include <QWidget>

#include "html/frames/border_drag.h"

namespace tovrik::html {

class TFrameSet;

// A panel in the tree of a frame document: a frame or a set. Each is the Qt child of the one that
// holds it. Whatever surface its content leaves free serves to drag the borders.
//
// Sizes are passed down by calls, not by resize events, which Qt holds back from hidden widgets.
class TFrameBase : public QWidget {
public:
    // `nestLevel` counts the frame documents that are being loaded into frames around this panel.
    virtual void LoadFiles(int nestLevel) = 0;
    // Empties the viewers; their frames remember file and position for ReloadFiles.
    virtual void UnloadFiles() = 0;
    virtual void ReloadFiles() = 0;

    // Works out anew how the sets from here down share their room. Nothing moves yet.
    virtual void CalcSizes(QSize share) = 0;
    // Moves the panel, and scales its content to fit.
    void Place(const QRect& bounds);

    // Whether the borders beside this panel must stay where they are.
    virtual bool CheckFixedSize() const = 0;
    // The border that can be dragged from a point of this panel. By default the panel around it
    // is asked.
    virtual std::optional<Border> BorderAt(QPoint point);

protected:
    TFrameBase(QWidget& parent, TFrameSet& master, int bevelWidth);

    virtual void ResizeChildren() = 0;

    // By default these drag the borders.
    virtual void BorderMouseDown(const QMouseEvent& event);
    virtual void BorderMouseMove(const QMouseEvent& event);
    virtual void BorderMouseUp(const QMouseEvent& event);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    TFrameSet& MasterSet;

private:
    int BevelWidth;
    // The panel that was pressed gets all mouse events until the release.
    BorderDrag* FrameDragging = nullptr;
};

}  // namespace tovrik::html
