// The frame viewer's loads and history moves, and the busy state that keeps them apart.

#include <algorithm>
#include <utility>

#include <QPointer>

#include "html/frames/frame.h"
#include "html/frames/frame_popup.h"
#include "html/frames/frame_set.h"
#include "html/frames/framed_view.h"
#include "html/view/file_names.h"
#include "html/view/finally.h"
#include "platform/free_memory.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace tovrik::html {
namespace {

// Throws EInOutError.
SplitUrl ExistingFile(const std::string& name) {
    // Callers run this before they change anything, so a missing file throws while the old pages
    // still stand. The anchor is split off first, since it is no part of the path on disk.
    const SplitUrl file = SplitFileName(name);
    const std::string path = ResolveName(file.Name);
    RequireFile(path);
    return {FullPath(path), file.Dest};
}

// A frame's file, or that of the first frame of a set.
std::string FileOf(const TFrameBase& panel) {
    if (const auto* frame = dynamic_cast<const TFrame*>(&panel)) {
        return frame->File();
    }
    // A panel is either a frame or a set, which is what makes the cast hold. The search goes down
    // the first children until it meets a frame, and an empty set gives an empty name.
    const auto& children = static_cast<const TSubFrameSet&>(panel).Children();
    return children.empty() ? std::string() : FileOf(*children.front());
}

// Lists each panel before those inside it, so a holder always precedes what it holds. The holder
// is the name of the panel whose document made the child, and it is empty at the top.
void CollectPanels(const TFrameSet& top, const TSubFrameSet& set, const std::string& holder,
                   std::vector<FrameShown>& panels) {
    for (const TFrameBase* child : set.Children()) {
        std::string name = top.NameOf(*child);
        if (const auto* frame = dynamic_cast<const TFrame*>(child)) {
            const TPageView* viewer = frame->Viewer();
            // A frame without a viewer is listed without a position, which differs from a position
            // at the start of a page.
            panels.push_back(
                {name, holder, PanelKind::Frame, frame->File(),
                 viewer != nullptr ? std::optional(viewer->Position()) : std::nullopt});
            if (const TSubFrameSet* nested = frame->NestedSet()) {
                CollectPanels(top, *nested, name, panels);
            }
            continue;
        }
        // A set belongs to the document that made it, until a page takes it over.
        const auto& inner = static_cast<const TSubFrameSet&>(*child);
        const bool takenOver = inner.HoldsPage();
        panels.push_back({name, holder, PanelKind::Set, takenOver ? FileOf(inner) : "", {}});
        // Children of a set that still belongs to its document get the same holder as the set
        // itself. Once a page has taken it over, the set's own name becomes the holder.
        CollectPanels(top, inner, takenOver ? name : holder, panels);
    }
}

// No link is being followed here, so there is no origin frame from which "_self" and "_parent"
// could mean something narrower.
bool MeansWholeControl(std::string_view target) {
    return target.empty() || SameText(target, "_top") || SameText(target, "_parent") ||
           SameText(target, "_self");
}

}  // namespace

// While another load runs the call is dropped, not queued.
void TFramedView::LoadFromFile(const std::string& name) {
    if (IsProcessing()) {
        return;
    }
    // Checked before the busy state begins and before the old set is touched, so a name that leads
    // nowhere costs the reader nothing.
    const SplitUrl file = ExistingFile(name);
    WhileProcessing([&] {
        ClearProcessList();
        // Taken before the swap, because afterwards CurFrameSet is already the new set. The
        // history is extended only when ReplaceTopSet returns, so a load that throws adds no
        // entry.
        FrameHistoryEntry left = CurFrameSet->CurrentEntry();
        ReplaceTopSet(TFrameSet::Create(*this), [&] { CurFrameSet->LoadFromFile(file); });
        TellHistory(FHistory.Add(std::move(left), CurFrameSet->CurrentEntry()));
    });
}

