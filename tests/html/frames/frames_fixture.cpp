/*
 * Gives the tests a view of 400 by 300 on screen, writes pages for it and reads back what it
 * shows. Viewers finds the visible pages in screen order, and Titles and Bounds build on it, while
 * clicks go to the window at points mapped from a viewer. Errors gathers what the view reports
 * from construction to the end of the test.
 */
#include "html/frames/frames_fixture.h"

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTest>

namespace tovrik::html {
namespace {

std::vector<TPageView*> ViewersIn(const QWidget& parent) {
    std::vector<TPageView*> viewers;
    // The cast goes by C++ type, so it does not depend on Qt's meta-objects. Hidden viewers are
    // included.
    for (QWidget* widget : parent.findChildren<QWidget*>()) {
        if (auto* viewer = dynamic_cast<TPageView*>(widget)) {
            viewers.push_back(viewer);
        }
    }
    return viewers;
}

}  // namespace

FramesFixture::FramesFixture() {
    View.OnError = [this](const std::string& message) { Errors.push_back(message); };
    View.SetHistoryMaxCount(4);
    View.resize(400, 300);
    View.show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&View));
}

FramesFixture::~FramesFixture() {
    // A late report must arrive before the check. A test that expects an error takes it out of
    // Errors itself.
    QApplication::processEvents();
    EXPECT_THAT(Errors, testing::IsEmpty());
}

std::string FramesFixture::Page(const std::string& name, std::string_view start) const {
    std::string page = "<title>" + name + "</title>" + std::string(start);
    // A hundred paragraphs are more than the view can show, so there is room to scroll, and far
    // lies halfway down.
    for (int i = 0; i < 100; ++i) {
        page += i == 50 ? "<p><a name=far>Far</a>" : "<p>Some words that wrap in a narrow frame.";
    }
    return Folder.Write(name, page);
}

std::string FramesFixture::LinkPage(const std::string& name,
                                    const std::string& linkAttributes) const {
    return Page(name, "<a " + linkAttributes + ">Follow</a>");
}

void FramesFixture::Open(std::string_view content, const std::string& name) {
    View.LoadFromFile(Folder.Write(name, content));
}

void FramesFixture::OpenMenuAndMain(const std::string& linkAttributes) {
    LinkPage("menu.htm", linkAttributes);
    Page("main.htm");
    Open(R"(<title>Top</title><frameset cols="100,*"><frame src=menu.htm>
            <frame src=main.htm name=Main></frameset>)");
}

std::vector<TPageView*> FramesFixture::Viewers() const {
    std::vector<TPageView*> viewers = ViewersIn(View);
    // Hidden viewers may still be children of the view, so they are left out here; LiveViewers
    // counts them.
    std::erase_if(viewers, [&](const TPageView* viewer) { return !viewer->isVisibleTo(&View); });
    std::ranges::sort(viewers, {}, [&](const TPageView* viewer) {
        const QPoint corner = viewer->mapTo(&View, QPoint());
        return std::pair(corner.x(), corner.y());
    });
    return viewers;
}

Names FramesFixture::Titles() const {
    Names titles;
    for (const TPageView* viewer : Viewers()) {
        titles.push_back(viewer->Title());
    }
    return titles;
}

std::vector<QRect> FramesFixture::Bounds() const {
    std::vector<QRect> bounds;
    for (const TPageView* viewer : Viewers()) {
        // Two pixels are put back on each side, so the bounds are those of the frame: a viewer 96
        // wide stands for 100.
        bounds.push_back(QRect(viewer->mapTo(&View, QPoint()), viewer->size()) + (QMargins() + 2));
    }
    return bounds;
}

std::size_t FramesFixture::LiveViewers() const {
    // Deletions asked for with deleteLater wait for the event loop; sending them now leaves just
    // the viewers that are still kept.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return ViewersIn(View).size();
}

std::string FramesFixture::TextOf(TPageView& viewer) {
    // Without this, a copy that puts nothing on the clipboard would return older text.
    QApplication::clipboard()->clear();
    viewer.SelectAll();
    viewer.CopyToClipboard();
    return QApplication::clipboard()->text().remove("\r\n").toStdString();
}

QPoint FramesFixture::LinkOf(const TPageView& viewer) const {
    return viewer.mapTo(&View, QPoint(25, 10));
}

void FramesFixture::ClickLink(const TPageView& viewer) {
    QTest::mouseClick(View.windowHandle(), Qt::LeftButton, {}, LinkOf(viewer));
}

bool FramesFixture::Choose(const TPageView& viewer, const QString& item) {
    QTest::mouseClick(View.windowHandle(), Qt::RightButton, {},
                      viewer.mapTo(&View, viewer.rect().center()));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) {
        ADD_FAILURE() << "no menu has opened";
        return false;
    }
    for (QAction* action : menu->actions()) {
        if (action->text() == item && action->isEnabled()) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            return true;
        }
    }
    // A menu left open would catch later clicks.
    menu->close();
    return false;
}

}  // namespace tovrik::html
