#include "ui/status_line.h"

#include <utility>

#include <QPainter>

#include "ui/conversions.h"

namespace tovrik {

namespace {

constexpr int kMargin = 3;

}  // namespace

StatusLine::StatusLine(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // A new caption then costs no painting of the windows behind it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void StatusLine::SetCaption(std::string text) {
    FCaption = std::move(text);
    update();
}

void StatusLine::ShowAtOnce(std::string text) {
    SetCaption(std::move(text));
    repaint();
}

QSize StatusLine::sizeHint() const {
    return {0, fontMetrics().height() + 2 * kMargin};
}

void StatusLine::paintEvent(QPaintEvent* /*event*/) {
    const QRect area = rect().adjusted(kMargin, 0, -kMargin, 0);
    // Both ends of a path tell more than its middle.
    const QString text =
        fontMetrics().elidedText(ToQString(FCaption), Qt::ElideMiddle, area.width());
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.drawText(area, Qt::AlignVCenter | Qt::TextSingleLine, text);
}

}  // namespace tovrik
