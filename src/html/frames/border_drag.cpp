/*
 * Shows the place of a dragged border as a thin band over its set, and moves the real line only on
 * Drop. PlaceFor maps the global mouse point into the set and confines it, so the band and the
 * final line follow the same limits.
 */
#include "html/frames/border_drag.h"

#include <QPainter>

#include "html/frames/frame_sizes.h"
#include "html/frames/sub_frame_set.h"

namespace tovrik::html {

BorderDrag::BorderDrag(Border border, QPoint mouse) : QWidget(border.Set), Dragged(border) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    Follow(mouse);
    show();
}

void BorderDrag::Follow(QPoint mouse) {
    const int place = PlaceFor(mouse);
    setGeometry(Dragged.Set->Band(place - 1, place + 1));
}

void BorderDrag::Drop(QPoint mouse) {
    // Cancel hides the widget and queues its deletion, so Dragged can still be read below.
    Cancel();
    Dragged.Set->MoveLine(Dragged.LineIndex, PlaceFor(mouse));
}

void BorderDrag::Cancel() {
    hide();
    deleteLater();
}

void BorderDrag::paintEvent(QPaintEvent* /*event*/) {
    // Black and white together show on any page.
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.fillRect(rect(), QBrush(Qt::black, Qt::Dense4Pattern));
}

int BorderDrag::PlaceFor(QPoint mouse) const {
    const TSubFrameSet& set = *Dragged.Set;
    return ConfineLine(set.Lines(), Dragged.LineIndex, set.Along(set.mapFromGlobal(mouse)));
}

}  // namespace tovrik::html
