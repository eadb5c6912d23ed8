/*
 * Turns a click on either of two actions into a step of one through a newest-first history, handed
 * to the callback of the latest Offer.
 */
#include "html/frames/frame_popup.h"

#include <utility>

namespace tovrik::html {

TFramePopup::TFramePopup(QWidget* parent)
    : QMenu(parent),
      FwdMenuItem(addAction("Forward in Frame")),
      BackMenuItem(addAction("Back in Frame")) {
    connect(FwdMenuItem, &QAction::triggered, this, [this] { MoveTo(Index - 1); });
    connect(BackMenuItem, &QAction::triggered, this, [this] { MoveTo(Index + 1); });
}

void TFramePopup::Offer(QPoint point, int index, std::size_t count,
                        std::function<void(int)> moveTo) {
    Index = index;
    MoveTo = std::move(moveTo);
    FwdMenuItem->setEnabled(index > 0);
    // At index 0 of 2 only Back is enabled; an empty list enables neither.
    BackMenuItem->setEnabled(std::cmp_less(index + 1, count));
    popup(point);
}

}  // namespace tovrik::html
