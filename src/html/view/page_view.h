#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <QWidget>

#include "html/document/document.h"
#include "html/view/display_settings.h"
#include "html/view/page_history.h"
#include "html/view/scroll_geometry.h"

class QPrinter;

namespace tovrik::html {

class TPageView;

using TNotifyEvent = std::function<void(TPageView& sender)>;
using THotSpotEvent = std::function<void(TPageView& sender, const std::string& url)>;
// Answers whether the host has taken the click.
using THotSpotClickEvent = std::function<bool(TPageView& sender, const std::string& url)>;
using TGetBitmapEvent = std::function<LoadedPicture(TPageView& sender, const std::string& name)>;
using TFormSubmitEvent = std::function<void(TPageView& sender, const FormSubmission& form)>;
using TProcessingEvent = std::function<void(TPageView& sender, bool processingOn)>;
using TErrorEvent = std::function<void(const std::string& message)>;
// The event's position is in the pixels of the page area.
using TMouseEvent = std::function<void(QWidget& sender, const QMouseEvent& event)>;
using TKeyEvent = std::function<void(QWidget& sender, const QKeyEvent& event)>;
// Answers whether the host has taken the key.
using TKeyDownEvent = std::function<bool(QWidget& sender, const QKeyEvent& event)>;

// The control that shows one document: a page, a text file or a picture. File names are host paths
// and all text is UTF-8.
//
// While it is Processing, the control ignores loads, Clear, Layout, history moves, Find, Print and
// changes of ViewImages and DefBackground. A handler of any event may reload the control or destroy
// it. Only the OnProcessing of a resize runs inside Qt's own geometry code, and needs deleteLater.
//
// The rest is QWidget's: Qt::TabFocus makes it a tab stop, and its context menu policy gives it a
// pop-up menu. Size it before loading if you can; one that has never had a size puts off the
// layout, and with it the picture requests, until it has.
class TPageView : public QWidget, public DisplayProperties {
public:
    explicit TPageView(QWidget* parent = nullptr);
    ~TPageView() override;

    // The mouse has moved to another link, or with an empty URL, off the links.
    THotSpotEvent OnHotSpotCovered;
    THotSpotClickEvent OnHotSpotClick;
    // While it is unset, pictures come from the disk; otherwise the host has the last word. A
    // control that shows a picture file asks for it by its host path.
    TGetBitmapEvent OnBitmapRequest;
    // Comes from the event loop, after the form's control has finished.
    TFormSubmitEvent OnFormSubmit;
    TNotifyEvent OnHistoryChange;
    TProcessingEvent OnProcessing;
    // The focus has come to the control or to a form control in it.
    TNotifyEvent OnEnter;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseMove;
    TMouseEvent OnMouseUp;
    TKeyDownEvent OnKeyDown;
    TKeyEvent OnKeyPress;  // after OnKeyDown, for keys that type a character
    TKeyEvent OnKeyUp;
    // Failures that have no caller: of what the mouse and the keys started, and of blocks that
    // could not be laid out. It comes from the event loop, once for each distinct message. While
    // it is unset, a message box shows them.
    TErrorEvent OnError;

    // These record the history. The name may end in "#anchor". They throw EInOutError when the file
    // is missing, which changes nothing, or cannot be read.
    void LoadFromFile(const std::string& fileName);
    void LoadTextFile(const std::string& fileName);
    void LoadImageFile(const std::string& fileName);
    // HTML from memory. After EParseError the control shows what came before the open comment.
    void LoadStrings(const std::vector<std::string>& lines);
    void LoadFromBuffer(std::string_view source);
    // CurrentFile stays.
    void Clear();
    // Gives back every picture it holds. A page shown again fetches its pictures again.
    void ForgetPictures();
    void Layout();
    bool Processing() const;

    const std::string& Title() const;
    const std::string& CurrentFile() const;
    const std::string& Base() const;
    // Takes effect only while the document has no base.
    void SetBase(const std::string& base);
    const std::string& BaseTarget() const;
    // The host path that a name in this document means.
    std::string ExpandFileName(std::string_view name) const;

    // Of the link under the mouse, or last clicked.
    const std::string& URL() const;
    const std::string& Target() const;

    TPageBorderStyle BorderStyle() const;
    void SetBorderStyle(TPageBorderStyle style);
    TScrollStyle ScrollBars() const;
    void SetScrollBars(TScrollStyle style);

    ReadingPosition Position() const;
    // Does nothing when the document has no such block.
    void SetPosition(ReadingPosition position);
    // In steps of 16 pixels.
    int ScrollPos() const;
    void SetScrollPos(int steps);
    void ScrollTo(Coord y);
    // Scrolls to an anchor, named with or without its '#'. False when there is none.
    bool PositionTo(std::string_view dest);

    // Newest first.
    const std::vector<HistoryEntry>& History() const;
    int HistoryIndex() const;
    // Throws like the loads; the index then stays.
    void SetHistoryIndex(int index);
    int HistoryMaxCount() const;
    // 0 keeps no history. Lowering it clears the history.
    void SetHistoryMaxCount(int count);
    // The place now shown. Take it before a jump, and hand it to PushHistory afterwards.
    HistoryEntry CurrentPlace() const;
    void PushHistory(const HistoryEntry& left);
    void ClearHistory();

    // Searches from the caret on; selects the match, shows it and puts the caret behind it.
    bool Find(std::string_view text, LetterCase letterCase);
    TextPosition CaretPos() const;
    void SetCaretPos(TextPosition position);
    void SelectAll();
    std::int64_t SelLength() const;
    void CopyToClipboard() const;

    // Pages count from 1. Nothing is printed when the document ends before `fromPage`. Throws
    // EInOutError when the printer fails.
    void Print(QPrinter& printer, int fromPage, int toPage);

    QSize sizeHint() const override;

protected:
    void ApplySettings(const DisplaySettings& wanted) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    struct Workings;

    // They outlive the control when one of its handlers destroys it, so that the call under way can
    // finish. No member function touches the control itself after a call that may fire an event.
    std::unique_ptr<Workings> Inner;
};

}  // namespace tovrik::html
