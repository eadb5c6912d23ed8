/*
 * Keeps a line of text at the bottom of a window, with a ruler label in front of it while progress
 * is shown. New captions and progress are painted at once, because the caller may keep the event
 * loop waiting. An event filter on the window takes its status tips and hands their text to the
 * OnHint callback.
 */
#include "ui/status_panel.h"

#include <QFontDatabase>
#include <QLayout>
#include <QPainter>
#include <QStatusTipEvent>

#include "ui/controls.h"
#include "ui/conversions.h"

namespace tovrik {

namespace {

constexpr int kRulerWidth = 130;

QLabel* MakeRulerPanel() {
    QLabel* panel = MakeLabel();
    panel->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAlignment(Qt::AlignCenter);
    panel->setMinimumWidth(kRulerWidth);
    return panel;
}

}  // namespace

StatusPanel::StatusPanel(QMainWindow& window) : QStatusBar(&window), Line(new StatusLine) {
    addWidget(Line, 1);
    window.setStatusBar(this);
    window.installEventFilter(this);
}

void StatusPanel::SetCaption(const std::string& caption) {
    if (caption != Caption()) {
        Line->SetCaption(caption);
        Line->repaint();
    }
}

void StatusPanel::ShowProgress(const std::string& ruler, const std::string& message) {
    if (RulerPanel == nullptr) {
        RulerPanel = MakeRulerPanel();
        insertWidget(0, RulerPanel);
    }
    RulerPanel->setText(ToQString(ruler));
    RulerPanel->show();
    Line->SetCaption(message);
    // Applies the label's new size now. Left to the event loop, this would come after the repaint,
    // which would then use the old geometry.
    layout()->activate();
    repaint();
}

void StatusPanel::HideProgress() {
    if (RulerPanel != nullptr) {
        RulerPanel->hide();
    }
    Line->SetCaption({});
}

bool StatusPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::StatusTip) {
        return QStatusBar::eventFilter(watched, event);
    }
    if (OnHint) {
        OnHint(ToString(static_cast<QStatusTipEvent*>(event)->tip()));
    }
    // Stops the event here, or the main window would show the tip as a temporary message over the
    // line.
    return true;
}

void StatusPanel::paintEvent(QPaintEvent* /*event*/) {
    QPainter(this).fillRect(0, 0, width(), 1, palette().mid());
}

}  // namespace tovrik
