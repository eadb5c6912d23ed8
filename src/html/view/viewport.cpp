/*
 * Shows a laid-out document in a panel with two scroll bars and keeps the reader's place from one
 * layout to the next. A layout goes from DiscardLayout through LayoutDocument and UpdateScrollBars
 * to ReturnToHeldPlace, and ends in ShowFrom, the one method here that sets FDocument.YOff. Moves
 * by the reader reach ShowFrom through ScrollTo, which first forgets the held place. YOff is the
 * exact offset, while the vertical bar knows only whole steps of kLineStep.
 */
#include "html/view/viewport.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <utility>

#include <QCoreApplication>
#include <QPainter>
#include <QWheelEvent>

#include "html/view/placeholders.h"
#include "html/view/qt_canvas.h"
#include "html/view/qt_types.h"

namespace tovrik::html {
namespace {

// Preformatted lines are cut off here, unless the window is wider.
constexpr Coord kPaintWidth = 1300;
// A line nearer than this to the bottom of the window counts as out of sight.
constexpr int kRevealMargin = 20;
// Moving a widget on screen costs Qt a repaint of where it was and where it goes, and a scroll that
// takes all widgets along costs a little for each, in sight or not. Beyond this many in sight, the
// second is cheaper.
constexpr std::size_t kControlsMovedOneByOne = 64;

void Arrange(QScrollBar& bar, const BarGeometry& geometry) {
    // A smaller maximum can change the bar's value, and the signal for that would reach ScrollTo,
    // which drops the held place before the layout has returned to it.
    const QSignalBlocker blocker(bar);
    bar.setGeometry(geometry.Bounds);
    bar.setMaximum(geometry.Maximum);
    bar.setPageStep(geometry.LargeChange);
    bar.setVisible(geometry.Visible);
}

std::string AnchorName(std::string_view dest) {
    return std::string(dest.starts_with('#') ? dest.substr(1) : dest);
}

}  // namespace

Viewport::Viewport(QWidget& parent, DocumentRequests requests)
    : QWidget(&parent),
      FDocument({*Fonts, Controls, DrawPlaceholders(), std::move(requests.GetBitmap),
                 std::move(requests.SubmitForm), requests.ReportError}) {
    parent.setFocusProxy(this);
    FPanel.setFocusProxy(this);
    FPanel.OnPaint = [this, report = requests.ReportError](QPainter& painter, const QRect& area) {
        try {
            PaintDocument(painter, area);
        } catch (const std::bad_alloc&) {
            report("Out of Resources");
        }
    };

    FShape.BarWidth = VScrollBar.sizeHint().width();
    HScrollBar.setSingleStep(kColumnStep);
    for (QScrollBar* bar : {&VScrollBar, &HScrollBar}) {
        bar->setCursor(Qt::ArrowCursor);
        bar->setContextMenuPolicy(Qt::PreventContextMenu);
        connect(bar, &QScrollBar::actionTriggered, this, [this] { setFocus(); });
    }
    connect(&VScrollBar, &QScrollBar::valueChanged, this,
            [this](int steps) { ScrollTo(Coord{steps} * kLineStep); });
    connect(&HScrollBar, &QScrollBar::valueChanged, this, [this] {
        PlaceControls();
        FPanel.update();
    });
    FitParent();
    LayoutDocument();
}

void Viewport::SetMemoryAccount(const MemoryAccountPtr& account) {
    FDocument.SetMemoryAccount(account);
    Controls.SetMemoryAccount(account);
}

void Viewport::SetBorderStyle(TPageBorderStyle style) {
    FShape.BorderStyle = style;
    UpdateScrollBars();
    update();
}

void Viewport::SetScrollBars(TScrollStyle style) {
    FShape.ScrollBars = style;
    UpdateScrollBars();
}

void Viewport::FitParent() {
    if (parentWidget() != nullptr && parentWidget()->size() != FShape.Extent) {
        FShape.Extent = parentWidget()->size();
        resize(FShape.Extent);
        UpdateScrollBars();
    }
}

void Viewport::DiscardLayout() {
    if (LaidOut() && !HeldPosition) {
        // Read before the reset below, since Position falls back to HeldPosition without a layout.
        // A place already held stays, so repeated resizes return to the same one.
        HeldPosition = Position();
    }
    LayoutWidth.reset();
}

void Viewport::LayoutDocument() {
    DiscardLayout();
    const Coord width = FShape.LayoutWidth();
    BackgroundTile = FDocument.BackgroundImage();
    Page = FDocument.Layout(width);
    // Set only once Layout has returned: if that throws, the view counts as not laid out and
    // paints no page. UpdateScrollBars in turn does nothing until this is set.
    LayoutWidth = width;
    UpdateScrollBars();
    FPanel.update();
}

// While a layout is due, the bars keep the ranges that the reading position is told by.
void Viewport::UpdateScrollBars() {
    if (NeedsLayout()) {
        return;
    }
    const ScrollGeometry geometry = FShape.Arrange(Page);
    FPanel.setGeometry(geometry.Panel);
    Arrange(VScrollBar, geometry.Vertical);
    Arrange(HScrollBar, geometry.Horizontal);
    // Comes after the bars are arranged, because ShowFrom clamps to the new maximum.
    ReturnToHeldPlace();
    FPanel.update();
}

// Tries the held anchor, then the held position, then the step that the bar is at, so an anchor
// that the document lacks falls through to the position. A page shorter than the panel is shown
// from 0 whatever is held.
void Viewport::ReturnToHeldPlace() {
    std::optional<Coord> y = HeldAnchor ? FDocument.AnchorTop(*HeldAnchor) : std::nullopt;
    if (!y && HeldPosition) {
        y = FDocument.TopOf(*HeldPosition);
    }
    const bool fits = FPanel.height() > Page.Height;
    ShowFrom(fits ? 0 : y.value_or(Coord{ScrollPos()} * kLineStep));
}

void Viewport::StartAtTop() {
    HeldAnchor.reset();
    // Being held, this also keeps DiscardLayout from saving the place in the old text instead.
    HeldPosition = ReadingPosition();
    HScrollBar.setValue(0);
}

void Viewport::StartAtAnchor(std::string_view dest) {
    // HeldPosition stays as it is, to fall back on in a document without this anchor.
    HeldAnchor = AnchorName(dest);
    HScrollBar.setValue(0);
}

ReadingPosition Viewport::Position() const {
    // An anchor may have put the top of the window between two steps of the bar.
    return LaidOut() ? FDocument.PositionAt(FDocument.YOff)
                     : HeldPosition.value_or(ReadingPosition());
}

void Viewport::SetPosition(ReadingPosition position) {
    if (LaidOut()) {
        const std::optional<Coord> y = FDocument.TopOf(position);
        if (!y) {
            return;
        }
        ShowFrom(*y);
    }
    HeldAnchor.reset();
    HeldPosition = position;
}

bool Viewport::PositionTo(std::string_view dest) {
    const std::optional<Coord> y =
        LaidOut() && !dest.empty() ? FDocument.AnchorTop(AnchorName(dest)) : std::nullopt;
    if (y) {
        // In this order, since ScrollTo clears the anchor that StartAtAnchor then holds for later
        // layouts.
        ScrollTo(*y);
        StartAtAnchor(dest);
    }
    return y.has_value();
}

void Viewport::SetScrollPos(Coord steps) {
    steps = std::clamp<Coord>(steps, 0, VScrollBar.maximum());
    if (steps != ScrollPos()) {
        ScrollTo(steps * kLineStep);
    }
}

void Viewport::ScrollTo(Coord y) {
    if (LaidOut()) {
        HeldAnchor.reset();
        HeldPosition.reset();
        ShowFrom(y);
    }
}

void Viewport::ShowFrom(Coord y) {
    y = std::clamp<Coord>(y, 0, Coord{VScrollBar.maximum()} * kLineStep);
    // Positive when going up: from offset 300 to 100 it is 200, and the pixels move down by 200.
    const Coord distance = FDocument.YOff - y;
    FDocument.YOff = y;
    {
        // Unblocked, the bar would answer with ScrollTo for its whole step, which would round off
        // an anchor's offset and clear the held place.
        const QSignalBlocker blocker(VScrollBar);
        VScrollBar.setValue(static_cast<int>(y / kLineStep));
    }
    // The background moves in whole steps, so only then can the pixels on the screen be kept.
    if (distance % kLineStep == 0 && std::abs(distance) < FPanel.height()) {
        if (FDocument.ControlsInSight() > kControlsMovedOneByOne) {
            FPanel.scroll(0, static_cast<int>(distance));
        } else {
            // Given a rectangle, Qt leaves the child widgets where they are, and PlaceControls
            // below moves them.
            FPanel.scroll(0, static_cast<int>(distance), FPanel.rect());
        }
    } else {
        FPanel.update();
    }
    PlaceControls();
}

bool Viewport::ScrollByKey(int key) {
    // Counts from the bar's whole step, so the first key rounds off an offset between steps. Going
    // past either end is left to the clamp in ShowFrom.
    const auto scrollBy = [this](int steps) { ScrollTo(Coord{ScrollPos() + steps} * kLineStep); };
    switch (key) {
        case Qt::Key_Up:
            scrollBy(-1);
            return true;
        case Qt::Key_Down:
            scrollBy(1);
            return true;
        case Qt::Key_PageUp:
            scrollBy(-VScrollBar.pageStep());
            return true;
        case Qt::Key_PageDown:
            scrollBy(VScrollBar.pageStep());
            return true;
        case Qt::Key_Home:
            ScrollTo(0);
            return true;
        case Qt::Key_End:
            ScrollTo(Page.Height / kLineStep * kLineStep);
            return true;
        case Qt::Key_Left:
            HScrollBar.setValue(HScrollBar.value() - kColumnStep);
            return true;
        case Qt::Key_Right:
            HScrollBar.setValue(HScrollBar.value() + kColumnStep);
            return true;
        default:
            return false;
    }
}

// Takes an offset in the document. With the window 400 high and its top at 1000, lines from 1000
// to 1380 stay put, while 1381 scrolls to the step at or above 1181. Near the start the step can
// be negative, which SetScrollPos clamps to 0.
void Viewport::Reveal(Coord lineTop) {
    const Coord top = Coord{ScrollPos()} * kLineStep;
    if (lineTop < top || lineTop > top + height() - kRevealMargin) {
        SetScrollPos((lineTop - height() / 2) / kLineStep);
    }
}

std::optional<TUrlTarget> Viewport::UrlAt(QPoint point) const {
    return LaidOut() ? FDocument.UrlAt(DocumentPoint(point)) : std::nullopt;
}

std::optional<TextPosition> Viewport::CursorAt(QPoint point) const {
    return LaidOut() ? FDocument.CursorAt(DocumentPoint(point)) : std::nullopt;
}

Point Viewport::DocumentPoint(QPoint point) const {
    // Uses YOff rather than the bar's step, as the text may start between steps: y 20 at offset
    // 310 is 330.
    return {point.x() - PageLeft(), point.y() + FDocument.YOff};
}

void Viewport::PlaceControls() {
    // The horizontal bar can signal while a layout is due, as when StartAtTop resets it.
    if (LaidOut()) {
        FDocument.PlaceControls(ToRect(FPanel.rect()), PageLeft());
    }
}

void Viewport::PaintDocument(QPainter& painter, const QRect& area) const {
    if (!LaidOut()) {
        return;
    }
    // The tile follows the bar's whole steps, not YOff, and ShowFrom relies on that when it keeps
    // pixels.
    const Point scrolled{HScrollBar.value(), Coord{ScrollPos()} * kLineStep};
    DrawBackground(painter, area, {FDocument.Defaults().Background, BackgroundTile, scrolled});
    QtCanvas canvas(painter, ToRect(area));
    FDocument.Paint(canvas, ToRect(area), std::max<Coord>(kPaintWidth, FPanel.width()), PageLeft());
}

void Viewport::paintEvent(QPaintEvent* /*event*/) {
    // Like the page, the control keeps its light face under a dark desktop theme.
    QPainter painter(this);
    painter.fillRect(rect(), PageColor(clBtnFace));
    if (FShape.BorderStyle == TPageBorderStyle::htSingle ||
        (FShape.BorderStyle == TPageBorderStyle::htFocused && hasFocus())) {
        painter.setPen(PageColor(clBtnText));
        // A one-pixel pen is centred on its path, so the half-pixel inset keeps the frame inside
        // the widget.
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

void Viewport::wheelEvent(QWheelEvent* event) {
    const QPoint turn = event->angleDelta();
    // A bar that is hidden, as with SCROLLING=NO, still has the range that the keys scroll.
    QScrollBar& bar = std::abs(turn.x()) > std::abs(turn.y()) ? HScrollBar : VScrollBar;
    QCoreApplication::sendEvent(&bar, event);
    // Accepted even when the bar is at its end, so that the parent does not scroll as well.
    event->accept();
}

void Viewport::focusInEvent(QFocusEvent* /*event*/) {
    update();
}

void Viewport::focusOutEvent(QFocusEvent* /*event*/) {
    update();
}

}  // namespace tovrik::html
