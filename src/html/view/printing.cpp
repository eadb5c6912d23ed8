/*
 * Prints a range of pages from a private clone of the document, so that the layout on screen is
 * not disturbed. The clone is laid out for the paper's width in units of 1/96 inch, and the
 * painter is scaled to turn those units into device pixels. PrintPage moves the clone on by one
 * page per call, so pages must be taken in order, and those before the range are passed over
 * without a canvas.
 */
#include "html/view/printing.h"

#include <algorithm>

#include <QPainter>
#include <QPrinter>

#include "html/view/qt_canvas.h"
#include "html/view/qt_fonts.h"
#include "html/view/scroll_geometry.h"
#include "platform/errors.h"
#include "platform/mul_div.h"

namespace tovrik::html {
namespace {

void Require(bool succeeded, const QPrinter& printer) {
    if (!succeeded) {
        const QString file = printer.outputFileName();
        throw EInOutError("Can't print to " +
                          (file.isEmpty() ? printer.printerName() : file).toStdString());
    }
}

}  // namespace

void PrintDocument(const TSectionList& document, QPrinter& printer, int fromPage, int toPage) {
    fromPage = std::max(fromPage, 1);
    if (toPage < fromPage) {
        return;
    }
    // At 600 dots an inch, 4800 device pixels become 4800 * 96 / 600 = 768 units, of which 748 are
    // left between the margins.
    const Rect paper{0, 0, MulDiv(printer.width(), kPixelsPerInch, printer.logicalDpiX()),
                     MulDiv(printer.height(), kPixelsPerInch, printer.logicalDpiY())};
    const Coord width = std::max<Coord>(0, paper.Right - 2 * kPageMargin);
    const Rect clip{kPageMargin, 1, width, paper.Bottom};

    const std::unique_ptr<TSectionList> copy = document.CreateClone();
    copy->YOff = 0;
    copy->Layout(width);
    // A false answer means that nothing follows the page just passed, so the range lies beyond the
    // end. The painter has not begun yet, and the printer is left untouched.
    for (int page = 1; page < fromPage; ++page) {
        if (!copy->PrintPage(nullptr, clip, width, kPageMargin)) {
            return;
        }
    }

    QPainter painter;
    Require(painter.begin(&printer), printer);
    painter.scale(static_cast<qreal>(printer.logicalDpiX()) / kPixelsPerInch,
                  static_cast<qreal>(printer.logicalDpiY()) / kPixelsPerInch);
    QtCanvas canvas(painter, paper);
    // The page is printed before the limit is tested, and a new sheet is asked for only when
    // another page will fill it. For pages 2 to 3 that makes one call of newPage and no blank
    // sheet at the end.
    for (int page = fromPage; copy->PrintPage(&canvas, clip, width, kPageMargin) && page < toPage;
         ++page) {
        Require(printer.newPage(), printer);
    }
    // Some failures show only when the job is closed, so the state is read after end().
    Require(painter.end() && printer.printerState() != QPrinter::Error, printer);
}

}  // namespace tovrik::html
