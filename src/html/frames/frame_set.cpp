#include "html/frames/frame_set.h"

#include "html/frames/frame.h"
#include "html/frames/framed_view.h"
#include "platform/text.h"

namespace tovrik::html {

std::shared_ptr<TFrameSet> TFrameSet::Create(TFramedView& view) {
    return {new TFrameSet(view), [](TFrameSet* set) { set->deleteLater(); }};
}

TFrameSet::TFrameSet(TFramedView& view)
    : TSubFrameSet(view, *this, /*bevelWidth=*/1), FramedView(view) {}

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
        if (!name.empty() && SameText(frame->WinName(), name)) {
            found = frame;
        }
    }
    return found;
}

TFrame* TFrameSet::FrameOwner(const TPageView* viewer) const {
    for (TFrame* frame : Frames()) {
        if (viewer != nullptr && frame->Viewer() == viewer) {
            return frame;
        }
    }
    return nullptr;
}

TFrame* TFrameSet::LoneFrame() const {
    const std::vector<TPageView*> viewers = Viewers();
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
    FrameHistoryEntry entry{shared_from_this(), FCurrentFile, {FTitle, FBase, FBaseTarget}, {}};
    if (const TFrame* frame = LoneFrame()) {
        entry.Place = {frame->File(), frame->Viewer()->Position()};
    }
    return entry;
}

void TFrameSet::Restore(const FrameHistoryEntry& entry) {
    TFrame* frame = LoneFrame();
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
    return weight > kMaxWeight;
}

void TFrameSet::Discard(QWidget& part) {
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
