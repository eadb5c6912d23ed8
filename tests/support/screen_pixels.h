#pragma once

#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace tovrik {

// What the widget's window holds where the widget lies: what the user sees of it now, whether or
// not the event loop has run since it changed.
inline QImage Painted(const QWidget& widget) {
    const QPoint at = widget.mapTo(widget.window(), QPoint());
    const QPixmap shown = widget.screen()->grabWindow(widget.window()->winId(), at.x(), at.y(),
                                                      widget.width(), widget.height());
    return shown.toImage().convertToFormat(QImage::Format_RGB32);
}

// What the widget would paint if it were asked now.
inline QImage Drawn(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace tovrik
