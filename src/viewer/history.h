#pragma once

#include <string>
#include <vector>

#include "viewer/address.h"

namespace tovrik::viewer {

struct Visit {
    Place Page;
    // For a page in a frame: the frame documents around it, the top one first, each with the frame
    // that shows it, so that a visit can bring back the sets that it was made in.
    std::vector<Place> Sets;
};

// The pages of this run, oldest first.
class History {
public:
    const std::vector<Visit>& Visits() const { return FVisits; }
    // -1 while there is no visit.
    int HistIndex() const { return FHistIndex; }

    bool CanGoBack() const { return FHistIndex > 0; }
    bool CanGoForward() const { return FHistIndex + 1 < static_cast<int>(FVisits.size()); }
    // The index must be that of a visit.
    Visit MoveTo(int index);

    // Drops the visits that lay ahead. A page that is shown again in the whole window counts once.
    void RecordPage(Visit visit);
    // A program, sound, video or picture goes to the end, and drops nothing.
    void RecordMedia(const std::string& url);
    // For a move that the frames made by themselves. Only the end of the history takes one.
    void RecordFrameMove(Place page);

private:
    std::string CurrentText() const;
    void Add(Visit visit);

    std::vector<Visit> FVisits;
    int FHistIndex = -1;
};

}  // namespace tovrik::viewer
