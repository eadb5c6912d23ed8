/*
 * Builds the window that the view tests share and turns their points and keys into window events.
 * The view fills the window's corner without a border, so a point in the panel is the same point
 * in the window. The constructor leaves the focus on the neighbour and collects errors, and the
 * destructor fails the test if some remain.
 */
#include "html/view/view_fixture.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>

#include "html/view/paint_panel.h"
#include "html/view/qt_fonts.h"

namespace tovrik::html {

std::string NumberedPage(int paragraphs, std::string_view filler) {
    std::string page;
    for (int index = 0; index < paragraphs; ++index) {
        const std::string number = std::to_string(index);
        page += "<p><a name=n" + number + ">Line " + number + "</a>. " + std::string(filler) + "\n";
    }
    return page;
}

std::string Encode(const QImage& image, const char* format) {
    QBuffer buffer;
    // The buffer need not be opened first, as save opens a closed device for writing.
    EXPECT_TRUE(image.save(&buffer, format));
    return buffer.data().toStdString();
}

QImage Solid(int width, int height, QColor color) {
    QImage image(width, height, QImage::Format_ARGB32);
    // A new QImage has undefined pixels until it is filled.
    image.fill(color);
    return image;
}

void RunEvents() {
    QCoreApplication::processEvents();
    // Called outside a running event loop, processEvents leaves objects given to deleteLater
    // alive, so their events are sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

ViewFixture::ViewFixture() {
    Window.resize(700, 500);
    Neighbour.setGeometry(690, 490, 10, 10);
    View->resize(400, 300);
    View->SetBorderStyle(TPageBorderStyle::htNone);
    View->OnError = [this](const std::string& message) { Errors.push_back(message); };
    Window.show();
    Window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Window));
    // Must come after the window is active. Tests rely on the view having no focus until they
    // click it or set it.
    Neighbour.setFocus();
}

ViewFixture::~ViewFixture() {
    // Reports are posted, so they have to arrive before Errors is checked.
    RunEvents();
    EXPECT_THAT(Errors, testing::IsEmpty());
    // Left to Window, the view would be destroyed after Errors, which its handler writes to.
    delete View;
}

QWidget& ViewFixture::Panel() const {
    const QList<QWidget*> widgets = View->findChildren<QWidget*>();
    return **std::ranges::find_if(widgets,
                                  [](QWidget* w) { return dynamic_cast<TPaintPanel*>(w); });
}

QScrollBar& ViewFixture::Bar(Qt::Orientation orientation) const {
    // The bars are siblings of the panel. Looking only at direct children passes over bars inside
    // the page's controls.
    const auto bars = Panel().parent()->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly);
    return **std::ranges::find(bars, orientation, &QScrollBar::orientation);
}

std::string ViewFixture::Open(std::string_view name, std::string_view content) {
    std::string path = Folder.Write(name, content);
    View->LoadFromFile(path);
    return path;
}

QPoint ViewFixture::Behind(std::string_view prefix) {
    const auto fonts = QtFonts::Shared();
    // Must be the font in which the page shows plain text, or the points drift. The extra pixel
    // below lands inside the next character.
    const Coord width = fonts->Font("Times New Roman", 12, {}).TextWidth(prefix);
    return {kPageMargin + static_cast<int>(width) + 1, kFirstLetter.y()};
}

void ViewFixture::Click(QPoint point) {
    Press(point);
    Release(point);
}

void ViewFixture::Press(QPoint point) {
    QTest::mousePress(Window.windowHandle(), Qt::LeftButton, {}, point);
}

void ViewFixture::MoveTo(QPoint point) {
    QTest::mouseMove(Window.windowHandle(), point);
}

void ViewFixture::Release(QPoint point) {
    QTest::mouseRelease(Window.windowHandle(), Qt::LeftButton, {}, point);
}

void ViewFixture::Key(Qt::Key key) {
    // The key goes to whatever has the focus, so the view needs it first.
    QTest::keyClick(Window.windowHandle(), key);
}

std::string ViewFixture::Copied() const {
    // Clearing first makes an empty selection give an empty string and not the previous copy.
    QGuiApplication::clipboard()->clear();
    View->CopyToClipboard();
    return QGuiApplication::clipboard()->text().trimmed().toStdString();
}

}  // namespace tovrik::html