// Puts an empty top set in place of the current one. The history goes last, and the set just left
// is not entered in it.
void TFramedView::Clear() {
    if (IsProcessing()) {
        return;
    }
    WhileProcessing([&] { ReplaceTopSet(TFrameSet::Create(*this), [] {}); });
    ClearHistory();
}

// Takes files off the screen and out of the histories. If the main file goes, everything goes;
// otherwise only the frames that show such a file are emptied. Histories are cleared in either
// case, since a step back could bring a file up again.
void TFramedView::LetGo(const std::function<bool(const std::string& file)>& isGoing) {
    if (IsProcessing()) {
        return;
    }
    if (isGoing(GetCurrentFile())) {
        Clear();
        return;
    }
    for (TPageView* viewer : CurFrameSet->Viewers()) {
        viewer->ClearHistory();
        if (TFrame* frame = CurFrameSet->FrameOwner(viewer); isGoing(frame->File())) {
            frame->ShowNothing();
        }
    }
    ClearHistory();
}

void TFramedView::LoadTargetFromFile(const std::string& target, const std::string& name) {
    if (IsProcessing()) {
        return;
    }
    // Real panels come first, so a frame that happens to be called "_top" is loaded as a frame.
    // Only a target that is neither a panel nor a word for the whole control asks for a window,
    // and then the name is passed on unchecked.
    TFrameBase* panel = CurFrameSet->PanelNamed(target);
    if (auto* frame = dynamic_cast<TFrame*>(panel)) {
        LoadPage(*frame, ExistingFile(name));
    } else if (panel != nullptr) {
        const SplitUrl file = ExistingFile(name);
        WhileProcessing([&] { static_cast<TSubFrameSet*>(panel)->LoadFromFile(file); });
    } else if (MeansWholeControl(target)) {
        LoadFromFile(name);
    } else if (OnBlankWindowRequest) {
        OnBlankWindowRequest(*this, target, name);
    }
}

// Shows the failure in the named panel and leaves the others alone. When no panel has that name,
// nothing happens.
void TFramedView::ShowLoadFailure(std::string_view frame, const std::string& file) {
    if (IsProcessing()) {
        return;
    }
    TFrameBase* const panel = CurFrameSet->PanelNamed(frame);
    if (auto* lone = dynamic_cast<TFrame*>(panel)) {
        WhileProcessing([&] { lone->ShowLoadFailure(file); });
    } else if (auto* set = dynamic_cast<TSubFrameSet*>(panel)) {
        // A set that a page took over shows it in a frame of its own, which then tells.
        WhileProcessing([&] { set->LoadFromFile({file, {}}); });
    }
}

// Must decide as LoadTargetFromFile does: true exactly for the targets that it hands to
// OnBlankWindowRequest.
bool TFramedView::IsWindowTarget(std::string_view target) const {
    return CurFrameSet->PanelNamed(target) == nullptr && !MeansWholeControl(target);
}

// No value means that there is no such panel, while an empty string means a panel that has no file
// to tell of.
std::optional<std::string> TFramedView::FrameFile(std::string_view name) const {
    const TFrameBase* panel = CurFrameSet->PanelNamed(name);
    return panel != nullptr ? std::optional(FileOf(*panel)) : std::nullopt;
}

std::vector<FrameShown> TFramedView::FramesShown() const {
    std::vector<FrameShown> panels;
    CollectPanels(*CurFrameSet, *CurFrameSet, "", panels);
    return panels;
}

void TFramedView::SetFramePosition(std::string_view name, ReadingPosition position) {
    // A set, an unknown name and a frame without a viewer have no position to set and are passed
    // over.
    const auto* frame = dynamic_cast<const TFrame*>(CurFrameSet->PanelNamed(name));
    if (frame != nullptr && frame->Viewer() != nullptr) {
        frame->Viewer()->SetPosition(position);
    }
}

bool TFramedView::HasFrameNamed(std::string_view name) const {
    return CurFrameSet->FrameNamed(name) != nullptr;
}

