/*
 * Turns mouse events on a panel's free surface into border drags, and paints that surface. Qt's
 * mouse events pass through RunGuarded to virtual handlers, which find a border through BorderAt.
 * FrameDragging is set from the press to the release or the hiding of the panel. It is cleared
 * before Drop or Cancel is called, because the line then deletes itself.
 */
#include "html/frames/frame_base.h"

#include <utility>

#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

#include "html/frames/frame_set.h"
#include "html/frames/framed_view.h"
#include "html/view/qt_types.h"

namespace tovrik::html {

TFrameBase::TFrameBase(QWidget& parent, TFrameSet& master, int bevelWidth)
    : QWidget(&parent), MasterSet(master), BevelWidth(bevelWidth) {
    // paintEvent fills the whole rectangle, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves must arrive without a pressed button too, or the cursor would not change over a
    // border.
    setMouseTracking(true);
}

void TFrameBase::Place(const QRect& bounds) {
    setGeometry(bounds);
    ResizeChildren();
}

std::optional<Border> TFrameBase::BorderAt(QPoint point) {
    auto* around = dynamic_cast<TFrameBase*>(parentWidget());
    // The point is translated into each parent's coordinates on the way up. A parent that is no
    // TFrameBase ends the search without a border.
    return around != nullptr ? around->BorderAt(mapToParent(point)) : std::nullopt;
}

void TFrameBase::BorderMouseDown(const QMouseEvent& event) {
    // A second press during a drag must not replace the line that is being dragged.
    if (event.button() != Qt::LeftButton || FrameDragging != nullptr) {
        return;
    }
    if (const std::optional<Border> border = BorderAt(event.position().toPoint())) {
        FrameDragging = new BorderDrag(*border, event.globalPosition().toPoint());
    }
}

void TFrameBase::BorderMouseMove(const QMouseEvent& event) {
    if (FrameDragging != nullptr) {
        FrameDragging->Follow(event.globalPosition().toPoint());
    } else if (const std::optional<Border> border = BorderAt(event.position().toPoint())) {
        setCursor(border->Set->Rows() ? Qt::SplitVCursor : Qt::SplitHCursor);
    } else {
        setCursor(MasterSet.FramedView.Cursor());
    }
}

void TFrameBase::BorderMouseUp(const QMouseEvent& event) {
    if (event.button() == Qt::LeftButton && FrameDragging != nullptr) {
        std::exchange(FrameDragging, nullptr)->Drop(event.globalPosition().toPoint());
    }
}

void TFrameBase::mousePressEvent(QMouseEvent* event) {
    MasterSet.FramedView.RunGuarded([&] { BorderMouseDown(*event); });
}

void TFrameBase::mouseMoveEvent(QMouseEvent* event) {
    MasterSet.FramedView.RunGuarded([&] { BorderMouseMove(*event); });
}

void TFrameBase::mouseReleaseEvent(QMouseEvent* event) {
    MasterSet.FramedView.RunGuarded([&] { BorderMouseUp(*event); });
}

void TFrameBase::hideEvent(QHideEvent* /*event*/) {
    // The release will not come here any more.
    if (FrameDragging != nullptr) {
        std::exchange(FrameDragging, nullptr)->Cancel();
    }
}

void TFrameBase::paintEvent(QPaintEvent* /*event*/) {
    QPalette shades;
    shades.setColor(QPalette::Dark, PageColor(clBtnShadow));
    shades.setColor(QPalette::Light, PageColor(clBtnHighlight));

    QPainter painter(this);
    painter.fillRect(rect(), PageColor(clBtnFace));
    qDrawShadePanel(&painter, rect(), shades, /*sunken=*/true, BevelWidth);
}

}  // namespace tovrik::html
