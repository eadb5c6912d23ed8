/*
 * Builds one level of frames, divides its space and passes loading on to the children. SetDims,
 * AddFrame, AddFrameSet and Parsed take in the tags; CalcSizes then turns Dims into Sizes, and
 * ResizeChildren turns Sizes into FLines and places the children by them. This order matters,
 * since each step reads what the one before has left. Children are registered with MasterSet when
 * they are appended and discarded through it when the set is cleared.
 */
#include "html/frames/sub_frame_set.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "html/frames/frame.h"
#include "html/frames/frame_set.h"

namespace tovrik::html {

TSubFrameSet::TSubFrameSet(QWidget& parent, TFrameSet& master, int bevelWidth)
    : TFrameBase(parent, master, bevelWidth) {}

void TSubFrameSet::SetDims(const TAttributeList& attributes) {
    const TAttribute* rows = attributes.Lookup(THtmlSymbol::SymRows);
    // ROWS wins when a tag has both, and COLS is then not read.
    const TAttribute* list = rows != nullptr ? rows : attributes.Lookup(THtmlSymbol::SymCols);
    FRows = FRows || rows != nullptr;
    if (list != nullptr) {
        Dims = ReadDimensions(list->AttrText);
    }
}

void TSubFrameSet::AddFrame(const TAttributeList& attributes, const DocumentHead& head) {
    if (HasRoom()) {
        Append(*new TFrame(*this, MasterSet, attributes, head.DocBase));
    }
}

FrameSetReceiver* TSubFrameSet::AddFrameSet() {
    // Null tells the caller that the nested set was not made, so there is nothing to receive its
    // tags.
    if (!HasRoom()) {
        return nullptr;
    }
    auto* set = new TSubFrameSet(*this, MasterSet);
    Append(*set);
    return set;
}

void TSubFrameSet::Parsed(const DocumentHead& head) {
    // Dimensions without a frame get an empty one: three dimensions and one FRAME make two more.
    // HasRoom has to be asked here as well, because AddFrame adds nothing in a full set and the
    // loop would not end.
    while (List.size() < Dims.size() && HasRoom()) {
        AddFrame({}, head);
    }
    FBase = head.DocBase;
    FBaseTarget = head.DocBaseTarget;
}

void TSubFrameSet::LoadFromFile(const SplitUrl& file) {
    Clear();
    AddLoneFrame(file);
    // Only after Clear, which resets the flag.
    FHoldsPage = true;
    SizeAndLoad();
}

void TSubFrameSet::LoadFiles(int nestLevel) {
    for (TFrameBase* child : List) {
        child->LoadFiles(nestLevel);
    }
}

void TSubFrameSet::UnloadFiles() {
    std::ranges::for_each(List, &TFrameBase::UnloadFiles);
}

void TSubFrameSet::ReloadFiles() {
    std::ranges::for_each(List, &TFrameBase::ReloadFiles);
}

void TSubFrameSet::CalcSizes(QSize share) {
    // A child without a dimension has the weight 1.
    Dims.resize(List.size());
    Sizes = ShareExtent(Dims, FRows ? share.height() : share.width());
    for (std::size_t i = 0; i < List.size(); ++i) {
        List[i]->CalcSizes(FRows ? QSize(share.width(), Sizes[i])
                                 : QSize(Sizes[i], share.height()));
    }
}

// One fixed frame anywhere inside makes the whole set fixed, so a border next to the set cannot be
// dragged either.
bool TSubFrameSet::CheckFixedSize() const {
    return std::ranges::any_of(List, &TFrameBase::CheckFixedSize);
}

std::optional<Border> TSubFrameSet::BorderAt(QPoint point) {
    // Near its own edge the set first lets the base class look for an outer border, and only then
    // looks at its own lines.
    if (HitBorder(point)) {
        if (const std::optional<Border> outer = TFrameBase::BorderAt(point)) {
            return outer;
        }
    }
    const std::optional<std::size_t> line = NearestLine(FLines, Along(point));
    // Line n lies between child n - 1 and child n, and it can move only if neither of them is
    // fixed.
    if (!line || List[*line - 1]->CheckFixedSize() || List[*line]->CheckFixedSize()) {
        return std::nullopt;
    }
    return Border{this, *line};
}

QRect TSubFrameSet::Band(int from, int to) const {
    return FRows ? QRect(0, from, width(), to - from) : QRect(from, 0, to - from, height());
}

void TSubFrameSet::MoveLine(std::size_t index, int place) {
    FLines[index] = place;
    std::adjacent_difference(FLines.begin() + 1, FLines.end(), Sizes.begin());
    ResizeChildren();
}

void TSubFrameSet::ResizeChildren() {
    FLines = PlaceLines(Sizes, FRows ? height() : width());
    for (std::size_t i = 0; i < Sizes.size(); ++i) {
        List[i]->Place(Band(FLines[i], FLines[i + 1]));
    }
}

// The children have their final places before the loading starts.
void TSubFrameSet::SizeAndLoad() {
    CalcSizes(size());
    ResizeChildren();
    LoadFiles(0);
}

void TSubFrameSet::AddLoneFrame(const SplitUrl& file) {
    auto* frame = new TFrame(*this, MasterSet, {}, {});
    frame->SetSource(file);
    Append(*frame);
}

bool TSubFrameSet::HasRoom() const {
    return List.size() < kMaxSetChildren && !MasterSet.Full();
}

void TSubFrameSet::Append(TFrameBase& child) {
    List.push_back(&child);
    MasterSet.Register(child);
    child.show();
}

void TSubFrameSet::Clear() {
    // SetDims only ever turns this on, so without the reset a set once stacked in rows would stay
    // so.
    FRows = false;
    FHoldsPage = false;
    Dims.clear();
    Sizes.clear();
    FLines.clear();
    FBase.clear();
    FBaseTarget.clear();
    // List is already empty when the first child is discarded, so the set never holds a pointer to
    // a child that is gone.
    for (TFrameBase* child : std::exchange(List, {})) {
        MasterSet.Discard(*child);
    }
}

bool TSubFrameSet::HitBorder(QPoint point) const {
    return point.x() < kBorderReach || width() - point.x() < kBorderReach ||
           point.y() < kBorderReach || height() - point.y() < kBorderReach;
}

}  // namespace tovrik::html
