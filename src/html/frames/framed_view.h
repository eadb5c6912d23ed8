#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <QWidget>

#include "html/frames/frame_history.h"
#include "html/frames/frame_shown.h"
#include "html/view/display_settings.h"
#include "html/view/page_view.h"

namespace tovrik::html {

class TFrame;
class TFrameBase;
class TFramedView;
class TFramePopup;
class TFrameSet;

class EBufferTooSmall : public std::runtime_error {
public:
    EBufferTooSmall() : std::runtime_error("Selected text exceeds buffer size") {}
};

using THotSpotTargetEvent =
    std::function<void(TPageView& sender, const std::string& target, const std::string& url)>;
// Answers whether the host has taken the click.
using THotSpotTargetClickEvent =
    std::function<bool(TFramedView& sender, const std::string& target, const std::string& url)>;
using TWindowRequestEvent =
    std::function<void(TFramedView& sender, const std::string& target, const std::string& url)>;
using TFramedNotifyEvent = std::function<void(TFramedView& sender)>;
using TFramedProcessingEvent = std::function<void(TFramedView& sender, bool processingOn)>;
// From a frame's DOS name, as its frame document wrote it, to the host path of a file that holds
// it; empty when the host has none, and the frame then shows that it cannot load the name.
// `holder` is the host path of the frame document that names the frame.
using TFrameHook = std::function<std::string(const std::string& name, const std::string& holder)>;
using TFramePlan = std::function<std::optional<std::string>(const std::string& frame)>;

// The control that shows documents which may have frames, each frame in a TPageView of its own.
// File names are host paths and all text is UTF-8.
//
// While it IsProcessing, the control ignores loads, history moves, clicks on links and changes of
// ViewImages and ImageCacheCount. A handler of any event may load another document; one that wants
// the control gone must use deleteLater. Viewers that are no longer needed go the same way.
//
// Settings reach the viewers on screen and those made later, not those in the history. The focus,
// when given to the control, goes on to the active viewer. Until the control has had a size, its
// pages are not laid out and ask for no pictures.
class TFramedView : public QWidget, public DisplayProperties {
public:
    // CopyToClipboard refuses this many characters.
    static constexpr std::int64_t kCopyLimit = 32000;

    explicit TFramedView(QWidget* parent = nullptr);
    ~TFramedView() override;

    // The target is the link's own. The URL is empty when the mouse has left the links.
    THotSpotTargetEvent OnHotSpotTargetCovered;
    // The target is the link's, else its document's BASE TARGET, else that of the frame document.
    THotSpotTargetClickEvent OnHotSpotTargetClick;
    // A click or LoadTargetFromFile named a frame that does not exist.
    TWindowRequestEvent OnBlankWindowRequest;
    TFramedNotifyEvent OnHistoryChange;
    TFramedProcessingEvent OnProcessing;
    // The focus has come into the control, or has left it.
    TFramedNotifyEvent OnEnter;
    TFramedNotifyEvent OnExit;
    // As in TPageView.
    TGetBitmapEvent OnBitmapRequest;
    TFormSubmitEvent OnFormSubmit;

    // As in TPageView. Each viewer takes copies of these when it is made, so set them first.
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseMove;
    TMouseEvent OnMouseUp;
    TKeyDownEvent OnKeyDown;
    TKeyEvent OnKeyPress;
    TKeyEvent OnKeyUp;
    TErrorEvent OnError;

    // Set while the host has a source of files open, such as a book. It is asked in the middle of a
    // load for the source of each frame that a frame document names, and the disk is not: the host
    // alone decides which file, if any, such a name may mean. While it is set, sources are not
    // completed from BASE, and a frame that is given the file it already shows loads it anew.
    TFrameHook FrameHook;
    bool FrameHookActive() const { return static_cast<bool>(FrameHook); }
    // Set by the host while it brings a window back: from the name of a frame, as FrameForLink
    // names it, to the host path of the file that the frame is to show in place of its source; or
    // nothing, for the source. Asked before the hook, as each frame of a frame document loads.
    TFramePlan FramePlan;

    // The host paths of all that is shown, is being loaded, or can come back through Reload or any
    // history, the viewers' own included. It may be called from the hook and from any event.
    std::set<std::string> FilesInUse() const;

