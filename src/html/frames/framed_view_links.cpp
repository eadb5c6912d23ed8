// How the frame viewer brings a clicked link to its frame.

#include "html/frames/frame.h"
#include "html/frames/frame_set.h"
#include "html/frames/framed_view.h"
#include "html/view/file_names.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace tovrik::html {

std::string TFramedView::ExpandFileName(std::string_view name) const {
    return ExpandName(name, GetActiveBase(), GetCurrentFile());
}

void TFramedView::HotSpotClick(TPageView& sender, const std::string& url) {
    // A click also counts for nothing when the sender's frame is no longer part of the current top
    // set.
    if (IsProcessing() || CurFrameSet->FrameOwner(&sender) == nullptr) {
        return;
    }
    // In a window that is not active, a click moves no focus.
    CurFrameSet->FrameEntered(sender);

    // GetActiveTarget asks the active viewer, so it can speak for the sender only after
    // FrameEntered.
    const TUrlTarget link{url, GetActiveTarget()};
    FURL = link.Url;
    FTarget = link.Target;
    // A handler that returns true has dealt with the link itself, and the frames stay as they are.
    if (!OnHotSpotTargetClick || !OnHotSpotTargetClick(*this, link.Target, link.Url)) {
        FollowLink(sender, link);
    }
}

void TFramedView::FollowLink(const TPageView& sender, const TUrlTarget& link) {
    TFrame* origin = CurFrameSet->FrameOwner(&sender);
    if (origin == nullptr) {
        return;  // the host has loaded something else meanwhile
    }
    // Null means that the target names no frame here, as with "_blank", so the host is asked for a
    // window and gets the address as the link had it.
    TFrameBase* destination = Destination(*origin, link.Target);
    if (destination == nullptr) {
        if (OnBlankWindowRequest) {
            OnBlankWindowRequest(*this, link.Target, link.Url);
        }
        return;
    }

    SplitUrl page = SplitURL(link.Url);
    auto* frame = dynamic_cast<TFrame*>(destination);
    // The sender resolves the name, and the full path makes it comparable with GetCurrentFile
    // below. A bare anchor that goes to a frame keeps its empty name.
    if (!page.Name.empty()) {
        page.Name = FullPath(sender.ExpandFileName(page.Name));
    } else if (frame == nullptr) {
        page.Name = origin->File();  // a set has no page of its own for a bare anchor
    }

    // A lone frame stands for the whole control. Another page in it goes through LoadFromFile,
    // which builds a new top set, while an anchor in the same file stays with LoadPage.
    const bool leavesLoneFrame = frame != nullptr && CurFrameSet->LoneFrame() != nullptr &&
                                 !page.Name.empty() && page.Name != GetCurrentFile();
    if (destination == CurFrameSet.get() || leavesLoneFrame) {
        LoadFromFile(page.Name + page.Dest);
    } else if (frame != nullptr) {
        LoadPage(*frame, page);
    } else {
        // Only "_parent" leads here, so the set is the one around origin. Loading drops that set's
        // children, origin among them, and neither origin nor sender may be used afterwards.
        WhileProcessing([&] { origin->OwnerSet.LoadFromFile(page); });
    }
}

// Tells where a link would land without following it. An empty result for a link that stays in the
// control means the whole control.
std::string TFramedView::FrameForLink(const std::string& target) const {
    const bool staysBeside =
        target.empty() || SameText(target, "_self") || SameText(target, "_parent");
    TFrame* origin = CurFrameSet->FrameOwner(GetActiveViewer());
    if (!staysBeside || origin == nullptr) {
        return target;
    }
    if (CurFrameSet->LoneFrame() != nullptr) {
        return {};
    }
    // Never null here, because each target let through above ends in a frame or a set.
    const TFrameBase* destination = Destination(*origin, target);
    // The set that a frame shows takes a page as the frame does.
    if (auto* frame = dynamic_cast<const TFrame*>(destination->parentWidget())) {
        destination = frame;
    }
    return destination == CurFrameSet.get() ? std::string() : CurFrameSet->NameOf(*destination);
}

// Frame names are tried before "_top" and "_parent", so a frame that bears such a name wins, but
// one called "_self" is never found by it. Comparison ignores null: a null result means that no
// panel here fits.
TFrameBase* TFramedView::Destination(TFrame& origin, const std::string& target) const {
    if (target.empty() || SameText(target, "_self")) {
        return &origin;
    }
    if (TFrame* named = CurFrameSet->FrameNamed(target)) {
        return named;
    }
    if (SameText(target, "_top")) {
        return CurFrameSet.get();
    }
    return SameText(target, "_parent") ? &origin.OwnerSet : nullptr;
}

// The nearest source wins: the link's own target, then the base target of its page, then that of
// the frame document that built the set.
std::string TFramedView::GetActiveTarget() const {
    const TFrame* frame = CurFrameSet->FrameOwner(GetActiveViewer());
    if (frame == nullptr) {
        return {};
    }
    const TPageView& viewer = *frame->Viewer();
    if (!viewer.Target().empty()) {
        return viewer.Target();
    }
    return viewer.BaseTarget().empty() ? frame->OwnerSet.BaseTarget() : viewer.BaseTarget();
}

std::string TFramedView::GetActiveBase() const {
    const TFrame* frame = CurFrameSet->FrameOwner(GetActiveViewer());
    if (frame == nullptr) {
        return {};
    }
    const std::string& base = frame->Viewer()->Base();
    // A page without a base of its own takes that of the frame document around it.
    return base.empty() ? frame->OwnerSet.Base() : base;
}

}  // namespace tovrik::html
