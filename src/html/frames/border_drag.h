#pragma once

#include <cstddef>

#include <QWidget>

namespace tovrik::html {

class TSubFrameSet;

// The line between two children of a set.
struct Border {
    TSubFrameSet* Set = nullptr;
    std::size_t LineIndex = 0;
};

// The dotted line that stands for a border while it is dragged. It lies over the border's set,
// which owns it, and goes by itself after Drop or Cancel. Points are global.
class BorderDrag : public QWidget {
public:
    BorderDrag(Border border, QPoint mouse);

    void Follow(QPoint mouse);
    void Drop(QPoint mouse);
    void Cancel();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int PlaceFor(QPoint mouse) const;

    Border Dragged;
};

}  // namespace tovrik::html
