/*
 * Builds books and pages in a scratch folder, runs a viewer on them and answers its lists, so that
 * tests can act as the reader and look at the result. In ReaderFixture the folder comes before the
 * viewer: the ini path exists when TestViewer takes it, and the viewer is gone before the folder
 * is.
 */
#include "viewer/reader_fixture.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QTest>

#include "platform/paths.h"
#include "tools/folder_book.h"

namespace tovrik::viewer {

namespace fs = std::filesystem;

std::string Page(std::string_view title, std::string_view start) {
    std::string page = "<title>" + std::string(title) + "</title>" + std::string(start);
    // Sixty paragraphs do not fit the 300 pixels of the test window, and the anchor in the 31st is
    // far enough down that a jump to it must scroll.
    for (int i = 0; i < 60; ++i) {
        page += i == 30 ? "<p><a name=far>Far</a>" : "<p>Words";
    }
    return page;
}

std::string FrameSet(std::string_view title, std::string_view mainSource) {
    return "<title>" + std::string(title) + "</title><frameset cols='100,*'><frame src=menu.htm>" +
           "<frame name=main src=\"" + std::string(mainSource) + "\"></frameset>";
}

std::string Picture(QColor color) {
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(color);
    QBuffer file;
    image.save(&file, "PNG");
    return file.data().toStdString();
}

bool Shows(QWidget& widget, QColor color) {
    const QImage image = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // RGB32 takes four bytes a pixel, so the lines have no padding and can be counted as one
    // array.
    const auto* pixels = reinterpret_cast<const QRgb*>(image.constBits());
    return std::count(pixels, pixels + image.width() * image.height(), color.rgb()) > 100;
}

std::vector<html::TPageView*> VisibleViewers(const QWidget& parent) {
    std::vector<html::TPageView*> viewers;
    for (QWidget* widget : parent.findChildren<QWidget*>()) {
        auto* viewer = dynamic_cast<html::TPageView*>(widget);
        if (viewer != nullptr && viewer->isVisibleTo(&parent)) {
            viewers.push_back(viewer);
        }
    }
    // Frames can nest, so each place is taken relative to `parent`. The x is compared first, which
    // makes index 0 the left frame of a set.
    std::ranges::sort(viewers, {}, [&](const QWidget* viewer) {
        const QPoint place = viewer->mapTo(&parent, QPoint());
        return std::pair(place.x(), place.y());
    });
    return viewers;
}

std::optional<int> RecordingWindow::Pick(const PickList& list) {
    LastList = list;
    // An answer serves one list only. If it names no item, the test fails and the list is
    // cancelled; otherwise the index of the first equal item is returned.
    const auto wanted = std::exchange(NextPick, std::nullopt);
    if (!wanted) {
        return std::nullopt;
    }
    const auto item = std::ranges::find(list.Items, *wanted);
    if (item == list.Items.end()) {
        ADD_FAILURE() << *wanted << " is not among " << testing::PrintToString(list.Items);
        return std::nullopt;
    }
    return static_cast<int>(item - list.Items.begin());
}

TestViewer::TestViewer(const std::string& iniFileName)
    : Reading(View, Window, Window, User, iniFileName) {
    View.resize(400, 300);
    View.show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&View));
}

TestViewer::~TestViewer() {
    // Events still queued may yet raise an error box, so they run before the errors are checked.
    QApplication::processEvents();
    EXPECT_THAT(User.Errors, testing::IsEmpty());
}

void TestViewer::Go(const std::string& address, const std::string& target) {
    Pages.Navigate(address, target);
    // The event loop would free the pages that have left the history.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestViewer::Click(const std::string& url, const std::string& target) {
    EXPECT_TRUE(View.OnHotSpotTargetClick(View, target, url));
}

Texts TestViewer::FrameTitles() const {
    Texts titles;
    for (const html::TPageView* viewer : VisibleViewers(View)) {
        titles.push_back(viewer->Title());
    }
    return titles;
}

std::string TestViewer::Text() const {
    // Clearing first keeps the text of an earlier call from being returned for an empty page. Line
    // breaks are removed without a blank in their place, so "Error!" runs straight into the line
    // after it.
    QApplication::clipboard()->clear();
    View.SelectAll();
    View.CopyToClipboard();
    return QApplication::clipboard()->text().remove("\r\n").trimmed().toStdString();
}

Texts TestViewer::Visits() {
    Texts texts;
    for (const Visit& visit : Pages.Visited().Visits()) {
        texts.push_back(visit.Page.Text());
    }
    return texts;
}

ScopedVariable::ScopedVariable(const char* name, const std::string& value)
    : Name(name), Before(qgetenv(name)) {
    qputenv(name, value.c_str());
}

ScopedVariable::~ScopedVariable() {
    // qgetenv gives a null value for a variable that was unset and an empty one for a variable set
    // to nothing, so each can be restored as it was.
    if (Before.isNull()) {
        qunsetenv(Name);
    } else {
        qputenv(Name, Before);
    }
}

FolderFixture::FolderFixture() {
    fs::create_directory(Folder.Path("tmp"));
    ChangeDirectory(Folder.Path());
}

std::string FolderFixture::MakeBook(const std::string& name, const Entries& entries) const {
    for (const auto& [entry, content] : entries) {
        Folder.Write("pages/" + entry, content);
    }
    // Writing an empty file makes the book's folder and gives its path; PublishFolder then fills
    // the book. The pages must go afterwards, or the next book would take them in as well.
    std::string book = Folder.Write(name, "");
    PublishFolder(Folder.Path("pages"), book);
    fs::remove_all(Folder.Path("pages"));
    return book;
}

void FolderFixture::Damage(const std::string& name) const {
    std::string book = Folder.Read(name);
    // The length stays the same: of 500 bytes, 470 to 499 change. With fewer than 30 bytes the
    // offset would wrap and `replace` would throw.
    Folder.Write(name, book.replace(book.size() - 30, 30, 30, '\xFF'));
}

Texts FolderFixture::TemporaryFiles() const {
    Texts paths;
    for (const auto& entry : fs::recursive_directory_iterator(Folder.Path("tmp"))) {
        paths.push_back(entry.path());
    }
    return paths;
}

std::string ReaderFixture::OpenBook(Entries entries) {
    entries.emplace("index.htm", Page("Index"));
    std::string book = MakeBook("Books/Guide.ebk", entries);
    Go(book);
    return book;
}

}  // namespace tovrik::viewer
