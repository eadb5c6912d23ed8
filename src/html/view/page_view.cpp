/*
 * Joins the widget to the parts that do its work. Public methods pass their calls on to the
 * loader, the moves, the viewport or the selection, which live together in one Workings object and
 * reach the host's handlers through its shared ViewEvents. Calls that need a finished layout go
 * through Settled first. Qt's resize and key events run inside Guard, and work on references to
 * the parts, because a handler may destroy the control before the call returns.
 */
#include "html/view/page_view.h"

#include <utility>

#include <QApplication>
#include <QKeyEvent>

#include "html/parser/parser.h"
#include "html/view/mouse_tracker.h"
#include "html/view/page_loader.h"
#include "html/view/page_moves.h"
#include "html/view/printing.h"
#include "html/view/selection.h"
#include "html/view/view_events.h"
#include "html/view/viewport.h"

namespace tovrik::html {
namespace {

constexpr QSize kInitialSize{150, 150};

}  // namespace

// Being a QObject lets it be freed with deleteLater, and ends the focus connection when it is
// destroyed.
struct TPageView::Workings : QObject {
    explicit Workings(TPageView& view) : Events(view), Window(view, Requests()) {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* from, QWidget* to) {
            // Fires only when the focus crosses into the window from outside. A step from one form
            // control to another has both widgets inside and stays silent, and so does the focus
            // leaving.
            if (Window.isAncestorOf(to) && !Window.isAncestorOf(from)) {
                Events.Guard([this] { Events.Fire(&TPageView::OnEnter); });
            }
        });
    }

    DocumentRequests Requests() {
        return {
            .GetBitmap = [this](const std::string& name) { return Loader.FetchPicture(name); },
            .SubmitForm =
                [this](const FormSubmission& form) {
                    // The form is captured by value, since the handler runs later, when the
                    // reference passed in may no longer be valid.
                    Events.Post([this, form] { Events.Fire(&TPageView::OnFormSubmit, form); });
                },
            .ReportError = [this](const std::string& message) { Events.ReportError(message); },
        };
    }

    // For what cannot be done without a layout, even if that has been put off.
    Workings& Settled() {
        Loader.Settle();
        return *this;
    }

    // Answers whether the key has been used up.
    bool KeyDown(const QKeyEvent& event) {
        // The host comes first, then scrolling; a key that either of them takes never reaches
        // OnKeyPress.
        if (Events.Fire(&TPageView::OnKeyDown, event) || Window.ScrollByKey(event.key())) {
            return true;
        }
        if (!event.text().isEmpty()) {
            Events.Fire(&TPageView::OnKeyPress, event);
        }
        // OnKeyPress does not use up the key, so Qt offers it to the parent widget next, unless
        // the handler has destroyed the view.
        return Events.ViewGone();
    }

    // The order matters: the later parts are built with references to earlier ones, and are
    // destroyed before them. The callbacks given to Window use Loader, which is built after it, so
    // Window's constructor must not call them.
    ViewEvents Events;
    Viewport Window;
    Selection Selected{Window};
    PageLoader Loader{Events, Window, Selected};
    PageMoves Moves{Events, Window, Loader};
    MouseTracker Mouse{Events, Window, Selected, Moves};
};

TPageView::TPageView(QWidget* parent) : QWidget(parent) {
    // Qt holds back the resize event of a hidden widget until it is about to be shown, so
    // resizeEvent does not run here, where Inner is still null.
    resize(kInitialSize);
    // resize marks the size as chosen explicitly, and Qt would then not adjust it on first
    // showing. Clearing the mark keeps 150 by 150 a mere default.
    setAttribute(Qt::WA_Resized, false);
    setCursor(Cursor());
    Inner = std::make_unique<Workings>(*this);
}

TPageView::~TPageView() {
    Workings* inner = Inner.get();
    inner->Events.Detach([inner] { inner->deleteLater(); });
    // A running handler will return into the Workings, so the unique_ptr lets go of them and the
    // callback given to Detach frees them later. Their window must leave the control first:
    // QWidget's destructor deletes its children, and this one is a member of the Workings.
    if (inner->Events.InHandler()) {
        Inner.release()->Window.setParent(nullptr);
    }
}

void TPageView::LoadFromFile(const std::string& fileName) {
    Inner->Moves.Open(fileName, FileType::Html);
}

void TPageView::LoadTextFile(const std::string& fileName) {
    Inner->Moves.Open(fileName, FileType::Text);
}

void TPageView::LoadImageFile(const std::string& fileName) {
    Inner->Moves.Open(fileName, FileType::Picture);
}

void TPageView::LoadStrings(const std::vector<std::string>& lines) {
    // The lines are captured by reference, so the parse must be over when this call returns.
    Inner->Loader.LoadFromMemory(
        [&lines](TSectionList& document) { return ParseHtmlStrings(document, lines); });
}

void TPageView::LoadFromBuffer(std::string_view source) {
    Inner->Loader.LoadFromMemory(
        [source](TSectionList& document) { return ParseHtmlString(document, source); });
}

void TPageView::Clear() {
    Inner->Loader.Clear();
}

void TPageView::ForgetPictures() {
    Inner->Loader.ForgetPictures();
}

void TPageView::Layout() {
    Inner->Loader.Layout();
}

bool TPageView::Processing() const {
    return Inner->Loader.Processing();
}

