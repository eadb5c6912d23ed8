#include "html/view/placeholders.h"

#include <QPainter>
#include <QPolygon>

#include "html/view/qt_picture.h"
#include "html/view/qt_types.h"

namespace tovrik::html {
namespace {

// Later fills leave the edges of earlier ones showing: white spares grey in row and column 31, and
// silver spares white in row and column 0, which makes the frame look raised.
QImage DrawImagesOff() {
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(PageColor(clGray));
    QPainter painter(&image);
    painter.fillRect(0, 0, 31, 31, PageColor(clWhite));
    painter.fillRect(1, 1, 30, 30, PageColor(clSilver));
    painter.fillRect(4, 4, 24, 24, PageColor(clBlack));
    painter.fillRect(5, 5, 22, 22, PageColor(clAqua));
    painter.setPen(Qt::NoPen);
    painter.setBrush(PageColor(clYellow));
    painter.drawEllipse(18, 7, 7, 7);
    painter.setBrush(PageColor(clGreen));
    // Without a pen the fill ends at pixel 26, so the black line at 27 stays whole.
    painter.drawPolygon(
        QPolygon({{5, 27}, {5, 21}, {12, 13}, {18, 21}, {22, 18}, {27, 23}, {27, 27}}));
    return image;
}

QImage DrawFailed() {
    QImage image(27, 30, QImage::Format_RGB32);
    image.fill(PageColor(clSilver));
    QPainter painter(&image);
    painter.setPen(PageColor(clBlack));
    painter.setBrush(PageColor(clWhite));
    painter.drawPolygon(QPolygon({{2, 1}, {18, 1}, {24, 7}, {24, 28}, {2, 28}}));
    painter.drawPolyline(QPolygon({{18, 1}, {18, 7}, {24, 7}}));
    painter.setPen(QPen(PageColor(clRed), 3));
    painter.drawLine(8, 12, 18, 22);
    painter.drawLine(18, 12, 8, 22);
    return image;
}

}  // namespace

Placeholders DrawPlaceholders() {
    return {std::make_shared<QtPicture>(DrawImagesOff()),
            std::make_shared<QtPicture>(DrawFailed())};
}

}  // namespace tovrik::html
