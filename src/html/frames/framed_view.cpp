/*
 * Wraps the current frame set in one control: commands such as Find or Print go to whichever
 * viewer the set calls active, and title and file come from the set itself. Adopt ties a new
 * viewer to the control, so that its events arrive here or at the host's handlers. Focus that
 * lands on the control is passed on to the active viewer, while moves across its border become
 * OnEnter and OnExit. Errors caught by RunGuarded end in ReportError.
 */
#include "html/frames/framed_view.h"

#include <utility>

#include <QApplication>

#include "html/frames/frame_popup.h"
#include "html/frames/frame_set.h"
#include "html/view/picture_files.h"
#include "html/view/view_events.h"

namespace tovrik::html {
namespace {

constexpr QSize kInitialSize{150, 150};

}  // namespace

TFramedView::TFramedView(QWidget* parent)
    : QWidget(parent), CurFrameSet(TFrameSet::Create(*this)), FramePopup(new TFramePopup(this)) {
    FSettings.ViewImages = true;
    resize(kInitialSize);
    // resize() has just set this attribute, which HasSize reads as a size given from outside.
    // Clearing it keeps the initial size from counting as one.
    setAttribute(Qt::WA_Resized, false);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget* /*old*/, QWidget* now) { RunGuarded([&] { FocusMoved(now); }); });
}

TFramedView::~TFramedView() {
    // The focus moves once more when the children go, which is after the members.
    disconnect(qApp, nullptr, this, nullptr);
}

const std::string& TFramedView::GetDocumentTitle() const {
    return CurFrameSet->Title();
}

const std::string& TFramedView::GetCurrentFile() const {
    return CurFrameSet->CurrentFile();
}

TPageView* TFramedView::GetActiveViewer() const {
    return CurFrameSet->GetActive();
}

bool TFramedView::Find(std::string_view text, LetterCase letterCase) const {
    TPageView* viewer = GetActiveViewer();
    return viewer != nullptr && viewer->Find(text, letterCase);
}

void TFramedView::SelectAll() const {
    if (TPageView* viewer = GetActiveViewer()) {
        viewer->SelectAll();
    }
}

std::int64_t TFramedView::SelLength() const {
    const TPageView* viewer = GetActiveViewer();
    return viewer != nullptr ? viewer->SelLength() : 0;
}

void TFramedView::CopyToClipboard() const {
    const std::int64_t length = SelLength();
    // A selection of 31999 passes and one of 32000 does not. Without a viewer the length is 0, so
    // the call below finds one whenever it is reached.
    if (length >= kCopyLimit) {
        throw EBufferTooSmall();
    }
    if (length > 0) {
        GetActiveViewer()->CopyToClipboard();
    }
}

void TFramedView::Print(QPrinter& printer, int fromPage, int toPage) const {
    if (TPageView* viewer = GetActiveViewer()) {
        viewer->Print(printer, fromPage, toPage);
    }
}

QSize TFramedView::sizeHint() const {
    return kInitialSize;
}

void TFramedView::ApplySettings(const DisplaySettings& wanted) {
    const DisplaySettings old = std::exchange(FSettings, wanted);
    // During a load only these two settings keep their old values; the others change at once. The
    // viewers are therefore given FSettings, not the wanted set.
    if (IsProcessing()) {
        FSettings.ViewImages = old.ViewImages;
        FSettings.ImageCacheCount = old.ImageCacheCount;
    }
    for (TPageView* viewer : CurFrameSet->Viewers()) {
        viewer->SetSettings(FSettings);
    }
}

void TFramedView::resizeEvent(QResizeEvent* /*event*/) {
    // The first event lays out the set even if its size already matches. Later ones do so only for
    // a real change, because CheckSize undoes the borders that the user has dragged.
    if (!std::exchange(Sized, true) || CurFrameSet->size() != size()) {
        CurFrameSet->CheckSize(size());
    }
}

void TFramedView::focusInEvent(QFocusEvent* /*event*/) {
    PassFocusOn();
}

