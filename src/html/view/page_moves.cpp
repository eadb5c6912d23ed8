/*
 * Turns opened files, clicked links and steps through the history into loads and scrolls, and
 * records the moves. Each new move takes the place being left before anything changes, and
 * PushHistory later compares it with the place reached, so a move that led nowhere adds no entry.
 * SetHistoryIndex goes another way: it shifts the index within the entries instead of adding one.
 */
#include "html/view/page_moves.h"

#include <optional>

#include "html/view/file_names.h"
#include "platform/paths.h"

namespace tovrik::html {
namespace {

// Text from memory has no file to come back to.
std::optional<HistoryEntry> IfInFile(const HistoryEntry& place) {
    return place.File.empty() ? std::nullopt : std::optional(place);
}

}  // namespace

void PageMoves::Open(const std::string& fileName, FileType type) {
    if (!fileName.empty()) {
        Open(SplitFileName(fileName), type);
    }
}

void PageMoves::Open(const SplitUrl& name, FileType type) {
    const HistoryEntry left = Loader.CurrentPlace();
    Loader.LoadFile(name, type);
    // An exception from LoadFile skips this, so a failed load adds no entry. A load that leaves
    // the same document in place adds none either.
    if (!left.SameDocument(Loader.CurrentPlace())) {
        PushHistory(left);
    }
}

void PageMoves::FollowLink(const std::string& url) {
    // The handler may have taken the click or destroyed the view; either way nothing more is done
    // with the link.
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
        Open(SplitUrl{file, {}}, FileType::Picture);
    } else if (IsPageName(file) && FullPath(file) == Loader.CurrentFile()) {
        // The page is already loaded, so a link to itself only scrolls and keeps the document.
        JumpTo(link.Dest);
    } else if (IsPageName(file)) {
        Open(SplitUrl{file, link.Dest}, FileType::Html);
    }
}

void PageMoves::JumpTo(const std::string& dest) {
    const HistoryEntry left = Loader.CurrentPlace();
    if (Window.PositionTo(dest)) {
        PushHistory(left);
    }
}

void PageMoves::PushHistory(const HistoryEntry& left) {
    const HistoryEntry reached = Loader.CurrentPlace();
    const bool moved = !left.SameDocument(reached) || left.Position != reached.Position;
    if (moved && !reached.File.empty() && FHistory.Add(IfInFile(left), reached)) {
        Events.Fire(&TPageView::OnHistoryChange);
    }
}

void PageMoves::SetHistoryIndex(int index) {
    if (index == FHistory.Index() || !FHistory.Has(index) || Loader.Processing()) {
        return;
    }
    const HistoryEntry left = Loader.CurrentPlace();
    const HistoryEntry wanted = FHistory.Entries()[index];
    if (!wanted.SameDocument(left)) {
        Loader.LoadFile({wanted.File, {}}, wanted.Type);
    }
    Window.SetPosition(wanted.Position);
    // The index moves only after the load, so an exception leaves it where it was.
    FHistory.MoveTo(index, IfInFile(left));
    Events.Fire(&TPageView::OnHistoryChange);
}

void PageMoves::SetHistoryMaxCount(int count) {
    if (count < 0) {
        return;
    }
    const bool lowered = count < FHistory.MaxCount();
    FHistory.SetMaxCount(count);
    if (lowered) {
        ClearHistory();
    }
}

void PageMoves::ClearHistory() {
    if (FHistory.Clear()) {
        Events.Fire(&TPageView::OnHistoryChange);
    }
}

}  // namespace tovrik::html
