#include <iostream>

#include <QPrinter>
#include <QTest>

#include "platform/paths.h"
#include "tools/folder_book.h"
#include "viewer/reader_fixture.h"

namespace tovrik::viewer {
namespace {

// The sample book's pages, and the folders that TOVRIK_MANUALS lists, with colons between them.
Texts PageFolders() {
    Texts folders = {GUIDE_FOLDER};
    for (const QByteArray& folder : qgetenv("TOVRIK_MANUALS").split(':')) {
        if (!folder.isEmpty()) {
            folders.push_back(folder.toStdString());
        }
    }
    return folders;
}

class RealBooks : public ReaderFixture {
protected:
    void ReadThrough(html::TPageView& page) {
        for (int top = -1; top != page.ScrollPos();) {
            top = page.ScrollPos();
            page.grab();
            QTest::mouseMove(&page, page.rect().center());
            QTest::keyClick(&page, Qt::Key_PageDown);
        }
        page.Find("the", html::LetterCase::Ignore);
        page.SelectAll();
        page.CopyToClipboard();

        QPrinter printer;
        printer.setOutputFileName(QString::fromStdString(Folder.Path("page.pdf")));
        page.Print(printer, 1, 2);
    }
};

TEST_F(RealBooks, EveryPageCanBeReadCopiedAndPrinted) {
    View.resize(800, 600);
    for (const std::string& folder : PageFolders()) {
        const std::string book = Folder.Path("Real Book.EBK");
        PublishFolder(folder, book);
        Reading.OpenFile(book);

        std::vector<std::string> names;
        Reading.Source().ListEntryNames([&names](std::string name) {
            names.push_back(std::move(name));
            return true;
        });
        int pages = 0;
        for (const std::string& name : names) {
            if (!IsPageName(name)) {
                continue;
            }
            SCOPED_TRACE(folder + ": " + name);
            Go(Reading.Source().AddressOf(name));
            const std::vector<html::TPageView*> frames = VisibleViewers(View);
            EXPECT_FALSE(frames.empty());
            EXPECT_NE(Window.Title, "*** ERROR MESSAGE ***");
            for (html::TPageView* frame : frames) {
                ReadThrough(*frame);
            }
            ++pages;
        }
        EXPECT_GT(pages, 0) << folder;
        std::cout << pages << " pages read from " << folder << '\n';
    }
}

}  // namespace
}  // namespace tovrik::viewer
