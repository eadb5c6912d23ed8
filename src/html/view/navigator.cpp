/*
 * Moves the reader between files, anchors and history entries. Each move notes the current place
 * first, lets Loader or Window do the work, and then records the result, so that going back finds
 * the place that was left. The host hears of a changed history through OnHistoryChange.
 */
#include "html/view/navigator.h"

#include "html/view/file_names.h"
#include "platform/paths.h"

namespace tovrik::html {

void Navigator::Open(const std::string& fileName, FileType type) {
    if (!fileName.empty()) {
        Open(SplitFileName(fileName), type);
    }
}

void Navigator::Open(const SplitUrl& name, FileType type) {
    const HistoryEntry left = Loader.CurrentPlace();
    Loader.LoadFile(name, type);
    // Loader ignores a load while it is busy; the place is then unchanged and nothing is recorded.
    if (!left.SameDocument(Loader.CurrentPlace())) {
        PushHistory(left);
    }
}

void Navigator::FollowLink(const std::string& url) {
    // The host can take over the click by returning true, and its handler may also end the view,
    // after which no member may be used.
    if (Events.Fire(&TPageView::OnHotSpotClick, url) || Events.ViewGone()) {
        return;
    }
    const SplitUrl link = SplitURL(url);
    if (link.Name.empty()) {
        JumpTo(link.Dest);
        return;
    }
    const std::string file = Loader.ExpandFileName(link.Name);
    if (IsImageFile(file)) {
        // A link to a file that is neither a picture nor a page does nothing here.
        Open(SplitUrl{file, {}}, FileType::Picture);
    } else if (IsPageName(file) && FullPath(file) == Loader.CurrentFile()) {
        JumpTo(link.Dest);
    } else if (IsPageName(file)) {
        Open(SplitUrl{file, link.Dest}, FileType::Html);
    }
}

void Navigator::JumpTo(const std::string& dest) {
    const HistoryEntry left = Loader.CurrentPlace();
    if (Window.PositionTo(dest)) {
        PushHistory(left);
    }
}

void Navigator::PushHistory(const HistoryEntry& left) {
    if (FHistory.Push(left, Loader.CurrentPlace())) {
        Events.Fire(&TPageView::OnHistoryChange);
    }
}

void Navigator::SetHistoryIndex(int index) {
    if (index == FHistory.Index() || !FHistory.Has(index) || Loader.Processing()) {
        return;
    }
    const HistoryEntry left = Loader.CurrentPlace();
    // A copy, since the events fired during the load may change the list. MoveTo checks the index
    // again for the same reason.
    const HistoryEntry wanted = FHistory.Entries()[index];
    if (!wanted.SameDocument(left)) {
        Loader.LoadFile({wanted.File, {}}, wanted.Type);
    }
    Window.SetPosition(wanted.Position);
    FHistory.MoveTo(index, left);
    Events.Fire(&TPageView::OnHistoryChange);
}

void Navigator::SetHistoryMaxCount(int count) {
    if (FHistory.SetMaxCount(count)) {
        Events.Fire(&TPageView::OnHistoryChange);
    }
}

void Navigator::ClearHistory() {
    if (FHistory.Clear()) {
        Events.Fire(&TPageView::OnHistoryChange);
    }
}

}  // namespace tovrik::html