// Gives the focus to the largest page within the panel. An unknown name leaves all viewers in the
// choice: of 200 x 600 and 600 x 400 the second wins with 240,000 against 120,000. Of equal areas
// the first is taken.
void TFramedView::FocusFrame(std::string_view name) {
    const TFrameBase* frame = CurFrameSet->PanelNamed(name);
    std::vector<TPageView*> viewers = CurFrameSet->Viewers();
    std::erase_if(viewers, [frame](const TPageView* viewer) {
        return frame != nullptr && !frame->isAncestorOf(viewer);
    });
    const auto area = [](const TPageView* viewer) { return viewer->width() * viewer->height(); };
    if (const auto largest = std::ranges::max_element(viewers, {}, area);
        largest != viewers.end()) {
        // The set learns of the new active frame before the widget gets the focus.
        CurFrameSet->FrameEntered(**largest);
        (*largest)->setFocus();
    }
}

void TFramedView::Reload() {
    WhileProcessing([&] {
        ClearProcessList();
        // All pages are given up before the first is read again, so old and new ones do not take
        // memory side by side.
        CurFrameSet->UnloadFiles();
        CurFrameSet->ReloadFiles();
    });
}

// Loads one frame and leaves the others in place. The control's history grows only if this is the
// lone frame; among several frames, PopupMenuPopup offers the history of the viewer instead.
void TFramedView::LoadPage(TFrame& frame, const SplitUrl& page) {
    WhileProcessing([&] {
        // Must be taken before the load, which changes what the current entry would describe.
        FrameHistoryEntry left = CurFrameSet->CurrentEntry();
        if (frame.LoadPage(page) && CurFrameSet->LoneFrame() == &frame) {
            CurFrameSet->FollowViewer(*frame.Viewer());
            TellHistory(FHistory.Add(std::move(left), CurFrameSet->CurrentEntry()));
        }
    });
}

// Either the new set is filled and stays, or the old one comes back and the exception goes on.
// Until that is settled LeavingSet holds the old set, which keeps it alive and lets FilesInUse
// count its files.
void TFramedView::ReplaceTopSet(std::shared_ptr<TFrameSet> set, const std::function<void()>& fill) {
    LeavingSet = std::exchange(CurFrameSet, std::move(set));
    // The pages that are left give back their memory before the new ones take theirs, and to the
    // system too: the allocator would keep it, and the large blocks of the new ones come on top.
    LeavingSet->UnloadFiles();
    ReturnFreedMemory();
    try {
        // Beneath its sibling widgets before it is shown, so that it does not come up in front of
        // them half filled.
        CurFrameSet->lower();
        CurFrameSet->show();
        CurFrameSet->CheckSize(size());
        fill();
    } catch (...) {
        Withdraw(*CurFrameSet);
        CurFrameSet = std::exchange(LeavingSet, nullptr);
        // The pages of the old set were unloaded above, so taking back the set alone would leave
        // its frames empty.
        CurFrameSet->ReloadFiles();
        throw;
    }
    // LeavingSet is null before Withdraw runs, so from then on FilesInUse counts the old set only
    // if a history entry holds it.
    Withdraw(*std::exchange(LeavingSet, nullptr));
}

// Gathers the files of the set shown, of one being left and of those the history can return to.
// Dropping one of these sources would make a file look free while a step back still needs it.
std::set<std::string> TFramedView::FilesInUse() const {
    std::set<std::string> files = CurFrameSet->FilesInUse();
    if (LeavingSet != nullptr) {
        files.merge(LeavingSet->FilesInUse());
    }
    for (const FrameHistoryEntry& entry : History()) {
        files.merge(entry.Set->FilesInUse());
        files.insert(entry.File);
        if (entry.Place) {
            files.insert(entry.Place->File);
        }
    }
    // Frames that have yet to load know only the name in their tag.
    std::erase_if(files, [](const std::string& file) { return !IsAbsolute(file); });
    return files;
}

