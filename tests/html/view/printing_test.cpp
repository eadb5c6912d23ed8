/*
 * Prints pages to a PDF file and reads the sheets back with pdftotext, which has to be installed.
 * Print returns one string for each sheet, so the tests can compare ranges of sheets, count them
 * and look for text on the first and last. Positions are measured by asking the tool for the boxes
 * of the words instead.
 */
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

#include "html/view/view_fixture.h"
#include "platform/errors.h"

namespace tovrik::html {
namespace {

class PageViewPrinting : public ViewFixture {
protected:
    // What pdftotext makes of each sheet.
    QStringList Print(int fromPage, int toPage, const QStringList& options = {}) {
        const QString path = QString::fromStdString(Folder.Path("out.pdf"));
        // Removes the output of an earlier call, so that a range which prints nothing is not
        // mistaken for it.
        QFile::remove(path);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFileName(path);
        printer.setPageSize(QPageSize(QPageSize::A4));
        View->Print(printer, fromPage, toPage);
        if (!QFile::exists(path)) {
            return {};
        }
        QProcess reader;
        reader.start("pdftotext", options + QStringList{path, "-"});
        EXPECT_TRUE(reader.waitForFinished());
        const QString text = QString::fromUtf8(reader.readAllStandardOutput());
        // A form feed ends every sheet, the last one too. Cutting it off avoids an extra empty
        // string: "a\fb\f" gives two sheets, and a lone "\f" gives one that is empty. With options
        // the output is kept whole.
        return options.isEmpty() ? text.chopped(1).split('\f') : QStringList(text);
    }
};

TEST_F(PageViewPrinting, EveryLineIsPrintedOnceAndRangesChooseTheSheets) {
    View->LoadFromBuffer(NumberedPage(150, "Caf\xE9"));
    // Printing must neither start at the scrolled place nor move it.
    View->SetScrollPos(50);
    const QStringList all = Print(1, 9999);
    ASSERT_GE(all.size(), 4);
    QStringList lines;
    for (int index = 0; index < 150; ++index) {
        lines.append(QString("Line %1. Café").arg(index));
    }
    EXPECT_EQ(all.join(' ').simplified().toStdString(), lines.join(' ').toStdString());
    EXPECT_EQ(View->ScrollPos(), 50);

    EXPECT_EQ(Print(1, 1), all.mid(0, 1));
    EXPECT_EQ(Print(2, 3), all.mid(1, 2));
    const auto count = static_cast<int>(all.size());
    // A range may reach past the last sheet and is cut there. One that starts behind it creates no
    // file: with 4 sheets, 5 to 9 prints nothing.
    EXPECT_EQ(Print(count, count + 5), all.mid(count - 1));
    EXPECT_EQ(Print(count + 1, count + 5).size(), 0);
}

TEST_F(PageViewPrinting, APixelIsANinetySixthOfAnInch) {
    const std::string prefix =
        "A line that is measured on the screen and must end at the same place ";
    View->LoadFromBuffer(prefix + "here");
    const QString boxes = Print(1, 1, {"-bbox"}).at(0);
    const auto leftOf = [&boxes](const QString& word) {
        const QRegularExpression box("xMin=\"([0-9.]+)\"[^>]*>" + word + "<");
        // The boxes are in points, 72 to an inch, so 72 of them become 96 pixels.
        return box.match(boxes).captured(1).toDouble() * 96 / 72;
    };
    // Comparing distances cancels the margins, which differ between sheet and screen.
    EXPECT_NEAR(leftOf("here") - leftOf("A"), Behind(prefix).x() - Behind("").x(), 0.1);
}

TEST_F(PageViewPrinting, PrintingEndsWhateverThePageHolds) {
    EXPECT_EQ(Print(1, 1).size(), 1);

    Folder.Write("dot.png", Encode(Solid(1, 1, Qt::red), "png"));
    View->SetViewImages(true);
    // At 96 pixels an inch an A4 sheet is about 1122 high, so neither this picture nor those of
    // 1200 below fit on one. Waiting for a sheet with enough room would never end, and the limits
    // on the sheet counts catch needless empty ones.
    Open("a.htm", "first<br><img src=dot.png width=50 height=3000><table><tr><td>" +
                      NumberedPage(60) + "</table>last");
    const QStringList sheets = Print(1, 9999);
    EXPECT_LT(sheets.size(), 12);
    EXPECT_TRUE(sheets.last().contains("last"));

    // Breaks that ask for a new page where one has just begun, and tables that each wait for one.
    std::string nested = "<page><page>first<page><page>";
    for (int depth = 0; depth < 5; ++depth) {
        nested += NumberedPage(30) + "<table border><tr><td><img src=dot.png width=9 height=1200>";
    }
    View->LoadFromBuffer(nested + "<page>last");
    const QStringList breaks = Print(1, 9999);
    EXPECT_LT(breaks.size(), 40);
    EXPECT_TRUE(breaks.first().contains("first"));
    EXPECT_TRUE(breaks.last().contains("last"));
}

TEST_F(PageViewPrinting, APrinterThatFailsIsReported) {
    QPrinter printer;
    // The folder in this path is never created, so the printer cannot open its file.
    printer.setOutputFileName(QString::fromStdString(Folder.Path("no folder/out.pdf")));
    EXPECT_THROW(View->Print(printer, 1, 1), EInOutError);
}

}  // namespace
}  // namespace tovrik::html
