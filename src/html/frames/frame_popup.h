#pragma once

#include <functional>

#include <QMenu>

namespace tovrik::html {

// The menu that steps through a history whose newest entry is the first.
class TFramePopup : public QMenu {
public:
    explicit TFramePopup(QWidget* parent);

    // Opens at a global point and returns. `moveTo` is called later with the index chosen.
    void Offer(QPoint point, int index, std::size_t count, std::function<void(int)> moveTo);

private:
    QAction* FwdMenuItem;
    QAction* BackMenuItem;
    int Index = 0;
    std::function<void(int)> MoveTo;
};

}  // namespace tovrik::html
