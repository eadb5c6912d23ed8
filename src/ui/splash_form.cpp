#include "ui/splash_form.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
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
    setPalette(QPalette(ToQColor(clSilver)));
    setFixedSize(kSize);
    CenterOnScreen(*this);
    show();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool TSplashForm::event(QEvent* event) {
    if (event->type() == QEvent::WindowBlocked) {
        lower();
    }
    return QWidget::event(event);
}

void TSplashForm::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    qDrawShadePanel(&painter, rect(), palette(), false);
    qDrawShadePanel(&painter, rect().adjusted(2, 2, -2, -2), palette(), true);
    qDrawShadeLine(&painter, kRule.p1(), kRule.p2(), palette(), false);
    MakeIcon(Glyph::Product).paint(&painter, kPictureArea);
    painter.drawText(kLoadingArea, Qt::AlignCenter, "Loading...");
    painter.setFont(TitleFont());
    painter.drawText(kTitleArea, Qt::AlignCenter, Title);
}

}  // namespace tovrik
