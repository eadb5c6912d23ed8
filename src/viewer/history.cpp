#include "viewer/history.h"

#include <utility>

#include "platform/text.h"

namespace tovrik::viewer {

Visit History::MoveTo(int index) {
    FHistIndex = index;
    return FVisits[index];
}

void History::RecordPage(Visit visit) {
    FVisits.resize(FHistIndex + 1);
    if (CurrentText() != visit.Page.Url) {
        Add(std::move(visit));
    }
}

void History::RecordMedia(const std::string& url) {
    if (!Contains(CurrentText(), url)) {
        Add({{url}});
    }
}

void History::RecordFrameMove(Place page) {
    if (CurrentText() != page.Url && !CanGoForward()) {
        Add({std::move(page)});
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
