/*
 * Shows a small framed window with picture and title while a program loads. The constructor puts
 * it on screen and handles pending events, so it can appear before any event loop runs. When a
 * modal window blocks it, event calls StepAside, which looks for a free place beside that window.
 */
#include "ui/splash_form.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QScreen>
#include <qdrawutil.h>

#include "ui/controls.h"
#include "ui/conversions.h"
#include "ui/icons.h"

namespace tovrik {

namespace {

constexpr QSize kSize(168, 178);
constexpr QRect kPictureArea(40, 11, 87, 94);
constexpr QRect kTitleArea(0, 112, kSize.width(), 30);
constexpr QLine kRule(10, 150, 157, 150);
constexpr QRect kLoadingArea(0, 153, kSize.width(), 22);
constexpr int kTitleBarRoom = 30;
constexpr int kFrameRoom = 5;
constexpr int kGap = 10;

QFont TitleFont() {
    QFont font("Times New Roman");
    font.setPixelSize(16);
    font.setItalic(true);
    font.setUnderline(true);
    return font;
}

}  // namespace

// Past the window manager, the window is on screen without waiting for an answer from it.
TSplashForm::TSplashForm(std::string_view title)
    : QWidget(nullptr, Qt::SplashScreen | Qt::BypassWindowManagerHint), Title(ToQString(title)) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    // From this one colour QPalette derives the light and dark shades that the panels and the rule
    // are drawn with.
    setPalette(QPalette(ToQColor(clSilver)));
    setFixedSize(kSize);
    CenterOnScreen(*this);
    show();
    // Lets the window be painted now, while clicks and keys stay queued.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool TSplashForm::event(QEvent* event) {
    if (event->type() == QEvent::WindowBlocked) {
        StepAside();
    }
    return QWidget::event(event);
}

// Tries left, right, above and below in turn, and takes the first place that lies wholly on the
// screen.
void TSplashForm::StepAside() {
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) {
        lower();
        return;
    }
    // The window manager has yet to put its frame around the window, and takes the room below.
    QRect covered = modal->frameGeometry();
    if (covered == modal->geometry()) {
        covered.adjust(-kFrameRoom, 0, kFrameRoom, kTitleBarRoom);
    }
    const QRect screen = this->screen()->availableGeometry();
    const QRect here = geometry();
    // Each place shifts the window along one axis until its near edge is kGap from the covered
    // area. With a right edge of 267 and covered.left() of 300, the shift is 300 - 10 - 267 = 23,
    // and the right edge lands on 290.
    const QRect places[] = {
        here.translated(covered.left() - kGap - here.right(), 0),
        here.translated(covered.right() + kGap - here.left(), 0),
        here.translated(0, covered.top() - kGap - here.bottom()),
        here.translated(0, covered.bottom() + kGap - here.top()),
    };
    for (const QRect& place : places) {
        if (screen.contains(place)) {
            move(place.topLeft());
            raise();
            return;
        }
    }
    // No side has room, so the window goes behind instead of hiding the modal one.
    lower();
}

void TSplashForm::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    qDrawShadePanel(&painter, rect(), palette(), false);
    // A sunken panel two pixels inside the raised one makes the border look like a ridge.
    qDrawShadePanel(&painter, rect().adjusted(2, 2, -2, -2), palette(), true);
    qDrawShadeLine(&painter, kRule.p1(), kRule.p2(), palette(), false);
    // The glyph is square, so it takes the width of 87 and is centred in the height of 94.
    MakeIcon(Glyph::Product).paint(&painter, kPictureArea);
    painter.drawText(kLoadingArea, Qt::AlignCenter, "Loading...");
    // Set after "Loading..." is drawn, which keeps the widget's own font.
    painter.setFont(TitleFont());
    painter.drawText(kTitleArea, Qt::AlignCenter, Title);
}

}  // namespace tovrik