void TFramedView::SetHistoryIndex(int index) {
    // Moving to the current entry would restore what is already there, and an index outside the
    // history is ignored.
    if (index == HistoryIndex() || !FHistory.Has(index) || IsProcessing()) {
        return;
    }
    // A copy, not a reference into the history: it keeps the target's set alive and stays valid
    // while the entries change.
    const FrameHistoryEntry target = History()[index];
    WhileProcessing([&] {
        FrameHistoryEntry left = CurFrameSet->CurrentEntry();
        // An entry of the same set needs no swap. ReplaceTopSet with the current set would unload
        // and then withdraw the very set that is to be shown.
        if (target.Set == CurFrameSet) {
            CurFrameSet->Restore(target);
        } else {
            ReplaceTopSet(target.Set, [&] { CurFrameSet->Restore(target); });
        }
        // Comes after the restoring, so that a failure which throws leaves the index where it was.
        // The entry being left is stored with its state from before the move.
        FHistory.MoveTo(index, std::move(left));
    });
    TellHistory(true);
}

// A new limit costs the entries collected so far, both in the viewers and in the control. Zero is
// a valid limit, a negative one is ignored.
void TFramedView::SetHistoryMaxCount(int count) {
    if (count == HistoryMaxCount() || count < 0) {
        return;
    }
    for (TPageView* viewer : CurFrameSet->Viewers()) {
        viewer->ClearHistory();
        viewer->SetHistoryMaxCount(count);
    }
    FHistory.SetMaxCount(count);
    ClearHistory();
}

void TFramedView::ClearHistory() {
    TellHistory(FHistory.Clear());
}

void TFramedView::PopupMenuPopup(TPageView& viewer, QPoint point) {
    // With one frame the steps are those of the whole control, with several those of the page
    // clicked on.
    if (CurFrameSet->LoneFrame() != nullptr) {
        FramePopup->Offer(point, HistoryIndex(), History().size(),
                          [this](int index) { RunGuarded([&] { SetHistoryIndex(index); }); });
        return;
    }
    // The menu may outlive the page. QPointer becomes null when the viewer is deleted, and a
    // choice made after that does nothing.
    FramePopup->Offer(point, viewer.HistoryIndex(), viewer.History().size(),
                      [this, clicked = QPointer(&viewer)](int index) {
                          if (clicked != nullptr) {
                              RunGuarded([&] { clicked->SetHistoryIndex(index); });
                          }
                      });
}

void TFramedView::TellHistory(bool changed) {
    if (changed && OnHistoryChange) {
        OnHistoryChange(*this);
    }
}

// Marks the control busy while work runs, which makes the loads that ask IsProcessing turn back.
// Calls may nest: the inner one finds true, puts true back at its end, and only the outermost
// returns the flag to false.
void TFramedView::WhileProcessing(const std::function<void()>& work) {
    // Reload is never refused, so it may come in the middle of another load.
    const bool outer = std::exchange(FProcessing, true);
    Finally(
        [&] {
            TellProcessing(true);
            work();
        },
        [&] {
            // Put back before the focus moves and the host is told, so a handler of OnProcessing
            // no longer meets the flag of this call.
            FProcessing = outer;
            PassFocusOn();
            TellProcessing(false);
        });
}

void TFramedView::ViewerProcessing(const TPageView& viewer, bool processingOn) {
    if (processingOn) {
        ProcessList.insert(&viewer);
    } else {
        ProcessList.erase(&viewer);
    }
    const bool wasProcessing = IsProcessing();
    FViewerProcessing = !ProcessList.empty();
    // Only a change of the state as a whole is told. If two viewers start and finish, with nothing
    // else running, the host hears of the first start and the last finish, not of the two events
    // between.
    if (IsProcessing() != wasProcessing) {
        TellProcessing(!wasProcessing);
    }
}

void TFramedView::TellProcessing(bool processingOn) {
    if (OnProcessing) {
        OnProcessing(*this, processingOn);
    }
}

}  // namespace tovrik::html