    // The name may end in "#anchor". When these throw, as with EInOutError for a missing file, what
    // was shown stays. A frame that cannot load its source shows an error page instead.
    void LoadFromFile(const std::string& name);
    // Into the frame of that name, which takes pages only, or into the set that FrameForLink named.
    // "", "_self", "_parent" and "_top" mean the whole control.
    void LoadTargetFromFile(const std::string& target, const std::string& name);
    // Where a link that the active viewer has just had clicked belongs, as LoadTargetFromFile names
    // it: for "", "_self" and "_parent" the frame that holds the viewer, or the set around that
    // frame, and empty for the whole control, as when there is only one frame. Frames without a
    // name of their own are named by their place. Other targets stay as they are.
    std::string FrameForLink(const std::string& target) const;
    // For a history move to a page that can no longer be read: the frame of that name, or the set
    // that the page took over, shows its error page for the file.
    void ShowLoadFailure(std::string_view frame, const std::string& file);
    // Whether LoadTargetFromFile would ask for a window of its own.
    bool IsWindowTarget(std::string_view target) const;
    // What the frame of that name shows; nothing if there is no such frame.
    std::optional<std::string> FrameFile(std::string_view name) const;
    // Every panel on screen, each before those that it holds.
    std::vector<FrameShown> FramesShown() const;
    // Scrolls the viewer of the frame of that name, if it has one.
    void SetFramePosition(std::string_view name, ReadingPosition position);
    // Whether a frame on screen has this name in its tag.
    bool HasFrameNamed(std::string_view name) const;
    // Gives the keyboard to the frame of that name, or failing that to the largest.
    void FocusFrame(std::string_view name);
    // Shows nothing, and forgets the history.
    void Clear();
    // For files that are about to go: empties the frames that show one, or the whole control when
    // the top document is one, and forgets every history, those of the viewers included.
    void LetGo(const std::function<bool(const std::string& file)>& isGoing);
    // Every frame reads its file again and keeps its position.
    void Reload();
    bool IsProcessing() const { return FProcessing || FViewerProcessing; }
    void ClearProcessList() { ProcessList.clear(); }

    // Of the top document.
    const std::string& GetDocumentTitle() const;
    const std::string& GetCurrentFile() const;
    // The host path that a link means: under the active viewer's base, else beside the top
    // document.
    virtual std::string ExpandFileName(std::string_view name) const;

    // Of the link last clicked.
    const std::string& GetURL() const { return FURL; }
    const std::string& GetTarget() const { return FTarget; }

    // The only viewer, else the one that last had the focus or a click on a link; may be null.
    TPageView* GetActiveViewer() const;
    // These go to the active viewer, and do nothing without one.
    bool Find(std::string_view text, LetterCase letterCase) const;
    void SelectAll() const;
    std::int64_t SelLength() const;
    // Throws EBufferTooSmall.
    void CopyToClipboard() const;
    void Print(QPrinter& printer, int fromPage, int toPage) const;

    // Newest first.
    const std::vector<FrameHistoryEntry>& History() const { return FHistory.Entries(); }
    int HistoryIndex() const { return FHistory.Index(); }
    void SetHistoryIndex(int index);
    int HistoryMaxCount() const { return FHistory.MaxCount(); }
    // 0 keeps no history. A change clears it, and the histories of the viewers on screen.
    void SetHistoryMaxCount(int count);
    void ClearHistory();

    QSize sizeHint() const override;

protected:
    void ApplySettings(const DisplaySettings& wanted) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    friend class TFrame;
    friend class TFrameBase;
    friend class TFrameSet;

    // For the panels: gives a new viewer the settings and the events.
    void Adopt(TPageView& viewer);
    bool HasSize() const { return Sized || testAttribute(Qt::WA_Resized); }
    // Hides a part without letting its focus stray out of the control.
    void Withdraw(QWidget& part);
    // For code that Qt calls: what it throws goes to OnError.
    void RunGuarded(const std::function<void()>& handler);
    void ReportError(const std::string& message);

    void WhileProcessing(const std::function<void()>& work);
    void ViewerProcessing(const TPageView& viewer, bool processingOn);
    void TellProcessing(bool processingOn);

    void LoadPage(TFrame& frame, const SplitUrl& page);
    void ReplaceTopSet(std::shared_ptr<TFrameSet> set, const std::function<void()>& fill);

    void HotSpotClick(TPageView& sender, const std::string& url);
    void FollowLink(const TPageView& sender, const TUrlTarget& link);
    TFrameBase* Destination(TFrame& origin, const std::string& target) const;
    std::string GetActiveTarget() const;
    std::string GetActiveBase() const;

    void PopupMenuPopup(TPageView& viewer, QPoint point);
    void TellHistory(bool changed);

    void PassFocusOn();
    void FocusMoved(const QWidget* focused);

    std::shared_ptr<TFrameSet> CurFrameSet;
    // Stays on screen until the set that replaces it is complete.
    std::shared_ptr<TFrameSet> LeavingSet;
    FrameHistory FHistory;
    TFramePopup* FramePopup;
    std::string FURL;
    std::string FTarget;
    std::set<const TPageView*> ProcessList;
    bool FProcessing = false;
    bool FViewerProcessing = false;
    bool HoldsFocus = false;
    bool Sized = false;
};

}  // namespace tovrik::html
