/*
 * Keeps the visits in one vector with an index to the current one, -1 while there is none.
 * KeepPlaces writes into the current visit, so it must run before MoveTo or a Record call makes
 * another visit current.
 */
#include "viewer/history.h"

#include <algorithm>
#include <utility>

#include "platform/text.h"

namespace tovrik::viewer {

Visit History::MoveTo(int index) {
    FHistIndex = index;
    return FVisits[index];
}

void History::RecordPage(Visit visit) {
    // At index 1 of 4 visits this keeps two; at index -1 it is a resize to 0.
    FVisits.resize(FHistIndex + 1);
    if (CurrentText() != visit.Page.Url) {
        Add(std::move(visit));
    } else {
        FVisits[FHistIndex] = std::move(visit);
    }
}

void History::RecordMedia(const std::string& url) {
    if (!Contains(CurrentText(), url)) {
        // From index 0 of 3 visits, the new one becomes index 3, and visits 1 and 2 now lie behind
        // it.
        Add({{url}});
    }
}

void History::RecordFrameMove(Visit visit) {
    if (CurrentText() != visit.Page.Url && !CanGoForward()) {
        Add(std::move(visit));
    }
}

void History::KeepPlaces(const std::vector<FrameVisit>& shown) {
    if (FHistIndex < 0) {
        return;
    }
    for (FrameVisit& frame : FVisits[FHistIndex].Frames) {
        const auto now = std::ranges::find_if(shown, [&](const FrameVisit& other) {
            return other.Frame == frame.Frame && other.Holder == frame.Holder &&
                   other.Url == frame.Url;
        });
        if (now != shown.end()) {
            frame.Position = now->Position;
        }
    }
}

std::string History::CurrentText() const {
    return FHistIndex < 0 ? "" : FVisits[FHistIndex].Page.Text();
}

void History::Add(Visit visit) {
    FHistIndex = static_cast<int>(FVisits.size());
    FVisits.push_back(std::move(visit));
}

}  // namespace tovrik::viewer