void TFramedView::Adopt(TPageView& viewer) {
    viewer.SetSettings(FSettings);
    viewer.SetHistoryMaxCount(HistoryMaxCount());

    viewer.OnHotSpotClick = [this](TPageView& sender, const std::string& url) {
        HotSpotClick(sender, url);
        return true;
    };
    // This handler, like those for pictures and forms, is looked up when the event comes, so the
    // host may change it after the viewer is made.
    viewer.OnHotSpotCovered = [this](TPageView& sender, const std::string& url) {
        if (OnHotSpotTargetCovered) {
            OnHotSpotTargetCovered(sender, sender.Target(), url);
        }
    };
    viewer.OnBitmapRequest = [this](TPageView& sender, const std::string& name) {
        // Once the host has a handler, its answer stands, and the file is not tried after it.
        return OnBitmapRequest
                   ? OnBitmapRequest(sender, name)
                   : LoadImageAndMask(sender.ExpandFileName(name), sender.Settings().Memory);
    };
    viewer.OnFormSubmit = [this](TPageView& sender, const FormSubmission& form) {
        if (OnFormSubmit) {
            OnFormSubmit(sender, form);
        }
    };
    viewer.OnProcessing = [this](TPageView& sender, bool on) { ViewerProcessing(sender, on); };

    viewer.OnMouseDown = OnMouseDown;
    viewer.OnMouseMove = OnMouseMove;
    viewer.OnMouseUp = OnMouseUp;
    viewer.OnKeyDown = OnKeyDown;
    viewer.OnKeyPress = OnKeyPress;
    viewer.OnKeyUp = OnKeyUp;
    viewer.OnError = OnError;

    viewer.setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal gives the point in the viewer's coordinates, while the menu opens at a global
    // one.
    connect(&viewer, &QWidget::customContextMenuRequested, this,
            [this, &viewer](QPoint point) { PopupMenuPopup(viewer, viewer.mapToGlobal(point)); });
}

void TFramedView::Withdraw(QWidget& part) {
    // Qt hands the focus of a hidden widget on to another, perhaps outside the control, so the
    // control takes it before the part is hidden. The window remembers its focus widget even while
    // it is inactive.
    if (part.isAncestorOf(window()->focusWidget())) {
        setFocus();
    }
    part.hide();
}

void TFramedView::RunGuarded(const std::function<void()>& handler) {
    // Qt does not support exceptions that pass through its event dispatch, so they are caught
    // before they get back to it.
    try {
        handler();
    } catch (const std::exception& error) {
        ReportError(error.what());
    }
}

void TFramedView::ReportError(const std::string& message) {
    if (!OnError) {
        ShowErrors(*this, {message});
        return;
    }
    try {
        OnError(message);
    } catch (const std::exception& error) {
        // A handler that throws is not called again for its own error; both messages are shown
        // directly.
        ShowErrors(*this, {message, error.what()});
    }
}

// Acts only while the control itself is the focus widget of its window, so a child that already
// has the focus keeps it.
void TFramedView::PassFocusOn() {
    // In the middle of a load it is too early to tell which viewer is the active one.
    if (FProcessing || window()->focusWidget() != this) {
        return;
    }
    if (TPageView* viewer = GetActiveViewer()) {
        viewer->setFocus();
    }
}

void TFramedView::FocusMoved(const QWidget* focused) {
    // A visit to another window takes the focus from no control of this one.
    if (focused == nullptr || focused->window() != window() ||
        isAncestorOf(focused) == HoldsFocus) {
        return;
    }
    // Only a crossing of the border gets here; a move from one viewer to another has returned
    // above. The flag changes before the handler runs, so a focus move that the handler causes is
    // compared with the new state.
    HoldsFocus = !HoldsFocus;
    if (const TFramedNotifyEvent& handler = HoldsFocus ? OnEnter : OnExit) {
        handler(*this);
    }
}

}  // namespace tovrik::html