const std::string& TPageView::Title() const {
    return Inner->Loader.Head().DocTitle;
}

const std::string& TPageView::CurrentFile() const {
    return Inner->Loader.CurrentFile();
}

const std::string& TPageView::Base() const {
    return Inner->Loader.Head().DocBase;
}

void TPageView::SetBase(const std::string& base) {
    Inner->Loader.SetBase(base);
}

const std::string& TPageView::BaseTarget() const {
    return Inner->Loader.Head().DocBaseTarget;
}

std::string TPageView::ExpandFileName(std::string_view name) const {
    return Inner->Loader.ExpandFileName(name);
}

const std::string& TPageView::URL() const {
    return Inner->Mouse.Link().Url;
}

const std::string& TPageView::Target() const {
    return Inner->Mouse.Link().Target;
}

TPageBorderStyle TPageView::BorderStyle() const {
    return Inner->Window.Shape().BorderStyle;
}

void TPageView::SetBorderStyle(TPageBorderStyle style) {
    Inner->Window.SetBorderStyle(style);
}

TScrollStyle TPageView::ScrollBars() const {
    return Inner->Window.Shape().ScrollBars;
}

void TPageView::SetScrollBars(TScrollStyle style) {
    Inner->Window.SetScrollBars(style);
    Inner->Loader.Refresh();
}

ReadingPosition TPageView::Position() const {
    return Inner->Window.Position();
}

void TPageView::SetPosition(ReadingPosition position) {
    Inner->Window.SetPosition(position);
}

int TPageView::ScrollPos() const {
    return Inner->Window.ScrollPos();
}

void TPageView::SetScrollPos(int steps) {
    Inner->Settled().Window.SetScrollPos(steps);
}

void TPageView::ScrollTo(Coord y) {
    Inner->Settled().Window.ScrollTo(y);
}

bool TPageView::PositionTo(std::string_view dest) {
    // An empty name is turned down before Settled, so it does not cause a layout.
    return !dest.empty() && Inner->Settled().Window.PositionTo(dest);
}

const std::vector<HistoryEntry>& TPageView::History() const {
    return Inner->Moves.History().Entries();
}

int TPageView::HistoryIndex() const {
    return Inner->Moves.History().Index();
}

void TPageView::SetHistoryIndex(int index) {
    Inner->Moves.SetHistoryIndex(index);
}

int TPageView::HistoryMaxCount() const {
    return Inner->Moves.History().MaxCount();
}

void TPageView::SetHistoryMaxCount(int count) {
    Inner->Moves.SetHistoryMaxCount(count);
}

HistoryEntry TPageView::CurrentPlace() const {
    return Inner->Loader.CurrentPlace();
}

void TPageView::PushHistory(const HistoryEntry& left) {
    Inner->Moves.PushHistory(left);
}

void TPageView::ClearHistory() {
    Inner->Moves.ClearHistory();
}

bool TPageView::Find(std::string_view text, LetterCase letterCase) {
    return !Processing() && Inner->Settled().Selected.Find(text, letterCase);
}

TextPosition TPageView::CaretPos() const {
    return Inner->Selected.CaretPos();
}

void TPageView::SetCaretPos(TextPosition position) {
    Inner->Selected.SetCaretPos(position);
}

void TPageView::SelectAll() {
    Inner->Settled().Selected.SelectAll();
}

std::int64_t TPageView::SelLength() const {
    return Inner->Selected.Length();
}

void TPageView::CopyToClipboard() const {
    Inner->Selected.CopyToClipboard();
}

void TPageView::Print(QPrinter& printer, int fromPage, int toPage) {
    if (!Processing()) {
        PrintDocument(Inner->Settled().Window.Document(), printer, fromPage, toPage);
    }
}

QSize TPageView::sizeHint() const {
    return kInitialSize;
}

void TPageView::ApplySettings(const DisplaySettings& wanted) {
    const DisplaySettings old = std::exchange(FSettings, wanted);
    // These two changes are dropped during the work, not put off like the others: switching
    // ViewImages from true to false in the middle of a load leaves it true, and it must be set
    // again afterwards.
    if (Processing()) {
        FSettings.ViewImages = old.ViewImages;
        FSettings.Defaults.Background = old.Defaults.Background;
    }
    if (Cursor() != old.Cursor) {
        setCursor(Cursor());
    }
    Inner->Loader.SetSettings(FSettings);
}

void TPageView::resizeEvent(QResizeEvent* /*event*/) {
    // Taken before any handler can run, so that the lambda does not reach through a control that
    // may be gone.
    Workings& inner = *Inner;
    inner.Events.Guard([&inner] { inner.Loader.Settle(); });
}

void TPageView::keyPressEvent(QKeyEvent* event) {
    Workings& inner = *Inner;
    inner.Events.Guard([&inner, event] { event->setAccepted(inner.KeyDown(*event)); });
}

void TPageView::keyReleaseEvent(QKeyEvent* event) {
    ViewEvents& events = Inner->Events;
    events.Guard([&events, event] { events.Fire(&TPageView::OnKeyUp, *event); });
    // A released key is left to the parent widget, unless the handler destroyed the view. The
    // parts can still be asked then, as deleteLater frees them only from the event loop.
    event->setAccepted(events.ViewGone());
}

}  // namespace tovrik::html
