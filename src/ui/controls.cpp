/*
 * Creates buttons and labels with common settings, and sizes, places and raises windows. The OK
 * button is given its dialog as parent at once; the other widgets start without one and get theirs
 * from the layout they are put into. The window functions measure the window as it is at the call,
 * so font, title and size must be set before them.
 */
#include "ui/controls.h"

#include <algorithm>

#include <QFontMetrics>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "ui/conversions.h"

namespace tovrik {

// Qt's standard item painting insets text by the focus margin plus one pixel on each side.
int ItemTextMargins(const QWidget& view) {
    return 2 * (view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
}

QPushButton* MakeButton(Glyph glyph, std::string_view caption) {
    return new QPushButton(MakeIcon(glyph), ToQString(caption));
}

QPushButton* MakeOkButton(QDialog& dialog) {
    QPushButton* button = MakeButton(Glyph::Ok, "OK");
    // Only a button that knows its dialog can become the dialog's default.
    button->setParent(&dialog);
    button->setDefault(true);
    QObject::connect(button, &QPushButton::clicked, &dialog, &QDialog::accept);
    return button;
}

QPushButton* MakeCancelButton(QDialog& dialog) {
    QPushButton* button = MakeButton(Glyph::Cancel, "Cancel");
    QObject::connect(button, &QPushButton::clicked, &dialog, &QDialog::reject);
    return button;
}

QLayout* MakeButtonColumn(std::initializer_list<QPushButton*> buttons) {
    auto* column = new QVBoxLayout;
    for (QPushButton* button : buttons) {
        column->addWidget(button);
    }
    // The stretch takes the spare height, so the buttons stay at the top instead of spreading out.
    column->addStretch();
    return column;
}

QLabel* MakeLabel(std::string_view text, QWidget* buddy) {
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setText(ToQString(text));
    label->setBuddy(buddy);
    return label;
}

QLabel* MakeWrappingLabel(std::string_view text) {
    QLabel* label = MakeLabel(text);
    label->setWordWrap(true);
    // With the width ignored, a long text has no say in how wide the window becomes; it wraps in
    // the width it gets.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

void SetHint(QWidget& control, std::string_view hint) {
    // "Open|Opens a book" gives the tip "Open" and the status "Opens a book". Without a bar,
    // substr up to npos yields the whole hint.
    const std::size_t bar = hint.find('|');
    control.setToolTip(ToQString(hint.substr(0, bar)));
    control.setStatusTip(ToQString(bar == std::string_view::npos ? hint : hint.substr(bar + 1)));
}

int FitCaption(QWidget& window) {
    // The title bar is the window manager's: its font is taken to be the bold desktop font, and
    // the icon and the buttons beside the caption to take as much as a few lines are high.
    QFont titleFont = window.font();
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    const int furniture = 8 * metrics.height();
    // With 1920 pixels available and a font 20 high, `widest` is 1728, `furniture` 160 and `room`
    // 1568.
    const int widest = window.screen()->availableGeometry().width() * 9 / 10;
    const QString caption = window.windowTitle();
    const int room = widest - furniture;
    if (metrics.horizontalAdvance(caption) > room) {
        window.setWindowTitle(metrics.elidedText(caption, Qt::ElideMiddle, room));
    }
    // The title is read again because it may just have been shortened.
    return std::min(widest, metrics.horizontalAdvance(window.windowTitle()) + furniture);
}

void CenterOnScreen(QWidget& window) {
    // Both centres are points, the window's relative to its own corner, so their difference is
    // where that corner goes.
    window.move(window.screen()->availableGeometry().center() - window.rect().center());
}

void Present(QWidget& window) {
    window.show();
    // `show` does nothing for a window that is already visible, so raising and activating it are
    // steps of their own.
    window.raise();
    window.activateWindow();
}

}  // namespace tovrik
