/*
 * Loads one document into a tree of panels, finds panels in it again, and records or restores what
 * it shows. Loading builds the tree first, from the parsed file or as a lone frame, and only then
 * sizes and loads it. Lookups by name or viewer, and the sums over files and weights, walk the
 * registered panels through Frames(), which passes over those that are sets. NameOf and PanelNamed
 * work as a pair: the place that one spells out by climbing to the top, the other follows down
 * again.
 */
#include "html/frames/frame_set.h"

#include <algorithm>
#include <charconv>

#include "html/document/left_out.h"
#include "html/frames/frame.h"
#include "html/frames/framed_view.h"
#include "platform/text.h"

namespace tovrik::html {
namespace {

// Place names begin like the targets that HTML keeps for itself, so no frame of a page bears one.
constexpr std::string_view kPlacePrefix = "_frame";

// The set whose children a place goes on with: the panel itself, or the set that a frame shows.
const TSubFrameSet* SetIn(const TFrameBase* panel) {
    // A null result ends the walk in PanelNamed.
    if (const auto* frame = dynamic_cast<const TFrame*>(panel)) {
        return frame->NestedSet();
    }
    return dynamic_cast<const TSubFrameSet*>(panel);
}

}  // namespace

std::shared_ptr<TFrameSet> TFrameSet::Create(TFramedView& view) {
    // The constructor is private, so make_shared cannot be used. Deferred deletion also lets the
    // last owner let go while a method of the set is still on the stack.
    return {new TFrameSet(view), [](TFrameSet* set) { set->deleteLater(); }};
}

TFrameSet::TFrameSet(TFramedView& view)
    : TSubFrameSet(view, *this, /*bevelWidth=*/1), FramedView(view) {
    LeftOutNotice.setSingleShot(true);
    LeftOutNotice.callOnTimeout(this,
                                [this] { FramedView.ReportError(std::string(kFramesLeftOut)); });
}

void TFrameSet::LoadFromFile(const SplitUrl& file) {
    FCurrentFile = file.Name;
    const FrameScan scan =
        FileTypeOf(file.Name) == FileType::Html ? ParseFrameFile(*this, file.Name) : FrameScan{};
    SetHead(scan.Head);
    if (!scan.HasFrames) {
        AddLoneFrame(file);
    }
    SizeAndLoad();
}

void TFrameSet::CheckSize(QSize size) {
    CalcSizes(size);
    Place(QRect(QPoint(), size));
}

std::vector<TPageView*> TFrameSet::Viewers() const {
    std::vector<TPageView*> viewers;
    for (const TFrame* frame : Frames()) {
        if (frame->Viewer() != nullptr) {
            viewers.push_back(frame->Viewer());
        }
    }
    return viewers;
}

TFrame* TFrameSet::FrameNamed(std::string_view name) const {
    TFrame* found = nullptr;
    for (TFrame* frame : Frames()) {
        // The search runs on after a match, so a later frame replaces an earlier one. The empty
        // name finds nothing, though many frames may bear it.
        if (!name.empty() && SameText(frame->WinName(), name)) {
            found = frame;
        }
    }
    return found;
}

TFrame* TFrameSet::FrameOwner(const TPageView* viewer) const {
    for (TFrame* frame : Frames()) {
        // Without the null check, a null viewer would match the first frame that has none.
        if (viewer != nullptr && frame->Viewer() == viewer) {
            return frame;
        }
    }
    return nullptr;
}

TFrameBase* TFrameSet::PanelNamed(std::string_view name) const {
    if (TFrame* frame = FrameNamed(name)) {
        return frame;
    }
    if (!name.starts_with(kPlacePrefix)) {
        return nullptr;
    }
    // "_frame2.1": the first child of the second child of this set, counted from 1.
    TFrameBase* panel = nullptr;
    const TSubFrameSet* set = this;
    for (std::string_view rest = name.substr(kPlacePrefix.size()); set != nullptr;) {
        std::size_t index = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), index);
        // from_chars takes no sign for an unsigned number and reports one that is too large, so
        // only 1 to the number of children gets through.
        if (error != std::errc() || index < 1 || index > set->Children().size()) {
            return nullptr;
        }
        panel = set->Children()[index - 1];
        rest.remove_prefix(end - rest.data());
        if (rest.empty()) {
            return panel;
        }
        if (!rest.starts_with('.')) {
            return nullptr;
        }
        // For "_frame2.1" the first round took child 2 and leaves "1" for the next, which looks in
        // the set of that child. In "_frame2." nothing is left, and no panel is found.
        rest.remove_prefix(1);
        set = SetIn(panel);
    }
    return nullptr;
}

