/*
 * Paints page backgrounds and hands the panel's paint and mouse events to callbacks. These are
 * called without a test, and an empty std::function throws, so set all four before events can
 * arrive.
 */
#include "html/view/paint_panel.h"

#include <QPaintEvent>
#include <QPainter>

#include "html/view/qt_picture.h"
#include "html/view/qt_types.h"

namespace tovrik::html {

void DrawBackground(QPainter& painter, const QRect& area, const PageBackground& background) {
    painter.fillRect(area, PageColor(background.Color));
    if (background.Tile) {
        const QImage& tile = ImageOf(*background.Tile);
        // Scrolled 250 pixels across a tile 100 wide, the origin is -50, which puts the tile's
        // column 50 at the left edge.
        painter.setBrushOrigin(-static_cast<int>(background.Scrolled.X % tile.width()),
                               -static_cast<int>(background.Scrolled.Y % tile.height()));
        painter.fillRect(area, tile);
    }
}

TPaintPanel::TPaintPanel(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, Qt reports moves only while a button is down.
    setMouseTracking(true);
}

void TPaintPanel::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    OnPaint(painter, event->rect());
}

void TPaintPanel::mousePressEvent(QMouseEvent* event) {
    OnMouseDown(*event);
}

void TPaintPanel::mouseMoveEvent(QMouseEvent* event) {
    OnMouseMove(*event);
}

void TPaintPanel::mouseReleaseEvent(QMouseEvent* event) {
    OnMouseUp(*event);
}

}  // namespace tovrik::html
