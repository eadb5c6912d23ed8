#pragma once

#include <optional>
#include <string>
#include <vector>

#include "html/frames/frame_shown.h"
#include "viewer/address.h"

namespace tovrik::viewer {

// What one panel of the window showed, and where the reader left it, as the frame viewer tells it
// but with addresses for files.
struct FrameVisit {
    std::string Frame;
    std::string Holder;
    html::PanelKind Kind = html::PanelKind::Frame;
    std::string Url;
    std::optional<html::ReadingPosition> Position;
};

struct Visit {
    Place Page;
    // The address of the window's document, and every panel of the window, each before those that
    // it holds. Both are empty for a program, sound, video or picture.
    std::string Top;
    std::vector<FrameVisit> Frames;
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

    // Drops the visits that lay ahead. A page that is shown again in the whole window counts once,
    // as the window shows it now.
    void RecordPage(Visit visit);
    // A program, sound, video or picture goes to the end, and drops nothing.
    void RecordMedia(const std::string& url);
    // For a move that the frames made by themselves. Only the end of the history takes one.
    void RecordFrameMove(Visit visit);
    // The frames of the current visit that still show their pages take the places of these.
    void KeepPlaces(const std::vector<FrameVisit>& shown);

private:
    std::string CurrentText() const;
    void Add(Visit visit);

    std::vector<Visit> FVisits;
    int FHistIndex = -1;
};

}  // namespace tovrik::viewer
