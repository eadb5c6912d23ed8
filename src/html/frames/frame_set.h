#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <QTimer>

#include "html/frames/frame_history.h"
#include "html/frames/sub_frame_set.h"

namespace tovrik::html {

class TFramedView;
class TPageView;

// The top of a tree of frames. It shows one document, with frames or without, and knows every panel
// below it. It lives while the frame viewer shows it or an entry of the history holds it.
class TFrameSet : public TSubFrameSet, public std::enable_shared_from_this<TFrameSet> {
public:
    // Frame documents that name each other would otherwise multiply without end.
    static constexpr std::size_t kMaxPanels = 256;
    // And each of those panels could name the same huge page.
    static constexpr std::uint64_t kMaxWeight = std::uint64_t{32} << 20;

    // An empty, hidden set. When its last owner lets go, it is deleted from the event loop.
    static std::shared_ptr<TFrameSet> Create(TFramedView& view);

    TFramedView& FramedView;

    const std::string& Title() const { return FTitle; }
    const std::string& CurrentFile() const { return FCurrentFile; }

    // Fills a new set. Throws EInOutError when the file cannot be read.
    void LoadFromFile(const SplitUrl& file) override;
    // Gives the set this size. That shares out the room anew, and undoes what the user has dragged.
    void CheckSize(QSize size);

    // In the order in which they were made.
    std::vector<TPageView*> Viewers() const;
    // Each of these may be null. Of several frames with one name, the last made answers to it.
    TFrame* FrameNamed(std::string_view name) const;
    TFrame* FrameOwner(const TPageView* viewer) const;
    // The frame of that name, else the panel of that place name. Null for neither.
    TFrameBase* PanelNamed(std::string_view name) const;
    // A name for a panel below this set: its own when that finds it, else one that gives its place,
    // and so finds it again in a new set of the same document.
    std::string NameOf(const TFrameBase& panel) const;
    // The frame of the only viewer.
    TFrame* LoneFrame() const;
    TPageView* GetActive() const;
    void FrameEntered(TPageView& viewer) { FActive = &viewer; }

    // Takes file, title and base from the only viewer, after it has moved.
    void FollowViewer(const TPageView& viewer);
    FrameHistoryEntry CurrentEntry();
    // Shows again what an entry of this set recorded, whether the set was unloaded or not.
    void Restore(const FrameHistoryEntry& entry);
    std::set<std::string> FilesInUse() const;

    // For the panels.
    bool Full() const { return Panels.size() >= kMaxPanels; }
    // Whether the frames weigh so much already that no further one may load.
    bool Overloaded() const;
    // For a frame that stays empty for that: the reader is told once, after the load.
    void LeaveOut();
    void Register(TFrameBase& panel) { Panels.push_back(&panel); }
    // Takes a panel or viewer out of the tree at once, with all it holds. It is deleted from the
    // event loop, since the click that ends it may be its own.
    void Discard(QWidget& part);

private:
    explicit TFrameSet(TFramedView& view);

    std::vector<TFrame*> Frames() const;
    void SetHead(const DocumentHead& head);

    std::string FTitle;
    std::string FCurrentFile;
    // In the order in which they were made.
    std::vector<TFrameBase*> Panels;
    TPageView* FActive = nullptr;
    // A set that goes meanwhile takes its notice with it.
    QTimer LeftOutNotice;
};

}  // namespace tovrik::html
