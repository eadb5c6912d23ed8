#pragma once

#include <functional>

#include <QWidget>

#include "html/document/picture.h"
#include "platform/color.h"

namespace tovrik::html {

struct PageBackground {
    TColor Color = clBtnFace;
    PicturePtr Tile;  // may be null
    Point Scrolled;   // how far the pattern has moved up and to the left
};

void DrawBackground(QPainter& painter, const QRect& area, const PageBackground& background);

// The area that shows the page and holds its form controls. Nothing erases it, so a paint that
// draws nothing leaves the old pixels.
class TPaintPanel : public QWidget {
public:
    explicit TPaintPanel(QWidget* parent);

    std::function<void(QPainter& painter, const QRect& area)> OnPaint;
    std::function<void(const QMouseEvent& event)> OnMouseDown;
    std::function<void(const QMouseEvent& event)> OnMouseMove;
    std::function<void(const QMouseEvent& event)> OnMouseUp;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace tovrik::html