std::string TFrameSet::NameOf(const TFrameBase& panel) const {
    if (const auto* frame = dynamic_cast<const TFrame*>(&panel);
        frame != nullptr && FrameNamed(frame->WinName()) == frame) {
        return frame->WinName();
    }
    std::string place;
    for (const QWidget* child = &panel; child != this; child = child->parentWidget()) {
        // The climb ran out of parents, so the panel does not lie below this set.
        if (child == nullptr) {
            return {};
        }
        const auto* set = dynamic_cast<const TSubFrameSet*>(child->parentWidget());
        if (set == nullptr) {
            continue;  // the set that a frame shows has the place of the frame
        }
        const auto& children = set->Children();
        const auto found = std::ranges::find(children, child);
        if (found == children.end()) {
            return {};
        }
        // The climb starts at the panel, so each number goes in front: first "1", then "2." before
        // it, which makes "2.1".
        place.insert(0, std::to_string(found - children.begin() + 1) + (place.empty() ? "" : "."));
    }
    return std::string(kPlacePrefix) + place;
}

TFrame* TFrameSet::LoneFrame() const {
    const std::vector<TPageView*> viewers = Viewers();
    // Viewers are counted, not frames, so empty frames and those that show a set do not matter.
    return viewers.size() == 1 ? FrameOwner(viewers.front()) : nullptr;
}

TPageView* TFrameSet::GetActive() const {
    const TFrame* frame = LoneFrame();
    return frame != nullptr ? frame->Viewer() : FActive;
}

void TFrameSet::FollowViewer(const TPageView& viewer) {
    FCurrentFile = viewer.CurrentFile();
    SetHead({viewer.Title(), viewer.Base(), viewer.BaseTarget()});
}

FrameHistoryEntry TFrameSet::CurrentEntry() {
    // The entry becomes an owner of this set and keeps it alive for as long as the entry exists.
    // This needs a set that a shared_ptr already owns, as one from Create is.
    FrameHistoryEntry entry{shared_from_this(), FCurrentFile, {FTitle, FBase, FBaseTarget}, {}};
    if (const TFrame* frame = LoneFrame()) {
        entry.Place = {frame->File(), frame->Viewer()->Position()};
    }
    return entry;
}

void TFrameSet::Restore(const FrameHistoryEntry& entry) {
    TFrame* frame = LoneFrame();
    // Only a lone viewer has its place recorded. Any other entry brings back the whole set by
    // reading its files again.
    if (frame == nullptr || !entry.Place) {
        ReloadFiles();
        return;
    }
    FCurrentFile = entry.File;
    SetHead(entry.Head);
    frame->SetViewerPosition(*entry.Place);
}

std::set<std::string> TFrameSet::FilesInUse() const {
    std::set<std::string> files = {FCurrentFile};
    for (const TFrame* frame : Frames()) {
        files.merge(frame->FilesInUse());
    }
    return files;
}

bool TFrameSet::Overloaded() const {
    std::uint64_t weight = 0;
    for (const TFrame* frame : Frames()) {
        weight += frame->Weight();
    }
    // A sum of exactly kMaxWeight does not count as too much yet.
    return weight > kMaxWeight;
}

void TFrameSet::LeaveOut() {
    // However many frames stay empty in one load, the timer starts once, and it fires when control
    // is back in the event loop.
    if (!LeftOutNotice.isActive()) {
        LeftOutNotice.start(0);
    }
}

void TFrameSet::Discard(QWidget& part) {
    // The part counts as its own ancestor here, so its own entry goes too. Panels and FActive are
    // raw pointers and must drop the part before Withdraw, where a change of focus can ask for the
    // active viewer.
    std::erase_if(Panels, [&](const TFrameBase* panel) { return part.isAncestorOf(panel); });
    if (part.isAncestorOf(FActive)) {
        FActive = nullptr;
    }
    FramedView.Withdraw(part);
    part.deleteLater();
}

std::vector<TFrame*> TFrameSet::Frames() const {
    std::vector<TFrame*> frames;
    for (TFrameBase* panel : Panels) {
        if (auto* frame = dynamic_cast<TFrame*>(panel)) {
            frames.push_back(frame);
        }
    }
    return frames;
}

void TFrameSet::SetHead(const DocumentHead& head) {
    FTitle = head.DocTitle;
    FBase = head.DocBase;
    FBaseTarget = head.DocBaseTarget;
}

}  // namespace tovrik::html
