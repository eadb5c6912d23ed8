/*
 * Shows the standard colours as a grid of buttons and reports a clicked colour through the
 * callback given to the constructor. A cell's index in the layout, which is the order of adding,
 * gives its row and column and is also what the arrow keys count in.
 */
#include "viewer/color_grid.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPainter>
#include <qdrawutil.h>

#include "ui/conversions.h"

namespace tovrik::viewer {
namespace {

constexpr int kColumns = 4;
constexpr QSize kCellSize(23, 18);

// In cells; 0 for a key that is no arrow.
int StepOf(int key) {
    switch (key) {
        case Qt::Key_Left:
            return -1;
        case Qt::Key_Right:
            return 1;
        case Qt::Key_Up:
            return -kColumns;
        case Qt::Key_Down:
            return kColumns;
        default:
            return 0;
    }
}

class ColorCell : public QAbstractButton {
public:
    explicit ColorCell(const NamedColor& color) : Color(color.Value) {
        setToolTip(color.Name);
        setAccessibleName(color.Name);
        setFixedSize(kCellSize);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const QLayout* grid = parentWidget()->layout();
        if (const int step = StepOf(event->key()); step == 0) {
            QAbstractButton::keyPressEvent(event);
        } else if (QLayoutItem* next = grid->itemAt(grid->indexOf(this) + step)) {
            next->widget()->setFocus();
        }
    }

    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        if (hasFocus()) {
            painter.fillRect(rect(), palette().highlight());
        }
        const QBrush fill(ToQColor(Color));
        // With the focus, the wider inset leaves a ring of two pixels of the highlight uncovered.
        const int inset = hasFocus() ? 2 : 1;
        qDrawShadePanel(&painter, rect() - (QMargins() + inset), palette(), true, 1, &fill);
    }

private:
    TColor Color;
};

}  // namespace

ColorGrid::ColorGrid(const std::function<void(TColor color)>& onChange) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->setSpacing(0);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    for (const NamedColor& color : kStandardColors) {
        // Read before the cell is added, so it is the new cell's own index: 5 gives row 1, column
        // 1.
        const int index = grid->count();
        auto* cell = new ColorCell(color);
        cell->setFocusPolicy(Qt::ClickFocus);
        // The lambda keeps its own copy of the callback, since the caller's may be gone by the
        // time of a click.
        connect(cell, &ColorCell::clicked, this, [onChange, color] { onChange(color.Value); });
        grid->addWidget(cell, index / kColumns, index % kColumns);
    }
    // The arrow keys move among the cells, so one tab stop is enough.
    setFocusProxy(grid->itemAt(0)->widget());
    setFocusPolicy(Qt::StrongFocus);
}

}  // namespace tovrik::viewer
